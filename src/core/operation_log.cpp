/*
 * Writes a row for each logged action to a shared file or to a table on the server, and empties
 * the file into a CSV once it has grown past a limit. The constructor makes the file ready, and
 * each later use opens it afresh and closes it again. Both inserts send their texts through
 * putWhoAndWhat with a `put` of their own, so the two logs get the same words and widths. An Error
 * in writing a row to the file ends as a warning, and a server that can't be reached is told to
 * the user, but reading the rows and writing the archive let their errors through.
 */
#include "core/operation_log.h"

#include "core/csv.h"
#include "core/language.h"
#include "core/server_mode.h"
#include "core/session.h"
#include "core/settings.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/paths.h"
#include "platform/store/store.h"
#include "platform/values/text.h"

#include <QFile>

namespace pdvex {
namespace {

// 10,000 rows may stay; 10,001 are archived.
constexpr qint64 kMostRows = 10'000;
constexpr char kName[] = "syskvlog";

// insertServerLog derives the server's columns from these fields, so a column added here is
// expected there too. An existing file is rebuilt only when it lacks `rem`.
struct Syskvlog : Table {
    Syskvlog() : Table(kName, kName) {}
    Date datadate{this, "datadate"};
    Text sysname{this, "sysname", 20};     ///< the screen's caption, or the menu's action
    Text tradeno{this, "tradeno", 20};     ///< the record's key, or a status word
    Text starttime{this, "starttime", 15}; ///< hh:mm:ss
    Text cmdname{this, "cmdname", 15};
    Text hostid{this, "hostid", 20};
    Text osuser{this, "osuser", 20};
    Text dbuser{this, "dbuser", 20}; ///< the program's user
    Text okmark{this, "okmark", 15};
    Memo rem{this, "rem"};
    Text transnote{this, "transnote", 20}; ///< working date, "/", the caller's note, the run's key
};

const Syskvlog syskvlog;

QString pathOf(const Session& session) {
    return session.paths().resolve(QString(kName) + ".dbf");
}

/// Null when there is no log.
std::unique_ptr<Store> openLog(const Session& session) {
    if (!QFile::exists(pathOf(session)))
        return nullptr;
    return std::make_unique<Store>(StoreLocation{.files = {{kName, pathOf(session), true}}});
}

/// The log is a record of the work, never a condition for it.
void unlessItFails(const auto& work) {
    // Only an Error is held back; any other exception still reaches the caller.
    try {
        work();
    } catch (const Error& error) {
        qWarning("operation log: %s", error.what());
    }
}

void makeReady(Store& store) {
    const Database database{kName, {&syskvlog}};
    store.createIfMissing(database);
    const std::unique_ptr<Table> stored = store.describe(kName, kName);
    // A file without the remark column is of the older layout, and is made anew with its rows
    // carried over.
    if (stored && stored->shape()->find(syskvlog.rem.name()) < 0) {
        Transaction transaction(store);
        // The rows must be in memory before create() replaces the table. The transaction holds the
        // replacing and refilling together, so that a failure between them doesn't cost the old
        // rows.
        const RowSet rows = store.select(from(*stored));
        store.create(database);
        store.insert(syskvlog, rows);
        transaction.commit();
    }
}

QString commandWord(const QString& command) {
    static constexpr struct {
        const char *button, *zh, *en;
    } kWords[] = {
        {"NEWBTN", "新增", "New"},    {"SEABTN", "查詢", "Inquiry"},     {"EDITBTN", "修改", "Modify"},
        {"DELBTN", "刪除", "Delete"}, {"SAVEBTN", "存檔", "Save"},       {"ABORTBTN", "放棄", "Abort"},
        {"PRNBTN", "列印", "Print"},  {"SHOWBTN", "調整", "Adjustment"},
    };
    // Case and outer spaces don't matter: " newbtn " becomes 新增 or New.
    const QString name = command.trimmed().toUpper();
    for (const auto& word : kWords) {
        if (name == word.button)
            return bilingual(word.zh, word.en);
    }
    // A command that is no button of the bar is logged as it was given.
    return command;
}

/// The columns that the file and the server's table fill alike, in their order, each handed to `put`.
void putWhoAndWhat(const auto& put, const Session& session, const QDateTime& now, const QString& sysname,
                   const QString& tradeno, const QString& cmdname, const QString& mark, const QString& note) {
    const Desktop& desktop = session.desktop();
    put(syskvlog.sysname, sysname);
    put(syskvlog.tradeno, tradeno);
    put(syskvlog.starttime, now.toString("HH:mm:ss"));
    put(syskvlog.cmdname, commandWord(cmdname));
    put(syskvlog.hostid, desktop.hostName().trimmed());
    put(syskvlog.osuser, desktop.osUser().trimmed());
    put(syskvlog.dbuser, session.user());
    put(syskvlog.okmark, mark);
    // The date is the working date, unlike the clock time in `starttime`. Date and slash use 9 of
    // the field's 20 places, which leaves 11 for the note and the run's key together.
    put(syskvlog.transnote, session.today().toString("yyyyMMdd") + u'/' + note + session.runId());
}

QString unusedArchivePath(const Session& session) {
    // On working date 7 May 2024, between 14 and 15 o'clock, the first file is
    // upd/kvlog20240507_14.csv, the next upd/kvlog20240507_14_2.csv, then _3, so no earlier
    // archive is overwritten.
    const QString name =
        "upd/kvlog" + session.today().toString("yyyyMMdd") + session.desktop().now().toString("_HH");
    QString path = session.paths().resolve(name + ".csv");
    for (int copy = 2; QFile::exists(path); ++copy)
        path = session.paths().resolve(QString("%1_%2.csv").arg(name).arg(copy));
    return path;
}

} // namespace

// Keeps a reference to the session, which must outlive the log.
OperationLog::OperationLog(const Session& session) : session_(session) {
    if (session.settings().logOn()) {
        unlessItFails([&] {
            Store store(StoreLocation{.files = {{kName, pathOf(session)}}});
            makeReady(store);
        });
    }
}

void OperationLog::insertlog(const QString& sysname, const QString& tradeno, const QString& cmdname,
                             const QString& mark, const QString& note, const QString& remark) {
    if (session_.settings().logOff())
        return;
    // The clock is read once, so that date and time belong together even at midnight.
    const QDateTime now = session_.desktop().now();
    Record row(syskvlog);
    const auto put = [&](const Text& field, const QString& text) {
        row.set(field, cutToWidth(text, field.width()));
    };
    unlessItFails([&] {
        row.set(syskvlog.datadate, now.date()).set(syskvlog.rem, remark);
        putWhoAndWhat(put, session_, now, sysname, tradeno, cmdname, mark, note);
        // The store lives only for this statement, so the shared file is closed again right after
        // the insert.
        if (const auto store = openLog(session_))
            store->insert(row);
    });
}

void OperationLog::insertServerLog(const QString& sysname, const QString& tradeno, const QString& cmdname,
                                   const QString& mark, const QString& note, const QString& table) {
    if (session_.settings().logOff())
        return;
    // A blank `table` falls back to the setting; when that is blank too, the name stays
    // `syskvlog`, without an underscore.
    const QString suffix = (isBlank(table) ? session_.settings().logHead : table).trimmed();
    // The server's log has the columns of the file but the remark, and holds its date as a text.
    Fields columns{Text(syskvlog.datadate.name(), 8)};
    // Taking the fields in their declared order keeps the server's columns in step with the
    // file's; the date is already there as the first column.
    for (const Field& field : syskvlog.fields()) {
        if (!field.is(syskvlog.datadate) && !field.is(syskvlog.rem))
            columns.push_back(field);
    }
    const std::unique_ptr<Table> log =
        serverTable(suffix.isEmpty() ? QString(kName) : QString(kName) + '_' + suffix, columns);
    const QDateTime now = session_.desktop().now();
    ServerTables::Assignments values{{log->field(syskvlog.datadate.name()), now.date().toString("yyyyMMdd")}};
    const auto put = [&](const Text& field, const QString& text) {
        // The value goes to the server table's own field, found by name, but is cut to the width
        // of the file's field.
        values.emplace_back(log->field(field.name()), cutToWidth(text, field.width()));
    };
    putWhoAndWhat(put, session_, now, sysname, tradeno, cmdname, mark, note);
    ServerMode& server = session_.server();
    if (!server.sqlrun([&](ServerTables& tables) { tables.insert(*log, values); }))
        server.prompts.say(bilingual("WLOG通道無法建立", "WLog connection can not be established"));
}

RowSet OperationLog::rows() const {
    const auto store = openLog(session_);
    // Without a log the result is empty but has the same columns, so a caller can treat both cases
    // alike.
    return store ? store->select(from(syskvlog)) : RowSet(syskvlog.shape());
}

void OperationLog::archiveIfOvergrown(const ArchivePrompts& prompts) {
    // Null unless the log is overgrown. One that another workstation is archiving won't open.
    const auto openIfOvergrown = [&] {
        // Stays null when opening or counting fails, so a log that can't be read is treated as one
        // that needs no archiving.
        std::unique_ptr<Store> overgrown;
        unlessItFails([&] {
            if (auto store = openLog(session_); store && store->count(syskvlog) > kMostRows)
                overgrown = std::move(store);
        });
        return overgrown;
    };
    // The store opened for this check is closed at once; the loop opens its own.
    if (!session_.settings().logOn() || !openIfOvergrown())
        return;

    prompts.notify("C封存異動記錄檔中,請稍後.........");
    do {
        // Closed again before the question, so that two workstations don't wait for each other.
        const auto store = openIfOvergrown();
        // Another workstation may have archived the log since the last look, and then there is
        // nothing left to do.
        if (!store)
            return;
        // Exclusive use keeps other workstations from adding rows between the copy and the
        // removal, which would be deleted without being in the CSV.
        if (store->tryExclusive(kName)) {
            Transaction transaction(*store);
            // The CSV comes before the removal, so if writing it throws, the rows stay in the log.
            // Remarks are not part of the CSV.
            writeCsv(unusedArchivePath(session_), store->select(from(syskvlog)), Memos::LeaveOut);
            store->removeAll(syskvlog);
            transaction.commit();
            return;
        }
    } while (!prompts.giveUp("Y異動記錄檔使用中無法封存,下次封存(是)或要等待(否)"));
}

} // namespace pdvex
