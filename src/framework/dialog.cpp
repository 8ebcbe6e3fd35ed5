#include "framework/dialog.h"

#include "core/language.h"

#include <QKeyEvent>

namespace pdvex {

Dialog::Dialog(const Opening& opening, const QString& name, const QString& caption)
    : Form(opening, name, caption) {
    setOpensModal(true);
    setStartProgram("Scr_stdforms");
    setState(FormState::Editing);
}

void Dialog::setContent(const Item& content, const QString& okCaption) {
    const Command ok{.name = "Command1",
                     .caption = okCaption.isEmpty() ? bilingual("確定", "OK") : okCaption,
                     .icon = "check",
                     .action = [this] { accept(); }};
    const Command cancel{.name = "Command2",
                         .caption = bilingual("取消", "Cancel"),
                         .icon = "close",
                         .action = [this] { finish(); },
                         .checksEntry = false};
    setBody(content, {}, Beside{gap(), ok, cancel});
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

std::optional<Record> askFor(Workbench& bench, const QString& name, const QString& caption,
                             const Item& content, const QString& okCaption) {
    Dialog dialog(bench, name, caption);
    dialog.setContent(content, okCaption);
    return dialog.ask() ? std::optional(dialog.record()) : std::nullopt;
}

} // namespace pdvex
