/*
 * Keeps a whole server table in one grid: it is read in full, edited on screen, and written back
 * by deleting the rows as read and inserting the lines as they stand. The line set holds both
 * versions, and each requery makes them equal again. Start, undo and save all end in that requery,
 * which also returns the form to browsing. Reads and writes use the connection noted at the start.
 */
#include "framework/server_grid_form.h"

#include "core/language.h"
#include "core/server_mode.h"
#include "framework/line_grid.h"
#include "framework/messages.h"
#include "framework/query_modes.h"
#include "framework/record_commands.h"

namespace pdvex {

// The essential field does three jobs: a line where it is blank counts as empty, it orders the
// rows, and it is the key by which the save deletes them. The table is kept by reference and must
// outlive the form.
ServerGridForm::ServerGridForm(const Opening& opening, const QString& name, const QString& caption,
                               const Table& table, const Field& essential, const QString& serverTable)
    : Form(opening, name, caption),
      table_(table),
      essential_(essential),
      serverTable_(serverTable),
      lines_(RowSet(table.shape()), {.isEmpty = without(essential)}) {
    setLogsToServer(true);
}

void ServerGridForm::setColumns(Entries columns) {
    const auto leave = [this] {
        logAction(bilingual("離開處理", "Quit"), "closebtn");
        finish();
    };
    const Item buttons =
        bar("cmdmenu1", {recordCommand(*this, RecordCommand::Edit,
                                       [this] {
                                           setState(FormState::Editing);
                                           moveToFirst();
                                       }),
                         recordCommand(*this, RecordCommand::Close, leave),
                         {},
                         recordCommand(*this, RecordCommand::Save, [this] { save(); }),
                         recordCommand(*this, RecordCommand::Undo, [this] { showStored(); })});
    setBody(grid(lines_, std::move(columns), {.functionKeysInEveryCell = true}),
            Beside{buttons, gap(), stateBadge()});
}

void ServerGridForm::start() {
    // Noted before the first read, which looks the connection up by this number. Saves use the
    // same one, even if the session's current number changes meanwhile.
    connection_ = session().server().connectionId;
    showStored();
    Form::start();
}

/// Requeries the remote view.
void ServerGridForm::showStored() {
    setState(FormState::Browsing);
    std::vector<Record> rows;
    ServerConnection* connection = session().server().connection(connection_);
    try {
        if (!connection)
            throw ServerError("no connection");
        QStringList names;
        for (const Field& field : table_.fields())
            names << connection->quote(field.name());
        const ServerRows read = connection->select(QString("SELECT %1 FROM %2 ORDER BY %3")
                                                       .arg(names.join(", "), connection->quote(serverTable_),
                                                            connection->quote(essential_.name())));
        for (const auto& values : read.rows) {
            Record& row = rows.emplace_back(table_);
            for (size_t i = 0; i < table_.fields().size(); ++i) {
                // A NULL is skipped, and the field keeps what a new record has. Values pair with
                // fields by position, which holds because the SELECT lists the columns in the
                // order of table_.fields().
                if (values[i])
                    row.set(table_.fields()[i], table_.fields()[i].conform(*values[i]));
            }
        }
    } catch (const ServerError& error) {
        qWarning("server: %s", error.what());
        msgbox(bilingual("W通道無法建立,請重新進入", "WConnection can not be established, please re-enter"));
    }
    // Reached after a failed read too. No rows were gathered then, so the grid is emptied instead
    // of showing an earlier read.
    lines_.rebase(rows, rows);
    rewind();
    refresh();
}

void ServerGridForm::save() {
    dropActive();
    lines_.dropEmptyLines();
    // The rows as read give way to the rows as they stand: changes, additions and deletions alike.
    const auto write = [this](ServerConnection& connection) {
        const QString table = connection.quote(serverTable_);
        const QString key = connection.quote(essential_.name());
        // Deletes by the keys as read, not as typed. If key A was changed to B, A is deleted and B
        // inserted. All deletes come before the first insert, so two rows may even swap their
        // keys.
        for (const Record& row : lines_.stored())
            connection.execute(QString("DELETE FROM %1 WHERE %2 = ?").arg(table, key),
                               {row.value(essential_)});
        // One mark for each column: three fields give "VALUES (?, ?, ?)". The values must be
        // gathered in the same field order.
        QStringList names, marks;
        for (const Field& field : table_.fields()) {
            names << connection.quote(field.name());
            marks << "?";
        }
        for (const Record& row : lines_) {
            std::vector<Value> values;
            for (const Field& field : table_.fields())
                values.push_back(row.value(field));
            connection.execute(
                QString("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(", "), marks.join(", ")),
                values);
        }
    };
    const ServerSave::Outcome outcome =
        ServerSave(session(), connection_)
            .run({write}, bilingual("W存檔不成功!請重存!", "WSave unsuccessful,please check and re-save!"));
    if (outcome == ServerSave::Outcome::Saved)
        msgbox(bilingual("S存檔完畢!", "SSave completed!"));
    // After a failure as after a success; a refused commit has told its own box.
    showStored();
}

} // namespace pdvex
