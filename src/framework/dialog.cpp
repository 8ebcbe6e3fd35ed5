#include "framework/dialog.h"

#include "core/language.h"

#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>

namespace pdvex {

Dialog::Dialog(const Opening& opening, const QString& name, const QString& caption)
    : Form(opening, name, caption) {
    setOpensModal(true);
    setStartProgram("Scr_stdforms");
    setState(FormState::Editing);
}

void Dialog::setContent(const Item& content, const QString& okCaption) {
    setBody(content, {}, Beside{gap(), okButton(okCaption), closeButton(*this, bilingual("取消", "Cancel"))});
}

Command Dialog::okButton(const QString& caption) {
    return {.name = "Command1",
            .caption = caption.isEmpty() ? bilingual("確定", "OK") : caption,
            .icon = "check",
            .action = [this] { accept(); }};
}

bool Dialog::ask() {
    exec();
    return accepted_;
}

void Dialog::accept() {
    accepted_ = true;
    finish();
}

bool Dialog::keyPressed(const QKeyEvent& key) {
    return (key.key() == Qt::Key_Escape && press("Command2")) || Form::keyPressed(key);
}

QString chosenImportFile(QWidget& parent, const QString& folder, const QString& filter) {
    QFileDialog dialog(&parent, "請選擇欲匯入之資料檔", folder, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setLabelText(QFileDialog::Accept, "開啟");
    return dialog.exec() == QDialog::Accepted ? QDir::toNativeSeparators(dialog.selectedFiles().first())
                                              : QString();
}

std::optional<Record> askFor(Workbench& bench, const QString& name, const QString& caption,
                             const Item& content, const QString& okCaption) {
    Dialog dialog(bench, name, caption);
    dialog.setContent(content, okCaption);
    return dialog.ask() ? std::optional(dialog.record()) : std::nullopt;
}

} // namespace pdvex
