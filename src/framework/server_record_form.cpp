/*
 * Shows one server record at a time with the lines that belong to it, and lets the user step
 * through, add, change and delete records. Every move ends in show(), which queries by key and
 * sets the record on screen, the copy it is compared with, the key found and the end reached. A
 * save is a list of writes handed to ServerSave, the record's first and then one for each set of
 * lines. A deletion runs its own transaction, and each of its exits has to restore the
 * connection's mode.
 */
#include "framework/server_record_form.h"

#include "core/draft.h"
#include "core/language.h"
#include "core/server_mode.h"
#include "framework/messages.h"
#include "framework/record_commands.h"
#include "platform/values/text.h"

#include <QApplication>

namespace pdvex {
namespace {

QString unreachable() {
    return bilingual("W通道無法建立,請重新進入", "WConnection can not be established, please re-enter");
}

} // namespace

ServerRecordForm::ServerRecordForm(const Opening& opening, const QString& name, const QString& caption,
                                   const Table& table, const Field& key, KeyQueries::OnServer keys,
                                   Options options)
    : Form(opening, name, caption),
      table_(table),
      key_(key),
      keys_(session(), keys),
      options_(options),
      serverTable_(keys.table),
      record_(table),
      stored_(table) {
    // The form is bound once, here. Later code assigns new contents to record_ itself and then
    // refreshes.
    bindTo(record_);
    setLogsToServer(true);
}

void ServerRecordForm::setContent(const Item& content) {
    using enum RecordCommand;
    const auto command = [this](RecordCommand which, std::function<void()> action) {
        return recordCommand(*this, which, std::move(action));
    };
    const Item records = bar("cmdmenu1", {command(New, [this] { startNew(); }),
                                          command(Edit, [this] { startEdit(); }),
                                          command(Delete, [this] { remove(); }),
                                          command(Close, [this] { leave(); }),
                                          {},
                                          command(Save, [this] { save(); }),
                                          command(Undo, [this] { undo(); })});
    // A pointer button works only while nothing is being entered and its end isn't known to be
    // reached. After going to the last record edge_ is Last, so the buttons towards the last are
    // off and those towards the first stay on.
    const auto towards = [this](Edge end) { return [this, end] { return !isEntering() && edge_ != end; }; };
    const Item moves = bar("fpointer1",
                           pointerCommands({.first = [this] { goToEnd(Edge::First); },
                                            .back = [this] { stepTowards(Edge::First); },
                                            .next = [this] { stepTowards(Edge::Last); },
                                            .last = [this] { goToEnd(Edge::Last); },
                                            .towardsFirst = towards(Edge::First),
                                            .towardsLast = towards(Edge::Last)}),
                           Button::Look::Compact);
    setBody(content, Beside{records, gap(), stateBadge()}, moves);
}

Lines& ServerRecordForm::addServerLines(const Table& table, const QString& serverTable, const Field& key,
                                        const Field& order, const Field& essential) {
    // The lines are owned through a pointer, so the reference returned here stays good when
    // further views are added and the container moves its elements.
    LineView& view = lineViews_.emplace_back(
        LineView{&table, serverTable, key, order,
                 std::make_unique<Lines>(RowSet(table.shape()), LineRules{.isEmpty = without(essential)})});
    return *view.lines;
}

void ServerRecordForm::readLines(LineView& view, const QString& key) {
    std::vector<Record> rows;
    ServerConnection* connection = session().server().current();
    // With an empty key no query is made, and the rebase below leaves the view without lines. A
    // ServerError isn't caught here but goes to show().
    if (connection && !key.isEmpty()) {
        QStringList names;
        for (const Field& field : view.table->fields())
            names << connection->quote(field.name());
        const ServerRows read = connection->select(
            QString("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %4")
                .arg(names.join(", "), connection->quote(view.serverTable),
                     connection->quote(view.key.name()), connection->quote(view.order.name())),
            {key});
        for (const auto& values : read.rows) {
            Record& row = rows.emplace_back(*view.table);
            for (size_t i = 0; i < view.table->fields().size(); ++i) {
                if (values[i])
                    row.set(view.table->fields()[i], view.table->fields()[i].conform(*values[i]));
            }
        }
    }
    view.lines->rebase(rows, rows);
}

/// The lines stored under the key give way to those on screen, stamped with the record's key.
void ServerRecordForm::writeLines(ServerConnection& connection, const LineView& view,
                                  const QString& key) const {
    const QString table = connection.quote(view.serverTable);
    if (!shown_.isEmpty())
        connection.execute(
            QString("DELETE FROM %1 WHERE %2 = ?").arg(table, connection.quote(view.key.name())), {shown_});
    QStringList names, marks;
    for (const Field& field : view.table->fields()) {
        names << connection.quote(field.name());
        marks << "?";
    }
    for (const Record& line : *view.lines) {
        std::vector<Value> values;
        // The key column takes the record's key whatever the line holds, so lines typed for a new
        // record need no key of their own, and lines follow a key that was changed.
        for (const Field& field : view.table->fields())
            values.push_back(field.name() == view.key.name() ? Value(key) : line.value(field));
        connection.execute(
            QString("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(", "), marks.join(", ")),
            values);
    }
}

void ServerRecordForm::start() {
    Form::start();
    if (!options_.loadLast)
        return;
    // Asks for the last key, so the form opens on the newest end of the order. Without a server
    // the form closes again; with an empty table it stays open and blank.
    const KeyQueries::Answer last = keys_.extreme(true);
    if (last.outcome == KeyQueries::Outcome::Unreachable) {
        msgbox(unreachable());
        finish();
        return;
    }
    if (last.outcome == KeyQueries::Outcome::None)
        msgbox(bilingual("W檔內無任何資料", "WFile without any data"));
    show(last.key, Edge::Last);
}

// The order is that of table_.fields(), which show() relies on when it pairs the values read with
// fields by position.
QStringList ServerRecordForm::columns(ServerConnection& connection) const {
    QStringList names;
    for (const Field& field : table_.fields())
        names << connection.quote(field.name());
    return names;
}

/// Requeries the remote view with `pdispkey`; an empty key shows nothing.
void ServerRecordForm::show(QString key, Edge edge) {
    record_ = Record(table_);
    // The key is a parameter by value for this reason: stepTowards() and undo() pass shown_
    // itself, which would be emptied here before the query if it came by reference.
    shown_.clear();
    ServerConnection* connection = session().server().current();
    if (connection && !key.isEmpty()) {
        try {
            const ServerRows rows =
                connection->select(QString("SELECT %1 FROM %2 WHERE %3 = ?")
                                       .arg(columns(*connection).join(", "), connection->quote(serverTable_),
                                            connection->quote(key_.name())),
                                   {key});
            if (!rows.isEmpty()) {
                for (size_t i = 0; i < table_.fields().size(); ++i) {
                    if (const std::optional<Value>& value = rows.rows.front()[i])
                        record_.set(table_.fields()[i], table_.fields()[i].conform(*value));
                }
                // Set only once a row was found, so a key that no longer exists counts as nothing
                // shown. The lines are read under shown_, not key, and then come out empty too.
                shown_ = key;
            }
            for (LineView& view : lineViews_)
                readLines(view, shown_);
        } catch (const ServerError& error) {
            qWarning("server: %s", error.what());
            msgbox(unreachable());
        }
    }
    // Covers the ways that never reach the lines: an empty key, no connection, or a failed query
    // for the record. Lines of the previous record would otherwise stay on screen.
    if (shown_.isEmpty()) {
        for (LineView& view : lineViews_)
            view.lines->reset();
    }
    // The state to compare with: a later save sends only the columns in which record_ differs from
    // this copy.
    stored_ = record_;
    edge_ = edge;
    enterState(FormState::Browsing);
    rewind();
    refresh();
}

// Turns an answer into a yes or no and tells the user why when it is no. `none` is used only when
// the query worked but had no key to give.
bool ServerRecordForm::found(const KeyQueries::Answer& answer, const QString& none) {
    if (answer.outcome == KeyQueries::Outcome::Unreachable)
        msgbox(unreachable());
    else if (answer.outcome == KeyQueries::Outcome::None)
        msgbox(none);
    return answer.outcome == KeyQueries::Outcome::Found;
}

void ServerRecordForm::goToEnd(Edge end) {
    const KeyQueries::Answer key = keys_.extreme(end == Edge::Last);
    // Without an answer nothing is shown anew, so the current record stays.
    if (found(key, bilingual("S檔內無任何資料", "WFile without any data")))
        show(key.key, end);
}

void ServerRecordForm::stepTowards(Edge end) {
    const bool back = end == Edge::First;
    const KeyQueries::Answer next = keys_.neighbour(shown_, back);
    // Handled apart so that a lost server isn't taken for the end of the file: the record stays as
    // it is and the pointer buttons keep their state.
    if (next.outcome == KeyQueries::Outcome::Unreachable) {
        found(next, {});
        return;
    }
    // When there is no neighbour, the same record is read again, this time with the end noted.
    // Stepping on from the last record thus gives the message and switches off the buttons in that
    // direction.
    if (found(next, back ? bilingual("W檔內無任何資料或已是最上筆資料", "WFile without any data or top data")
                         : bilingual("W檔內無任何資料或已是最後筆資料",
                                     "WFile without any data or Has been for the last data")))
        show(next.key);
    else
        show(shown_, end);
}

void ServerRecordForm::startNew() {
    setState(FormState::Browsing);
    record_ = Record(table_);
    // The comparison copy is blank as well, so nothing of the record shown before remains in it.
    stored_ = record_;
    for (LineView& view : lineViews_)
        view.lines->reset();
    rewind();
    setState(FormState::Adding);
    moveToFirst();
}

void ServerRecordForm::startEdit() {
    // There is nothing to edit until a row has been found. From here record_ changes while stored_
    // keeps the values as read.
    if (shown_.isEmpty())
        return;
    setState(FormState::Editing);
    moveToFirst();
}

void ServerRecordForm::reposition(bool withWhere) {
    const KeyQueries::Answer last = keys_.extreme(true, withWhere);
    // Used where the record on screen can't simply be read again: after a deletion, after a failed
    // save that gives up the entry, and after undoing a new record. With no record left it shows a
    // blank one.
    if (found(last, bilingual("W檔內無任何資料", "WFile without any data")))
        show(last.key, Edge::Last);
    else
        show({}, Edge::Last);
}

/// Whether another workstation has stored the key since it was typed. A server that doesn't answer leaves it
/// to the save, which tells of it.
bool ServerRecordForm::keyTaken(const QString& key) const {
    ServerConnection* connection = session().server().current();
    if (!connection)
        return false;
    try {
        // The name stands for %1 in both places of the query, since arg() replaces each occurrence
        // of a marker.
        const QString name = connection->quote(key_.name());
        return !connection
                    ->select(
                        QString("SELECT %1 FROM %2 WHERE %1 = ?").arg(name, connection->quote(serverTable_)),
                        {key})
                    .rows.empty();
    } catch (const ServerError&) {
        return false;
    }
}

void ServerRecordForm::save() {
    // If the entry can't be settled, the save stops here with everything still on screen.
    if (!settle())
        return;
    // Remembered now because show() puts the form back to browsing, and the question at the end
    // still needs to know which of the two it was.
    const bool adding = state() == FormState::Adding;
    const QString key = record_.value(key_).toString();
    if (isBlank(key))
        throw keyIsBlank();
    ServerMode& server = session().server();
    if (adding && keyTaken(key))
        throw keyInUse();
    // Before the copies and the writes, so that blank lines neither reach the server nor come back
    // after a failure.
    for (LineView& view : lineViews_)
        view.lines->dropEmptyLines();
    // Copies of the entry, record and lines, from which it is restored if the write fails and the
    // settings keep it on screen.
    const Record entered = record_;
    std::vector<RowSet> enteredLines;
    for (const LineView& view : lineViews_)
        enteredLines.push_back(view.lines->rows());
    const ServerSave::Write write = [&](ServerConnection& connection) {
        std::vector<Value> values;
        QStringList names;
        for (const Field& field : table_.fields()) {
            // A new record sends all columns, a changed one only those that differ. If one field
            // of ten was edited, the UPDATE names that one, and what another workstation stored in
            // the other nine is kept.
            if (adding || record_.value(field) != stored_.value(field)) {
                names << connection.quote(field.name());
                values.push_back(record_.value(field));
            }
        }
        if (adding) {
            QStringList marks;
            for (int i = 0; i < names.size(); ++i)
                marks << "?";
            connection.execute(QString("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(connection.quote(serverTable_), names.join(", "), marks.join(", ")),
                               values);
        } else if (!names.isEmpty()) {
            // The key as read goes last, to match the mark of the WHERE, so the row is found even
            // if its key was edited. Joining names a and b with " = ?, " gives "a = ?, b", and the
            // pattern adds the final " = ?". With no changed column this branch is skipped, since
            // a SET without columns isn't valid SQL, while the lines are still written.
            values.push_back(shown_);
            // An update that finds no row has failed.
            if (connection.execute(QString("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                                       .arg(connection.quote(serverTable_), names.join(" = ?, "),
                                            connection.quote(key_.name())),
                                   values) == 0)
                throw ServerError("the row is gone");
        }
    };
    std::vector<ServerSave::Write> writes{write};
    // view refers to an element of lineViews_, not to a variable of the loop, so the capture by
    // reference still holds when the writes run. lineViews_ mustn't change before that.
    for (const LineView& view : lineViews_)
        writes.push_back([&](ServerConnection& connection) { writeLines(connection, view, key); });
    switch (ServerSave(session(), server.connectionId).run(writes)) {
    case ServerSave::Outcome::Saved:
        break;
    case ServerSave::Outcome::WriteFailed:
        if (settings().is(64, '1')) {
            // The entry stays, so that it can be put right and saved again, its lines numbered anew.
            record_ = entered;
            for (size_t i = 0; i < lineViews_.size(); ++i) {
                // The copies were gathered in the order of lineViews_, so one index serves both.
                lineViews_[i].lines->replaceWith(enteredLines[i]);
                lineViews_[i].lines->renumber();
            }
            refresh();
        } else {
            // Otherwise the entry is given up and the last record is shown in its place.
            reposition(true);
        }
        return;
    // Here nothing is touched: the record, its lines and the form's state stay as they were.
    case ServerSave::Outcome::NotStarted:
    case ServerSave::Outcome::NotCommitted:
        return;
    }
    // The question is asked only if setting 113 isn't '1'. With '1' the form just shows the saved
    // record.
    const bool goesOn =
        !settings().is(113, '1') && confirmed(bilingual("Y存檔完畢!是否繼續", "YSave success! To continue"));
    // Comes before going on, because startEdit() needs shown_ and stored_ to be those of the
    // record just saved.
    show(key);
    if (goesOn)
        adding ? startNew() : startEdit();
}

void ServerRecordForm::remove() {
    if (shown_.isEmpty())
        return;
    setState(FormState::Deleting);
    if (!confirmedCautiously(bilingual("是否確定刪除?", "Are you sure you deleted?"))) {
        refresh();
        return;
    }
    ServerMode& server = session().server();
    ServerConnection* connection = server.current();
    // From here on each return first sets mode 1 again, in place of the mode 2 asked for here. An
    // exit added later has to do the same, or the connection is left in the other mode.
    if (!connection || server.sqlsettrans(server.connectionId, 2) != 1) {
        server.sqlsettrans(server.connectionId, 1);
        return;
    }
    // The handler only notes the failure; rolling back and telling the user follow in one place
    // below.
    bool done = true;
    try {
        const QString table = connection->quote(serverTable_);
        const QString key = connection->quote(key_.name());
        // The row is marked and its lines stay, a single table's row as a header's.
        if (settings().is(76, '1') && options_.softDelete) {
            connection->execute(
                QString("UPDATE %1 SET %2 = ?, %3 = ? WHERE %4 = ?")
                    .arg(table, connection->quote("delmark"), connection->quote("deldate"), key),
                {1, session().today(), shown_});
        } else {
            // Record and lines go under the same key and in one transaction, so no lines are left
            // without their record.
            connection->execute(QString("DELETE FROM %1 WHERE %2 = ?").arg(table, key), {shown_});
            for (const LineView& view : lineViews_)
                connection->execute(
                    QString("DELETE FROM %1 WHERE %2 = ?")
                        .arg(connection->quote(view.serverTable), connection->quote(view.key.name())),
                    {shown_});
        }
    } catch (const ServerError& error) {
        qWarning("server: %s", error.what());
        done = false;
    }
    if (!done) {
        // Takes back what had already gone through: if the record was deleted but the deletion of
        // its lines failed, the record returns. The rollback comes before the mode is set back.
        connection->rollback();
        server.sqlsettrans(server.connectionId, 1);
        msgbox(bilingual("S存檔不成功!請重存!", "SSave unsuccessful re-deposit!"));
        return;
    }
    // Statements that ran without error count for nothing until this answers 1. Any other answer
    // is rolled back like a failed statement, and the record stays on screen.
    if (server.sqlsetcomi(server.connectionId) != 1) {
        connection->rollback();
        server.sqlsettrans(server.connectionId, 1);
        return;
    }
    server.sqlsettrans(server.connectionId, 1);
    // The deleted key can't be shown again, so the form goes to the last record, or to a blank one
    // if none is left.
    reposition(false);
    edge_ = Edge::Last;
}

void ServerRecordForm::undo() {
    // Read before the next line overwrites the state. A new record has no stored row to return to,
    // so the last one is shown; an edited record is read again under its key, which discards the
    // changes.
    const bool wasNew = state() == FormState::Adding;
    setState(FormState::Undoing);
    if (wasNew)
        reposition(true);
    else
        show(shown_);
    logAction(record_.value(key_).toString(), "abortbtn");
}

void ServerRecordForm::leave() {
    // Logged while the form is still open, with the key of the record last shown; it is empty if
    // none was found.
    logAction(shown_, "closebtn");
    finish();
}

} // namespace pdvex
