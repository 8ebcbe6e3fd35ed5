#include "framework/record_form.h"

#include "core/language.h"
#include "core/numbering.h"
#include "framework/field_control.h"
#include "framework/help_bar.h"
#include "framework/messages.h"
#include "framework/record_commands.h"

#include <QApplication>

namespace pdvex {
RecordForm::RecordForm(const Opening& opening, const QString& name, const QString& caption, const View& view)
    : Form(opening, name, caption), draft_(store(), view) {
    bindTo(draft_.header());
}

RecordForm::RecordForm(const Opening& opening, const QString& name, const QString& caption, const Tag& order)
    : Form(opening, name, caption), draft_(store(), order) {
    bindTo(draft_.header());
}

RecordForm::RecordForm(const Opening& opening, const QString& name, const QString& caption, const View& view,
                       std::optional<RemoteView> remote)
    : Form(opening, name, caption),
      server_(remote ? std::make_unique<ServerViews>(session(), *remote) : nullptr),
      remote_(remote.value_or(RemoteView())),
      draft_(server_ ? static_cast<RowSource&>(*server_) : store(), view) {
    bindTo(draft_.header());
    if (remote) {
        unconfirmed_.emplace(*server_);
        keys_.emplace(session(), remote->keys);
        setLogsToServer(true);
        draft_.requireKey(); // a server's row is found again by its key
    }
}

void RecordForm::setContent(const Item& content, Offers offers) {
    setBody(content, Beside{recordBar(offers), gap(), stateBadge()},
            Beside{navigationBar(offers), gap(), helpBar(*this, offers.helpTopic)});
}

Item RecordForm::recordBar(const Offers& offers) {
    using enum RecordCommand;
    const auto command = [this](RecordCommand which, std::function<void()> action, bool offered = true) {
        return recordCommand(*this, which, offered ? std::move(action) : nullptr);
    };
    std::vector<Command> commands{
        command(New, [this] { startNew(); }),
        command(
            Search, [this, finder = offers.search] { find(finder); }, bool(offers.search)),
        command(Edit, [this] { startEdit(); }),
        command(Delete, [this] { remove(); }),
        command(Close, [this] { leave(); }),
        {},
        command(Save, [this] { save(); }),
        command(Undo, [this] { undo(); }),
        {},
        command(
            Print, [this, dialog = offers.print] { print(dialog); }, !offers.print.isEmpty()),
        command(
            Adjust, [this] { adjust(*this); }, offers.adjust),
    };
    commands.insert(commands.end(), offers.commands.begin(), offers.commands.end());
    return bar("cmdmenu1", commands);
}

Item RecordForm::navigationBar(const Offers& offers) {
    const auto towards = [this](Edge end) { return [this, end] { return !isEntering() && edge_ != end; }; };
    std::vector<Command> commands = pointerCommands({.first = [this] { goToEnd(Edge::First); },
                                                     .back = [this] { stepTowards(Edge::First); },
                                                     .next = [this] { stepTowards(Edge::Last); },
                                                     .last = [this] { goToEnd(Edge::Last); },
                                                     .towardsFirst = towards(Edge::First),
                                                     .towardsLast = towards(Edge::Last)});
    commands.push_back({"browbtn",
                        bilingual("瀏灠", "Brow"),
                        'M',
                        "table_rows",
                        bilingual("瀏灠", "Brower data"),
                        [this, browse = offers.browse] {
                            if (browse)
                                find(browse);
                        },
                        [this] { return !isEntering(); },
                        {},
                        (offers.browse || offers.idleBrowse) && !settings().browseHidden()});
    return bar("fpointer1", commands, Button::Look::Compact);
}

void RecordForm::numberBy(const Numbering& numbering) {
    numbering_ = &numbering;
    fieldOf(draft_.key()).entry().enabledWhen([this](const Record&) {
        return numbering_->mode(settings()) == Numbering::Mode::Typed;
    });
}

void RecordForm::numberBy(const Numbering& numbering, const Date& date, const QString& noDate) {
    numberBy(numbering);
    numberDate_ = &date;
    fieldOf(date).entry().todayIfEmpty().check([this, noDate](Record& header) {
        if (!isAdding() || !numbering_->isDated(settings()))
            return true;
        header.set(draft_.key(), numbering_->peek(store(), settings(), header[*numberDate_]));
        return header[*numberDate_].isValid() || msgbox(noDate) == Answer::Cancel;
    });
}

Command RecordForm::fetchButton(const QString& name, const QString& caption, const QString& tip,
                                std::function<void()> action) {
    return {.name = name, .caption = caption, .tip = tip, .action = std::move(action), .enabled = [this] {
                return isEntering();
            }};
}

LineGrid& RecordForm::lineGrid(const QString& name) const {
    return dynamic_cast<LineGrid&>(*control(name));
}

void RecordForm::start() {
    if (!keys_) {
        draft_.cursor().first();
        showStored();
    } else if (!onServer()) {
        // The local query mode opens as the server mode's load does, on the greatest key that its filters
        // let through, and says nothing when there is none.
        const KeyQueries::Answer last = keys_->extreme(true);
        showFound(last.outcome == KeyQueries::Outcome::Found ? last.key : QString(), Edge::Last);
    } else {
        // The start program runs first: it may choose the connection in use, which the rows are then read on.
        Form::start();
        server_->open();
        if (!remote_.loadLast) {
            showFound({}, Edge::None);
            return;
        }
        const KeyQueries::Answer last = keys_->extreme(true);
        if (last.outcome == KeyQueries::Outcome::Unreachable) {
            found(last, {});
            finish();
            return;
        }
        if (last.outcome == KeyQueries::Outcome::None)
            msgbox(bilingual("W檔內無任何資料", "WFile without any data"));
        showFound(last.key, Edge::Last);
        return;
    }
    Form::start();
}

void RecordForm::findKeysLocally(const KeyQueries::Local& table) {
    keys_.emplace(session(), table);
}

bool RecordForm::found(const KeyQueries::Answer& answer, const QString& none) {
    if (answer.outcome == KeyQueries::Outcome::Unreachable)
        msgbox(
            bilingual("W通道無法建立,請重新進入", "WThe connection can not be established, please re-enter"));
    else if (answer.outcome == KeyQueries::Outcome::None && !none.isEmpty())
        msgbox(none);
    return answer.outcome == KeyQueries::Outcome::Found;
}

/// `pdispkey` is set and the main view requeried: the record of that key is shown as it is stored, or
/// nothing when there is none.
void RecordForm::showFound(const QString& key, Edge edge) {
    if (key.isEmpty() || !draft_.cursor().seek(draft_.key(), key))
        draft_.cursor().clear();
    showStored(edge);
}

bool RecordForm::toLast(bool withWhere) {
    if (!keys_)
        return draft_.cursor().last();
    // The local query mode then shows nothing, and says nothing.
    const KeyQueries::Answer last = keys_->extreme(true, withWhere);
    if (!found(last, onServer() ? bilingual("W檔內無任何資料", "WFile without any data") : QString())) {
        if (last.outcome == KeyQueries::Outcome::None)
            draft_.cursor().clear();
        return false;
    }
    if (!draft_.cursor().seek(draft_.key(), last.key))
        draft_.cursor().clear();
    return true;
}

/// Shows the cursor's row with its stored lines, browsing.
void RecordForm::showStored(Edge edge) {
    edge_ = edge;
    // The entry is given up, or stored.
    if (unconfirmed_)
        unconfirmed_->forget();
    draft_.revert();
    enterState(FormState::Browsing);
    draft_.loadLines();
    afterLoad();
    rewind();
    refresh();
}

void RecordForm::showKey(const QString& key) {
    if (!draft_.cursor().seek(draft_.key(), key))
        draft_.cursor().first();
    showStored();
}

void RecordForm::find(const Finder& finder) {
    // A master screen goes to its first record even when the user cancelled.
    if (const std::optional<QString> key = finder(); key || !draft_.isView())
        showKey(key.value_or(QString()));
}

void RecordForm::goToEnd(Edge end) {
    if (keys_) {
        const KeyQueries::Answer key = keys_->extreme(end == Edge::Last);
        if (found(key, onServer() ? bilingual("S檔內無任何資料", "WFile without any data")
                                  : bilingual("W檔內無任何資料", "WFile without any data")))
            showFound(key.key, end);
        return;
    }
    const bool found = end == Edge::First ? draft_.cursor().first() : draft_.cursor().last();
    showStored(found ? end : edge_);
    if (!found)
        msgbox(bilingual("S檔內無任何資料", "WFile without any data"));
}

void RecordForm::stepTowards(Edge end) {
    if (keys_) {
        const bool back = end == Edge::First;
        const QString current = keyText();
        const KeyQueries::Answer next = keys_->neighbour(current, back);
        if (next.outcome == KeyQueries::Outcome::Unreachable) {
            found(next, {});
            return;
        }
        if (found(next,
                  back ? bilingual("W檔內無任何資料或已是最上筆資料", "WFile without any data or top data")
                       : bilingual("W檔內無任何資料或已是最後筆資料",
                                   "WFile without any data or Has been for the last data")))
            showFound(next.key, Edge::None);
        else
            showFound(current, end);
        return;
    }
    Cursor& cursor = draft_.cursor();
    const bool back = end == Edge::First;
    if (back ? cursor.previous() : cursor.next()) {
        showStored();
        return;
    }
    const bool hasRows = back ? cursor.first() : cursor.last();
    showStored(hasRows ? end : edge_);
    QApplication::beep();
    warningBox(!hasRows ? bilingual("檔內無任何資料", "File without any data")
               : back   ? bilingual("已最上一筆", "The first data")
                        : bilingual("已最後一筆", "Has been for the last data"));
}

void RecordForm::startNew() {
    const QString number = numbering_ ? numbering_->peek(store(), settings()) : QString();
    setState(FormState::Browsing);
    draft_.startNew();
    rewind();
    setState(FormState::Adding);
    if (numbering_)
        record().set(draft_.key(), number);
    afterNew();
    refresh();
    if (!(numbering_ && numbering_->isDated(settings()) && moveTo(fieldOf(*numberDate_))) && !activeControl())
        moveToFirst();
}

void RecordForm::startEdit() {
    // The edit starts from what is stored now, not from what has been on screen since the morning.
    if (!draft_.cursor().reread()) {
        if (keys_)
            toLast();
        else if (!draft_.cursor().next())
            draft_.cursor().last();
        showStored();
        msgbox("S 無資料可修改，請點選新增功能");
        return;
    }
    setState(FormState::Browsing);
    draft_.loadLines();
    afterLoad();
    setState(FormState::Editing);
    afterEdit();
    if (!activeControl())
        moveToFirst();
}

void RecordForm::save() {
    const bool wasNew = isAdding();
    Control* const wasActive = activeControl();
    dropActive(); // its line may be about to go
    draft_.dropEmptyLines();
    // A save of this entry whose commit the server did not confirm may have been stored all the same. It is
    // looked for first, so that nothing is stored twice; when it is not there, the entry is saved as then,
    // under the number that it was written with. Where it is there, what the user has typed since is saved
    // over it, as an edit of what that save wrote.
    using enum UnconfirmedSave::Outcome;
    UnconfirmedSave::Outcome earlier = Nothing;
    try {
        if (unconfirmed_)
            earlier = unconfirmed_->lookFirst(draft_);
    } catch (const StoreError& failure) {
        writeFailed(failure, wasActive);
        return;
    }
    if (earlier == AsItStands) {
        setState(FormState::Browsing);
        msgbox(storedBeforeMessage(false));
        saved(0, wasNew);
        return;
    }
    if (earlier == TypedSince)
        setState(FormState::Editing);
    beforeSave();
    if (wasNew && earlier == Nothing && numbering_ && numbering_->mode(settings()) != Numbering::Mode::Typed)
        record().set(draft_.key(),
                     numbering_->take(store(), settings(), numberDate_ ? record()[*numberDate_] : QDate()));
    draft_.stampLines();

    // A Refusal leaves the entry as it is, and the save button takes the keys back to where the user was.
    RowId id = 0;
    try {
        id = write();
    } catch (const WriteConflict& conflict) {
        // Someone else changed what this user changed. The typing stays over what is stored now, so that
        // a second save stores it, or Undo shows the other's.
        moveBackTo(wasActive);
        msgbox(withReason(conflictMessage(), conflict));
        return;
    } catch (const NotCommitted&) {
        // The server began or confirmed nothing, and has said so: the entry stays for another save, which
        // looks first for what this one wrote where its commit went unconfirmed.
        if (unconfirmed_)
            unconfirmed_->keep(draft_);
        moveBackTo(wasActive);
        return;
    } catch (const StoreError& failure) {
        writeFailed(failure, wasActive);
        return;
    }
    if (earlier == TypedSince)
        msgbox(storedBeforeMessage(true));
    saved(id, wasNew);
}

void RecordForm::saved(RowId id, bool wasNew) {
    // It is stored: whatever fails from here on, it must not be saved again.
    setState(FormState::Browsing);
    // A server's row whose key this save changed is found by its new key.
    const QString saved = keyText();
    if (!draft_.cursor().goTo(id) && !(keys_ && draft_.cursor().seek(draft_.key(), saved)))
        draft_.cursor().last();
    showStored();
    if (goesOnAfterSave(wasNew))
        press(wasNew ? "newbtn" : "editbtn");
}

void RecordForm::writeFailed(const StoreError& failure, Control* wasActive) {
    if (server_ && settings().entryKeptAfterFailedWrite()) {
        // The entry stays, so that it can be put right and saved again, its lines numbered anew.
        for (Lines& lines : draft_.lines())
            lines.renumber();
        refresh();
        moveBackTo(wasActive);
        saveFailed(failure, false);
        return;
    }
    draft_.revert();
    setState(FormState::Browsing);
    saveFailed(failure, true);
    showStored();
}

bool RecordForm::goesOnAfterSave(bool) {
    return settings().asksToGoOn() &&
           confirmed(bilingual("Y存檔完畢!是否繼續", "YSave success! To continue"));
}

void RecordForm::saveFailed(const StoreError& failure, bool reposition) {
    const auto* withCode = dynamic_cast<const SaveFailure*>(&failure);
    const QString text =
        bilingual("S存檔不成功!請檢查及重新輸入!(", "SSave unsuccessful,please check and re-input!!(");
    msgbox(withReason(text + (withCode ? withCode->code() : "01111111111") + ')', failure));
    if (reposition)
        toLast();
}

bool RecordForm::confirmDelete() {
    return confirmedCautiously(bilingual("是否確定刪除?", "Are you sure you deleted?"));
}

QString RecordForm::conflictMessage() const {
    return bilingual("S存檔不成功!請檢查及重新輸入!(", "SSave unsuccessful,please check and re-input!!(") +
           "01111111111)";
}

QString RecordForm::deleteFailedMessage() const {
    return bilingual("S存檔不成功!請重存!", "SSave unsuccessful re-deposit!");
}

void RecordForm::remove() {
    Cursor& cursor = draft_.cursor();
    if (!cursor.hasRow())
        return;
    setState(FormState::Deleting);
    if (!confirmDelete())
        return;
    try {
        erase();
    } catch (const NotCommitted&) {
        // The server has said why; nothing is deleted, and the last row shows as after any failure.
        toLast();
        showStored();
        return;
    } catch (const StoreError& failure) {
        msgbox(withReason(deleteFailedMessage(), failure));
        toLast();
        showStored();
        return;
    }
    if (keys_) {
        // The greatest key that is left; the server's ignores the screen's clause.
        toLast(!onServer());
        showStored(Edge::Last);
        return;
    }
    const bool wasLast = !cursor.next();
    if (wasLast)
        cursor.last();
    showStored(wasLast ? Edge::Last : Edge::None);
}

void RecordForm::undo() {
    const bool wasNew = isAdding();
    setState(FormState::Undoing);
    draft_.revert();
    if (wasNew || !draft_.cursor().reread())
        toLast(); // in the query modes the greatest key under the filters, or nothing to show
    showStored();
    logAction(keyText(), "abortbtn");
}

void RecordForm::print(const QString& dialog) {
    // Whoever may not adjust this screen may not adjust its print either.
    constexpr int kAdjust = 7;
    bench().open(dialog, Rights(rights().allows(kAdjust) ? "1111111111" : "1111110111"), keyText());
}

void RecordForm::leave() {
    logAction(keyText(), "closebtn");
    finish();
}

} // namespace pdvex
