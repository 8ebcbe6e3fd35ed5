/*
 * Loads a UTF-8 program into a code editor, checks its syntax on demand and writes it back with
 * the line ends it came with. Inside the editor, lines end in \n only; lineEnd_ is applied on
 * saving. The document's own modified flag drives the window's, and so the question on leaving.
 */
#include "output/designer/program_editor.h"

#include "framework/messages.h"
#include "output/designer/code_edit.h"
#include "platform/desktop/files.h"
#include "platform/script/program.h"

#include <QAction>
#include <QDir>
#include <QStringDecoder>
#include <QToolBar>

namespace pdvex {
namespace {

QString readProgram(const QString& path) {
    // Stateless makes a character that is cut off at the end of the file an error. The decoding
    // happens on conversion to QString, so hasError() is asked only after `text` exists.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(readFile(path));
    if (decoder.hasError())
        throw Error(QString("程式檔 %1 不是 UTF-8 編碼的文字檔").arg(QDir::toNativeSeparators(path)));
    return text;
}

} // namespace

ProgramEditor::ProgramEditor(const QString& path, QWidget* parent) : EditorWindow("程式編輯", path, parent) {
    setObjectName("programEditor");
    const QString program = readProgram(path);
    // One \r\n is enough to save the whole file with \r\n, so mixed line ends become uniform.
    lineEnd_ = program.contains("\r\n") ? "\r\n" : "\n";
    code_ = new CodeEdit;
    code_->setObjectName("code");
    code_->setPlainText(program);

    addTool("compile", "spellcheck", "編譯", Qt::Key_F7, [this] { compile(); });
    toolBar()->addSeparator();
    QAction* undo = addTool("undo", "undo", "復原", QKeySequence::Undo, [this] { code_->undo(); });
    QAction* redo = addTool("redo", "redo", "重做", QKeySequence::Redo, [this] { code_->redo(); });
    // The signals below report changes only, so the initial state has to be set by hand.
    undo->setEnabled(false);
    redo->setEnabled(false);
    connect(code_, &CodeEdit::undoAvailable, undo, &QAction::setEnabled);
    connect(code_, &CodeEdit::redoAvailable, redo, &QAction::setEnabled);
    connect(code_, &CodeEdit::modificationChanged, this, &QWidget::setWindowModified);
    setBody(code_);
    resize(960, 660);
}

// toRawText() keeps no-break spaces, which toPlainText() would turn into ordinary ones. In return,
// Qt's own separators must be replaced by \n here.
QString ProgramEditor::text() const {
    return code_->document()
        ->toRawText()
        .replace(QChar::ParagraphSeparator, '\n')
        .replace(QChar::LineSeparator, '\n');
}

void ProgramEditor::save() {
    writeFile(path(), text().replace('\n', lineEnd_).toUtf8());
    // Reached only when the write did not throw; it clears the window's modified mark through
    // modificationChanged.
    code_->document()->setModified(false);
}

void ProgramEditor::compile() {
    // Checks the text on screen, saved or not. The line is marked before the throw, and
    // addTool()'s wrapper shows the message.
    if (const auto fault = checkSyntax(text(), QFileInfo(path()).fileName())) {
        code_->markLine(fault->line());
        throw *fault;
    }
    msgbox("S編譯完成,沒有語法錯誤");
}

void compileProgram(const QString& path) {
    if (const auto fault = checkSyntax(readProgram(path), QDir::toNativeSeparators(path)))
        throw *fault;
}

} // namespace pdvex
