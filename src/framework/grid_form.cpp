#include "framework/grid_form.h"

#include "core/language.h"
#include "framework/help_bar.h"
#include "framework/messages.h"
#include "framework/record_commands.h"

namespace pdvex {

GridForm::GridForm(const Opening& opening, const QString& name, const QString& caption, const View& view,
                   const Field& essential)
    : Form(opening, name, caption), lines_(store(), view, {.isEmpty = without(essential)}) {}

void GridForm::setColumns(Entries columns, const Options& options) {
    setContent(grid(lines_, std::move(columns),
                    {.visibleRows = options.visibleRows, .functionKeysInEveryCell = true}),
               options);
}

void GridForm::setContent(const Item& content, const Options& options) {
    const auto leave = [this] {
        logAction(bilingual("離開處理", "Quit"), "closebtn");
        finish();
    };
    const Item buttons =
        bar(options.barName, {recordCommand(*this, RecordCommand::Edit, [this] { edit(); }),
                              recordCommand(*this, RecordCommand::Close, leave),
                              {},
                              recordCommand(*this, RecordCommand::Save, [this] { save(); }),
                              recordCommand(*this, RecordCommand::Undo, [this] { showStored(); })});
    setBody(content, Beside{buttons, gap(), stateBadge()}, Beside{gap(), helpBar(*this, options.helpTopic)});
}

void GridForm::start() {
    showStored();
    Form::start();
}

void GridForm::showStored() {
    setState(FormState::Browsing);
    lines_.revert();
    lines_.requery();
    rewind();
    refresh();
}

void GridForm::edit() {
    setState(FormState::Editing);
    moveToFirst();
}

void GridForm::refuseRepeated(const Field& code, const QString& caption) {
    pdvex::refuseRepeated(store(), lines_, code, caption);
}

void GridForm::save() {
    Control* const wasActive = activeControl();
    dropActive();
    beforeDroppingEmpty();
    lines_.dropEmptyLines();
    beforeSave();
    QString outcome = bilingual("S存檔完畢!", "SSave completed!");
    try {
        saveTable(store(), lines_, [this] { checkStored(); });
    } catch (const WriteConflict& conflict) {
        // The typing stays over what is stored now: a second save stores it, Undo shows the other's.
        moveBackTo(wasActive);
        msgbox(withReason(bilingual("W存檔不成功!請重存!", "WSave unsuccessful,please check and re-save!"),
                          conflict));
        return;
    } catch (const StoreError& failure) {
        outcome = withReason(bilingual("W存檔不成功!請重存!", "WSave unsuccessful,please check and re-save!"),
                             failure);
    }
    setState(FormState::Browsing);
    msgbox(outcome);
    showStored();
}

} // namespace pdvex
