#include "admin/screens/console_window.h"

#include <QBoxLayout>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>

namespace pdvex {
namespace {

constexpr int kRows = 20;
constexpr int kColumns = 70;

QLabel* plainLabel(const char* name) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

ConsoleWindow::ConsoleWindow()
    : text_(plainLabel("menu")),
      prompt_(plainLabel("prompt")),
      entry_(new QLineEdit),
      refused_(plainLabel("refused")),
      footer_(plainLabel("footer")) {
    setObjectName("kvtool");
    setModal(true);
    setFont(QFont(QStringList{"新細明體"} + font().families(), 12));
    resize(kColumns * fontMetrics().horizontalAdvance(u'0'), kRows * fontMetrics().lineSpacing());
    entry_->setObjectName("entry");
    connect(entry_, &QLineEdit::textChanged, refused_, &QLabel::clear);

    auto* question = new QHBoxLayout;
    question->addWidget(prompt_);
    question->addWidget(entry_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 12);
    layout->setSpacing(12);
    layout->addWidget(text_);
    layout->addLayout(question);
    layout->addWidget(refused_);
    layout->addStretch();
    layout->addWidget(footer_);
}

void ConsoleWindow::display(const QString& title, const QString& text, const QString& footer) {
    setWindowTitle(title);
    text_->setText(text);
    footer_->setText(footer);
}

std::optional<QString> ConsoleWindow::ask(const QString& prompt, const QString& start, const QString& pattern,
                                          Echo echo, const Check& check) {
    if (!isVisible())
        return std::nullopt;
    const QScopedValueRollback checking(check_, check);
    const QRegularExpressionValidator validator{QRegularExpression(pattern)};
    prompt_->setText(prompt);
    entry_->setValidator(&validator);
    entry_->setEchoMode(echo == Echo::Masked ? QLineEdit::Password : QLineEdit::Normal);
    entry_->setText(start);
    entry_->selectAll();
    entry_->setFocus();
    activateWindow();

    QEventLoop loop;
    const QScopedValueRollback waiting(waiting_, &loop);
    std::optional<QString> answer = loop.exec() == Accepted ? std::optional(entry_->text()) : std::nullopt;
    refused_->clear();
    // A masked entry is a password: it stays nowhere once it has been given.
    if (echo == Echo::Masked)
        entry_->clear();
    entry_->setEchoMode(QLineEdit::Normal);
    return answer;
}

void ConsoleWindow::keyPressEvent(QKeyEvent* event) {
    if (!waiting_)
        return;
    if (event->key() == Qt::Key_Escape)
        waiting_->exit(Rejected);
    else if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
             entry_->hasAcceptableInput()) {
        const QString refusal = check_ ? check_(entry_->text()) : QString();
        if (refusal.isEmpty())
            waiting_->exit(Accepted);
        else
            refused_->setText(refusal);
    }
}

void ConsoleWindow::hideEvent(QHideEvent* event) {
    if (waiting_ && !event->spontaneous())
        waiting_->exit(Rejected);
}

} // namespace pdvex
