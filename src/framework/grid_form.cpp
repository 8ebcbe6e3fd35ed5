#include "framework/grid_form.h"

#include "core/language.h"
#include "framework/help_bar.h"
#include "framework/messages.h"
#include "framework/record_commands.h"

namespace pdvex {

GridForm::GridForm(const Opening& opening, const QString& name, const QString& caption, const View& view,
                   const Field& essential)
    : Form(opening, name, caption), lines_(store(), view, {.isEmpty = without(essential)}) {}

GridForm::GridForm(const Opening& opening, const QString& name, const QString& caption, const View& view,
                   const Field& essential, std::optional<RemoteView> remote)
    : Form(opening, name, caption),
      server_(remote ? std::make_unique<ServerViews>(session(), *remote) : nullptr),
      lines_(source(), view, {.isEmpty = without(essential)}) {
    if (server_)
        unconfirmed_.emplace(*server_);
    setLogsToServer(bool(remote));
}

RowSource& GridForm::source() {
    return server_ ? static_cast<RowSource&>(*server_) : store();
}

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
    if (server_)
        server_->open();
    showStored();
    Form::start();
}

void GridForm::showStored() {
    // The rows are given up, or stored.
    if (unconfirmed_)
        unconfirmed_->forget();
    setState(FormState::Browsing);
    lines_.revert();
    unread_ = false;
    try {
        lines_.requery();
    } catch (const StoreError& failure) {
        if (!server_)
            throw;
        qWarning("server: %s", qUtf8Printable(failure.message()));
        lines_.reset();
        unread_ = true;
        msgbox(bilingual("W通道無法建立,請重新進入", "WConnection can not be established, please re-enter"));
    }
    rewind();
    refresh();
}

void GridForm::edit() {
    // Rows that could not be read are read first, on the connection that the screen takes now where its
    // own is gone; they are edited only once read.
    if (unread_) {
        showStored();
        if (unread_)
            return;
    }
    setState(FormState::Editing);
    moveToFirst();
}

void GridForm::refuseRepeated(const Field& code, const QString& caption) {
    pdvex::refuseRepeated(source(), lines_, code, caption);
}

void GridForm::save() {
    Control* const wasActive = activeControl();
    dropActive();
    beforeDroppingEmpty();
    lines_.dropEmptyLines();
    beforeSave();
    QString outcome = bilingual("S存檔完畢!", "SSave completed!");
    try {
        // A save whose commit the server did not confirm may have been stored all the same: it is looked
        // for first, so that nothing is stored twice. Where it is there, what the user has typed since is
        // saved over it.
        using enum UnconfirmedSave::Outcome;
        const UnconfirmedSave::Outcome earlier = unconfirmed_ ? unconfirmed_->lookFirst(lines_) : Nothing;
        if (earlier == AsItStands || earlier == TypedSince)
            outcome = storedBeforeMessage(earlier == TypedSince);
        if (earlier != AsItStands)
            saveTable(source(), lines_, [this] { checkStored(); });
    } catch (const NotCommitted&) {
        // The server began or confirmed nothing, and has said so: the typing stays for another save, which
        // looks first for what this one wrote where its commit went unconfirmed.
        if (unconfirmed_)
            unconfirmed_->keep(lines_);
        moveBackTo(wasActive);
        return;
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
