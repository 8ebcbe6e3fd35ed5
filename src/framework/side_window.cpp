/*
 * Opens a dialog over a record the caller already holds, gives it the owner's state and a single
 * OK button, and returns once it is closed.
 */
#include "framework/side_window.h"

#include "core/language.h"
#include "framework/dialog.h"

namespace pdvex {

void showSideWindow(Form& owner, Record& record, const QString& name, const QString& caption,
                    const Item& content) {
    Dialog window(owner.bench(), name, caption);
    window.bindTo(record);
    window.setState(owner.state());
    const Command ok{.name = "Command1",
                     .caption = bilingual("確定", "OK"),
                     .icon = "check",
                     .action = [&window] { window.accept(); }};
    window.setBody(content, {}, Beside{gap(), ok});
    // Blocks until the window closes, so the button's reference to the local `window` stays valid.
    window.exec();
}

} // namespace pdvex
