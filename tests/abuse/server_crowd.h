#pragma once

// Workstations of the server mode, each a session with a connection of its own to the database server, which
// take turns at random in one thread: opening, stepping through, editing, saving, deleting and undoing a few
// documents with lines and the rows of a grid, through the Draft, Lines, saveTable, key queries and the
// source of rows (ServerViews) that the record and grid screens of the server mode use. Between two turns of
// one workstation others may save, so their changes meet. Meanwhile a thread of its own ends a workstation's
// connection on the server now and then, in the middle of a save or between two, as a server that drops a
// client does. The workstation then connects again, as its site program would, and its source takes that
// connection at its next command; a document whose save was cut off stays, as setting 64 keeps it, and is
// saved again: looked for first when its commit went unconfirmed, and what was typed since saved over it, by
// the screens' UnconfirmedSave.
//
// The ledger knows, since the turns run one at a time, what each save that a workstation was told of
// stored: the whole document or grid as the workstation holds it afterwards. A save that the server cut
// off may or may not have been committed, so it adds what it tried as what may be stored. What the server
// holds at the end is checked against it.

#include "core/draft.h"
#include "core/lines.h"
#include "core/server_mode.h"
#include "core/session.h"
#include "framework/query_modes.h"
#include "framework/unconfirmed_save.h"
#include "sample/dice.h"
#include "support/fake_desktop.h"
#include "support/scratch_server.h"
#include "support/server_hosts.h"

#include <QSet>

#include <gmock/gmock.h>

#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace pdvex::test::server_crowd {

enum class Presence { Absent, Present, Unknown };

/// What may be stored under one key: whether the row is there, and the values that it may hold.
struct Truth {
    Presence presence = Presence::Absent;
    std::set<QString> values;

    void known(const QString& value) {
        presence = Presence::Present;
        values = {value};
    }
    void maybe(const QString& value) {
        if (presence == Presence::Absent)
            presence = Presence::Unknown;
        values.insert(value);
    }
    /// A deletion that the server cut off may or may not have been committed.
    void mayBeGone() {
        if (presence == Presence::Present)
            presence = Presence::Unknown;
    }
    void gone() {
        presence = Presence::Absent;
        values.clear();
    }
};

struct DocTruth {
    Truth header; ///< its note
    /// Each line's goods, by the line: the goods that it was added with, which stay before a ':' when
    /// they are changed. The line's number is its place, which a save may give anew.
    std::map<QString, Truth> lines;
};

struct Ledger {
    std::map<QString, DocTruth> docs;
    std::map<QString, Truth> rooms; ///< each room's name
    std::map<QString, int> counts;  ///< what was done and refused, by cause
    QStringList uncaused;           ///< refusals without a cause
    QStringList overwritten;        ///< changes saved over another's that their clerk never saw
    /// Each document's saves and deletes in turn: who, what they read and wrote, what they were told, and
    /// what the server held after, so that a loss can be followed to the turn that made it.
    std::map<QString, QStringList> journal;
    int turn = 0;
};

/// The connections that the workstations hold now, which the server may end.
class Connections {
public:
    void add(int pid) {
        std::lock_guard lock(mutex_);
        pids_.insert(pid);
    }
    void drop(int pid) {
        std::lock_guard lock(mutex_);
        pids_.erase(pid);
    }
    std::optional<int> any(int roll) const {
        std::lock_guard lock(mutex_);
        if (pids_.empty())
            return std::nullopt;
        return *std::next(pids_.begin(), roll % int(pids_.size()));
    }

private:
    mutable std::mutex mutex_;
    std::set<int> pids_;
};

const QStringList& docKeys() {
    static const QStringList keys{"D1", "D2", "D3", "D4", "D5", "D6"};
    return keys;
}
const QStringList& roomKeys() {
    static const QStringList keys{"S1", "S2", "S3", "S4", "S5"};
    return keys;
}

class ServerWorkstation {
public:
    ServerWorkstation(int number, const QString& folder, const ScratchServer& server,
                      Connections& connections, Ledger& ledger)
        : number_(number),
          server_(server),
          connections_(connections),
          ledger_(ledger),
          dice_(quint32(number * 7919)),
          session_(folder, desktop_),
          source_(session_, remote()),
          keys_(session_, remote().keys) {
        session_.server().prompts.say = [this](const QString& text) { said(text); };
        connect();
    }
    ~ServerWorkstation() {
        draft_.reset();
        rooms_.reset();
        disconnect();
    }

    /// One thing that a clerk does on the document or the grid screen.
    void turn() {
        ++ledger_.turn;
        kept_ = false;
        const bool onRooms = rooms_ || (!draft_ && dice_.between(1, 100) <= 30);
        outcome_.clear();
        try {
            onRooms ? roomsTurn() : docTurn();
        } catch (const Refusal& refusal) {
            const QString message = refusal.message();
            refused(message.contains("此編號已存在檔內") ? "number taken"
                    : message.contains("重複")           ? "code repeated"
                                                         : QString(),
                    message);
        } catch (const WriteConflict& conflict) {
            refused(conflict.message().contains("已被其他使用者修改或刪除") ? "changed by another"
                                                                            : QString(),
                    conflict.message());
        } catch (const NotCommitted& failure) {
            // The server mode has told the clerk why; the typing stays for another save.
            refused(alive() ? QString() : "not committed, connection gone", failure.message());
            if (!alive())
                reconnect();
        } catch (const StoreError& failure) {
            // A screen whose connection the server ended says so and closes; the clerk opens it again on
            // a new connection. A failure on a connection that still answers has no cause.
            if (alive()) {
                refused({}, failure.message());
            } else {
                refused("connection gone", failure.message());
                reconnect();
            }
        }
        journal();
        settle();
    }

private:
    static RemoteView remote() { return {.keys = {.table = "outp", .key = "tradeno"}}; }

    /// As the program connects, and as the screen takes the connection in use when it opens. Connected
    /// again, the screen's source takes the new connection itself.
    void connect(bool again = false) {
        ServerMode& mode = session_.server();
        mode.connectionId = mode.connect(server_.login());
        ASSERT_GT(mode.connectionId, 0);
        if (!again)
            source_.open();
        pid_ = mode.current()->select("SELECT pg_backend_pid()").rows.at(0).at(0)->toString().toInt();
        connections_.add(pid_);
    }
    void disconnect() { connections_.drop(pid_); }
    bool alive() {
        try {
            session_.server().current()->select("SELECT 1");
            return true;
        } catch (const Error&) {
            return false;
        }
    }

    /// What the server mode tells the clerk: only what the program's texts say.
    void said(const QString& text) {
        static const QStringList known{
            "W通道連結不成功(Set Trans. Error),請重存", "W存檔通道連結不成功(Set Commit. Error),請重存",
            "C通道品質不良,請檢查通道<trans error>.....#", "C通道品質不良,請檢查通道<commimt error>...#"};
        if (std::ranges::none_of(known, [&](const QString& each) { return text.startsWith(each); }))
            ledger_.uncaused << QString("workstation %1 was told: %2").arg(number_).arg(text);
        ++ledger_.counts["told: " + text.mid(1).section('#', 0, 0)];
    }

    void reconnect() {
        if (!kept_)
            draft_.reset();
        rooms_.reset();
        disconnect();
        connect(true);
    }

    void refused(const QString& cause, const QString& message) {
        outcome_ = "refused: " + (cause.isEmpty() ? message : cause);
        if (cause.isEmpty()) {
            ledger_.uncaused << QString("workstation %1: %2").arg(number_).arg(message);
            ++ledger_.counts["refused without a cause"];
        } else {
            ++ledger_.counts["refused: " + cause];
        }
        // A save that was refused on a connection that is gone may have been committed all the same.
        if (saving_ && cause.contains("connection gone"))
            uncertain_ = true;
        else
            saving_ = {};
    }
    /// A save that changed a field over a change that its clerk never saw has lost that change.
    void overwrites(const Truth& field, const QString& seen, const QString& what, const QString& journal) {
        if (field.presence == Presence::Present && field.values.size() == 1 && !field.values.contains(seen))
            ledger_.overwritten << QString("workstation %1 wrote %2 over %3, having read %4 in turn %5\n  %6")
                                       .arg(number_)
                                       .arg(what, *field.values.begin(), seen)
                                       .arg(ledger_.turn)
                                       .arg(ledger_.journal[journal].join("\n  "));
    }
    void did(const QString& what) {
        ++ledger_.counts[what];
        outcome_ = what;
    }

    /// The lines as "number=goods", in their order.
    static QString described(const RowSet& rows) {
        QStringList lines;
        for (const Record& line : rows)
            lines << QString("%1=%2").arg(line[hostLines().line_no].toString(), line[hostLines().goodno]);
        return '[' + lines.join(' ') + ']';
    }
    /// What this turn's save or delete of a document read and wrote; its outcome follows in journal().
    void attempts(const QString& number, const QString& what) {
        attempt_ = {number, QString("turn %1 workstation %2 %3").arg(ledger_.turn).arg(number_).arg(what)};
    }
    void journal() {
        if (!attempt_)
            return;
        const auto [number, what] = *attempt_;
        attempt_.reset();
        const QString told = outcome_ + (uncertain_ ? " (may be stored)" : "");
        QStringList held;
        try {
            if (number == "rooms")
                held = server_.run("SELECT trim(stno) || '=' || trim(stname) FROM rooms ORDER BY stno");
            else
                held = server_.run(
                    QString("SELECT line_no || '=' || trim(goodno) FROM outpi WHERE trim(tradeno) = "
                            "'%1' ORDER BY line_no")
                        .arg(number));
            if (number != "rooms" &&
                server_.run(QString("SELECT 1 FROM outp WHERE trim(tradeno) = '%1'").arg(number)).isEmpty())
                held.prepend("no header");
        } catch (const Error& error) {
            held << error.message();
        }
        ledger_.journal[number] << QString("%1: %2; the server holds [%3]").arg(what, told, held.join(' '));
    }

    /// What the save of this turn, if any, means for the ledger.
    void settle() {
        if (uncertain_ && saving_)
            saving_();
        saving_ = {};
        uncertain_ = false;
    }

    /// Only the last value that the clerk typed into a field is saved; a line's empty value deletes it.
    void change(const QString& line, const QString& value) {
        std::erase_if(changes_, [&](const auto& earlier) { return earlier.first == line; });
        changes_.emplace_back(line, value);
    }

    QString fresh() { return QString("w%1-%2").arg(number_).arg(++serial_); }
    Lines& lines() { return draft_->lines().front(); }
    QString key() const { return draft_->header()[hostDocs().tradeno]; }

    void open() {
        unconfirmed_.forget();
        draft_ = std::make_unique<Draft>(source_, hostDocsView());
        draft_->requireKey();
        draft_->addLines(hostLinesView(), {.isEmpty = without(hostLines().goodno)});
        edited_ = false;
        changes_.clear();
    }

    void docTurn() {
        if (!draft_) {
            open();
            if (dice_.between(1, 100) <= 25)
                return startNew();
            return show(keys_.extreme(dice_.between(0, 1)), "opened");
        }
        const int roll = dice_.between(1, 100);
        if (edited_) {
            if (roll <= 70)
                return save();
            if (roll <= 85)
                return undo();
            return edit();
        }
        if (roll <= 30)
            return step();
        if (roll <= 80)
            return edit();
        if (roll <= 88)
            return remove();
        draft_.reset();
        did("closed");
    }

    /// As the record bar moves: the key asked of the server's table, then its row.
    void show(const KeyQueries::Answer& answer, const QString& what) {
        if (answer.outcome == KeyQueries::Outcome::Unreachable)
            throw StoreError("通道無法建立,請重新進入");
        if (answer.outcome == KeyQueries::Outcome::None) {
            did("found nothing");
            return startNew(); // so the clerk adds one
        }
        if (!draft_->cursor().seek(hostDocs().tradeno, answer.key)) {
            draft_.reset();
            return did("found no row of key " + answer.key);
        }
        draft_->loadLines();
        did(what);
    }

    void step() {
        const bool below = dice_.between(0, 1);
        const KeyQueries::Answer answer = keys_.neighbour(key(), below);
        if (answer.outcome == KeyQueries::Outcome::None)
            return did("stepped at an end");
        show(answer, "stepped");
    }

    void startNew() {
        draft_->startNew();
        draft_->header()
            .set(hostDocs().tradeno, docKeys().at(dice_.between(0, int(docKeys().size()) - 1)))
            .set(hostDocs().note, fresh())
            .set(hostDocs().qty, Value(dice_.between(1, 9)))
            .set(hostDocs().kind, Value(1));
        changes_ = {{QString(), draft_->header()[hostDocs().note]}};
        for (int line = 1; line <= dice_.between(1, 2); ++line) {
            const QString goods = fresh();
            change(goods, goods);
            lines().append().set(hostLines().line_no, Value(line)).set(hostLines().goodno, goods);
        }
        edited_ = true;
        did("started a new document");
    }

    /// A line is deleted, or put in the middle, as the grid does: the later lines move. The first line stays
    /// where it is, so that no document is left without lines, whoever else deletes one meanwhile.
    void edit() {
        enum class Edit { Note, Goods, Deletion, Insertion, Addition };
        const int roll = dice_.between(1, 100);
        Edit edit = roll <= 30   ? Edit::Note
                    : roll <= 55 ? Edit::Goods
                    : roll <= 75 ? Edit::Deletion
                    : roll <= 88 ? Edit::Insertion
                                 : Edit::Addition;
        if (lines().empty())
            edit = Edit::Note;
        else if (lines().size() == 1 && edit != Edit::Note)
            edit = edit == Edit::Deletion ? Edit::Goods : Edit::Addition;
        else if (lines().size() >= 8 && (edit == Edit::Insertion || edit == Edit::Addition))
            edit = Edit::Goods;
        const QString value = fresh();
        switch (edit) {
        case Edit::Note:
            draft_->header().set(hostDocs().note, value);
            change(QString(), value);
            break;
        case Edit::Goods: {
            Record& line = lines()[dice_.between(0, lines().size() - 1)];
            const QString id = line[hostLines().goodno].section(':', 0, 0);
            line.set(hostLines().goodno, id + ':' + value);
            change(id, id + ':' + value);
            break;
        }
        case Edit::Deletion: {
            const int row = dice_.between(1, lines().size() - 1);
            change(lines()[row][hostLines().goodno].section(':', 0, 0), {});
            lines().remove(row);
            lines().renumber();
            break;
        }
        case Edit::Insertion:
            lines().insert(dice_.between(1, lines().size() - 1)).set(hostLines().goodno, value);
            lines().renumber();
            change(value, value);
            break;
        case Edit::Addition:
            lines().append().set(hostLines().line_no, Value(lines().size())).set(hostLines().goodno, value);
            change(value, value);
            break;
        }
        edited_ = true;
        did(edit == Edit::Deletion    ? "deleted a line"
            : edit == Edit::Insertion ? "inserted a line"
                                      : "edited");
    }

    void undo() {
        unconfirmed_.forget();
        if (draft_->cursor().isNew()) {
            draft_.reset();
        } else {
            const QString number = key();
            draft_->revert();
            if (!draft_->cursor().seek(hostDocs().tradeno, number))
                draft_.reset();
            else
                draft_->loadLines();
        }
        edited_ = false;
        changes_.clear();
        did("undone");
    }

    void save() {
        draft_->dropEmptyLines();
        draft_->stampLines();
        const QString number = key();
        // A save whose commit went unconfirmed may be stored: it is looked for first, and then not saved
        // twice; what it may have stored stays as it may be. What was typed after it is saved over it, as an
        // edit of what it wrote. The screens' UnconfirmedSave tells which.
        const UnconfirmedSave::Outcome earlier = unconfirmed_.lookFirst(*draft_);
        if (earlier == UnconfirmedSave::Outcome::AsItStands) {
            saving_ = {};
            changes_.clear();
            edited_ = false;
            if (!draft_->cursor().seek(hostDocs().tradeno, number)) {
                // That save deleted lines and wrote nothing else, which holds as well where another has
                // deleted the whole document since; the screen then shows the last one.
                draft_.reset();
                return did("found stored, the document deleted since");
            }
            did("found stored");
            draft_->loadLines();
            return;
        }
        if (earlier == UnconfirmedSave::Outcome::TypedSince) {
            // Only what was typed since is this save's change; what others stored since stays theirs.
            std::erase_if(changes_, [&](const auto& change) {
                return std::ranges::find(writtenChanges_, change) != writtenChanges_.end();
            });
            ++ledger_.counts["found stored, saves what was typed since"];
        }
        // What a save stores is this clerk's changes on what others stored: the rest is as it was. A save
        // that the server cut off may have stored them or not.
        // What the clerk last saw stored of each field, which a save may change only while it is so.
        std::map<QString, QString> seen;
        if (const Record* stored = draft_->cursor().stored())
            seen[QString()] = (*stored)[hostDocs().note];
        for (const Record& line : lines().stored())
            seen[line[hostLines().goodno].section(':', 0, 0)] = line[hostLines().goodno];
        const auto stores = [this, number, adding = draft_->cursor().isNew(), changes = changes_,
                             seen](bool surely) {
            DocTruth& truth = ledger_.docs[number];
            if (adding && surely)
                truth = {};
            if (surely)
                truth.header.presence = Presence::Present;
            for (const auto& [line, value] : changes) {
                Truth& field = line.isEmpty() ? truth.header : truth.lines[line];
                const bool deleted = !line.isEmpty() && value.isEmpty();
                if (surely && seen.contains(line))
                    overwrites(field, seen.at(line),
                               number + ' ' + (line.isEmpty() ? "note" : line) + (deleted ? " deleted" : ""),
                               number);
                if (deleted)
                    surely ? field.gone() : field.mayBeGone();
                else
                    surely ? field.known(value) : field.maybe(value);
            }
        };
        saving_ = [stores] { stores(false); };
        attempts(number, QString("saves %1, read %2, writes %3")
                             .arg(draft_->cursor().isNew() ? "a new document" : "an edit",
                                  described(lines().stored()), described(lines().rows())));
        try {
            draft_->save();
        } catch (const WriteConflict&) {
            // The typing stays over what is stored now; the clerk saves again or gives up.
            if (dice_.between(0, 1))
                edited_ = false, draft_.reset();
            else
                tellApart();
            throw;
        } catch (const NotCommitted&) {
            // The typing stays for another save.
            kept_ = true;
            if (unconfirmed_.keep(*draft_))
                writtenChanges_ = changes_;
            throw;
        } catch (const StoreError&) {
            // On a connection that the server ended, setting 64 keeps the entry, its lines numbered anew.
            kept_ = !alive();
            if (kept_)
                lines().renumber();
            else
                draft_.reset();
            throw;
        } catch (const Error&) {
            draft_.reset();
            throw;
        }
        saving_ = {};
        stores(true);
        changes_.clear();
        edited_ = false;
        did("saved");
        // The screen shows what is stored now.
        if (!draft_->cursor().seek(hostDocs().tradeno, number))
            throw StoreError("saved but not found again: " + number);
        draft_->loadLines();
    }

    /// A line that this clerk changed comes back from a refused save as a new line where the server, which
    /// finds a line by its number, cannot tell whether the line under that number is still the same, or
    /// where another deleted it. The clerk gives each new line goods of its own, so that the ledger can
    /// follow it apart from the line that it came from: the other's stays as stored, and another clerk may
    /// bring back the same deleted line beside it. A line that this clerk deleted and that the screen shows
    /// again, as another stored it, is kept.
    void tellApart() {
        const auto idOf = [](const Record& line) { return line[hostLines().goodno].section(':', 0, 0); };
        QSet<QString> held;
        for (const Record& line : lines()) {
            if (line.id() != 0)
                held.insert(idOf(line));
        }
        std::erase_if(changes_, [&](const auto& change) {
            return !change.first.isEmpty() && change.second.isEmpty() && held.contains(change.first);
        });
        for (Record& line : lines()) {
            if (line.id() != 0)
                continue;
            std::erase_if(changes_, [&](const auto& earlier) { return earlier.first == idOf(line); });
            const QString own = fresh();
            line.set(hostLines().goodno, own);
            change(own, own);
        }
    }

    void remove() {
        const QString number = key();
        saving_ = [this, number] {
            DocTruth& truth = ledger_.docs[number];
            truth.header.mayBeGone();
            for (auto& [line, lineTruth] : truth.lines)
                lineTruth.mayBeGone();
        };
        attempts(number, "deletes it, having read " + described(lines().stored()));
        draft_->remove();
        saving_ = {};
        DocTruth& truth = ledger_.docs[number];
        truth.header.gone();
        truth.lines.clear();
        draft_.reset();
        did("deleted");
    }

    void roomsTurn() {
        if (!rooms_) {
            rooms_ = std::make_unique<Lines>(source_, hostRoomsView(),
                                             LineRules{.isEmpty = without(hostRooms().stno)});
            rooms_->requery();
            return did("read the grid");
        }
        // One change a save: a room added, one whose code is blanked (it goes), or one renamed.
        const int roll = dice_.between(1, 100);
        QString code;
        std::optional<QString> name = fresh();
        if (roll <= 15 || rooms_->empty()) {
            code = roomKeys().at(dice_.between(0, int(roomKeys().size()) - 1));
            rooms_->append().set(hostRooms().stno, code).set(hostRooms().stname, *name);
        } else if (roll <= 25) {
            Record& row = (*rooms_)[dice_.between(0, rooms_->size() - 1)];
            code = row[hostRooms().stno];
            name.reset();
            row.set(hostRooms().stno, QString());
        } else if (roll <= 85) {
            Record& row = (*rooms_)[dice_.between(0, rooms_->size() - 1)];
            code = row[hostRooms().stno];
            row.set(hostRooms().stname, *name);
        } else {
            rooms_.reset();
            return did("undone");
        }
        rooms_->dropEmptyLines();
        std::optional<QString> seen;
        for (const Record& row : rooms_->stored()) {
            if (row[hostRooms().stno] == code)
                seen = row[hostRooms().stname];
        }
        const auto stores = [this, code, name, seen](bool surely) {
            Truth& truth = ledger_.rooms[code];
            if (surely && seen)
                overwrites(truth, *seen, "room " + code, "rooms");
            if (!surely)
                name ? truth.maybe(*name) : truth.mayBeGone();
            else if (name)
                truth.known(*name);
            else
                truth.gone();
        };
        saving_ = [stores] { stores(false); };
        QStringList read, written;
        for (const Record& row : rooms_->stored())
            read << row[hostRooms().stno] + '=' + row[hostRooms().stname];
        for (const Record& row : *rooms_)
            written << row[hostRooms().stno] + '=' + row[hostRooms().stname];
        attempts("rooms",
                 QString("saves the grid, read [%1], writes [%2]").arg(read.join(' '), written.join(' ')));
        Lines& rooms = *rooms_;
        try {
            saveTable(source_, rooms, [&] { refuseRepeated(source_, rooms, hostRooms().stno, "庫別代號"); });
        } catch (const Error&) {
            rooms_.reset();
            throw;
        }
        saving_ = {};
        stores(true);
        rooms_.reset();
        did("saved the grid");
    }

    int number_;
    const ScratchServer& server_;
    Connections& connections_;
    Ledger& ledger_;
    sample::Dice dice_;
    FakeDesktop desktop_;
    Session session_;
    ServerViews source_;
    UnconfirmedSave unconfirmed_{source_};
    KeyQueries keys_;
    int pid_ = 0;
    std::unique_ptr<Draft> draft_;
    std::unique_ptr<Lines> rooms_;
    bool edited_ = false;
    /// The clerk's changes to the open document since it was read: its note (under no line) or a line's
    /// goods.
    std::vector<std::pair<QString, QString>> changes_;
    int serial_ = 0;
    std::function<void()> saving_;
    bool uncertain_ = false;
    /// This turn's save was cut off, and the document stays for another save.
    bool kept_ = false;
    /// The clerk's changes when a save whose commit went unconfirmed was kept.
    std::vector<std::pair<QString, QString>> writtenChanges_;
    /// The document that this turn saves or deletes, and how; what the turn came to.
    std::optional<std::pair<QString, QString>> attempt_;
    QString outcome_;
};

/// Ends a workstation's connection on the server now and then, from a connection of its own, until it is
/// destroyed; counts how often.
class Cutter {
public:
    Cutter(const ScratchServer& server, Connections& connections)
        : thread_([this, &server, &connections] {
              ServerConnection own(server.login());
              sample::Dice dice(5);
              while (!stop_) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(dice.between(20, 200)));
                  if (const std::optional<int> pid = connections.any(dice.between(0, 1000))) {
                      own.select(QString("SELECT pg_terminate_backend(%1)").arg(*pid));
                      ++cuts_;
                  }
              }
          }) {}
    ~Cutter() {
        stop_ = true;
        thread_.join();
    }
    int cuts() const { return cuts_; }

private:
    std::atomic<bool> stop_ = false;
    std::atomic<int> cuts_ = 0;
    std::thread thread_;
};

/// Rows as stored: each key with its value.
inline std::multimap<QString, QString> storedPairs(const ScratchServer& server, const QString& sql) {
    std::multimap<QString, QString> pairs;
    for (const QString& row : server.run(sql)) {
        const QStringList values = row.split('|');
        pairs.emplace(values.at(0), values.value(1));
    }
    return pairs;
}

/// Whether what is stored may be so; a failure says what it is, with `history`.
inline bool expect(const Truth& truth, const std::optional<QString>& stored, const QString& what,
                   const QStringList& history = {}) {
    const QString told = history.isEmpty() ? QString() : "\n  " + history.join("\n  ");
    if (stored) {
        EXPECT_NE(truth.presence, Presence::Absent)
            << "stored though deleted or never saved: " << qPrintable(what) << qPrintable(told);
        EXPECT_TRUE(truth.values.contains(*stored))
            << "lost update: " << qPrintable(what) << " holds " << qPrintable(*stored) << qPrintable(told);
        return truth.presence != Presence::Absent && truth.values.contains(*stored);
    }
    EXPECT_NE(truth.presence, Presence::Present) << "lost: " << qPrintable(what) << qPrintable(told);
    return truth.presence != Presence::Present;
}

/// What the server holds agrees with the ledger; no document is stored without its lines or lines without
/// their document; no key is stored twice.
inline void expectAsTold(const ScratchServer& server, const Ledger& ledger) {
    const auto headers = storedPairs(server, "SELECT trim(tradeno), trim(note) FROM outp");
    const auto lines = storedPairs(server, "SELECT trim(tradeno) || '/' || line_no, trim(goodno) FROM outpi");
    const auto rooms = storedPairs(server, "SELECT trim(stno), trim(stname) FROM rooms");
    for (const auto* rows : {&headers, &lines, &rooms}) {
        for (const auto& [key, value] : *rows)
            EXPECT_EQ(rows->count(key), 1u) << "stored twice: " << qPrintable(key);
    }
    std::set<QString> withLines;
    for (const auto& [key, value] : lines) {
        const QString number = key.section('/', 0, 0);
        withLines.insert(number);
        EXPECT_TRUE(headers.contains(number)) << "a line without its document: " << qPrintable(key);
    }
    for (const auto& [number, note] : headers)
        EXPECT_TRUE(withLines.contains(number)) << "a document without its lines: " << qPrintable(number);

    const auto find = [](const auto& rows, const QString& key) -> std::optional<QString> {
        const auto found = rows.find(key);
        return found == rows.end() ? std::nullopt : std::optional(found->second);
    };
    std::set<QString> numbers;
    for (const auto& [number, note] : headers)
        numbers.insert(number);
    for (const auto& [number, truth] : ledger.docs)
        numbers.insert(number);
    for (const QString& number : numbers) {
        const auto known = ledger.docs.find(number);
        const DocTruth truth = known == ledger.docs.end() ? DocTruth{} : known->second;
        const auto logged = ledger.journal.find(number);
        const QStringList history = logged == ledger.journal.end() ? QStringList() : logged->second;
        if (!expect(truth.header, find(headers, number), "document " + number, history))
            continue;
        std::map<QString, QString> goods;
        for (const auto& [key, value] : lines) {
            if (key.section('/', 0, 0) == number) {
                EXPECT_FALSE(goods.contains(value.section(':', 0, 0)))
                    << "a line written over another: " << qPrintable(key + ' ' + value);
                goods[value.section(':', 0, 0)] = value;
            }
        }
        std::set<QString> ids;
        for (const auto& [id, value] : goods)
            ids.insert(id);
        for (const auto& [id, lineTruth] : truth.lines)
            ids.insert(id);
        for (const QString& id : ids) {
            const auto lineKnown = truth.lines.find(id);
            if (!expect(lineKnown == truth.lines.end() ? Truth{} : lineKnown->second, find(goods, id),
                        "line " + id + " of " + number, history))
                break; // its history is told once
        }
    }
    std::set<QString> codes;
    for (const auto& [code, name] : rooms)
        codes.insert(code);
    for (const auto& [code, truth] : ledger.rooms)
        codes.insert(code);
    for (const QString& code : codes) {
        const auto known = ledger.rooms.find(code);
        const auto logged = ledger.journal.find("rooms");
        expect(known == ledger.rooms.end() ? Truth{} : known->second, find(rooms, code), "room " + code,
               logged == ledger.journal.end() ? QStringList() : logged->second);
    }
}

} // namespace pdvex::test::server_crowd
