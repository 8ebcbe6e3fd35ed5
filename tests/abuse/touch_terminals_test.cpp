#include "rounds.h"
#include "sample/dice.h"
#include "support/touch/restaurant.h"
#include "touch/pads/ordering.h"
#include "touch/pads/pads.h"
#include "touch/table_map/table_map.h"
#include "touch/table_map/table_map_rules.h"

#include <QRegularExpression>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>

namespace pdvex::touch::test {
namespace {

/// The lines of the open orders as the ordering screen of the host program stores them: each line with a
/// name of its own, so that one that vanishes or is stored twice shows. A settled line is of a paid order.
struct StoredLines : Table {
    StoredLines() : Table("st", "st_orderlines") {}
    Text tradeno{this, "tradeno", 12};
    Text lineid{this, "lineid", 20};
    Number amount{this, "amount", 14, 4};
    Number settled{this, "settled", 1};
};

const StoredLines& storedLines() {
    static const StoredLines table;
    return table;
}

/// What a terminal may be told, by cause; a success is a cause too. Any other message is one that the
/// rules do not give.
const std::vector<std::pair<QRegularExpression, QString>>& causes() {
    static const std::vector<std::pair<QRegularExpression, QString>> all = [] {
        std::vector<std::pair<QRegularExpression, QString>> made;
        for (const auto& [pattern, cause] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"^S 無法建立通道,請重新進入系統$", "cut"},
                 {"^S 目前此桌.*已在點餐中$", "held"},
                 {"^S  請先清桌後,再行點餐!$", "paid"},
                 {"^W本桌(用餐中|待結帳|已結帳|保留中),無法執行換桌作業!$", "state"},
                 {"^W本桌已併桌,無法執行換桌作業!$", "merged"},
                 {"^W本桌無點餐資料,不須執行換桌作業!$", "no-order"},
                 {"^W本桌不是空桌,無法執行換桌作業,請重新點選$", "not-empty"},
                 {"^W本桌已併桌,無法執行換桌作業,請重新點選$", "merged"},
                 {"^Y確定換桌至.+\\?$", "question"},
                 {"^S換桌完成!$", "done"},
                 {"^W本桌(保留中|已結帳|用餐中)無法執行併桌作業,請重新選擇$", "state"},
                 {"^W本桌已撤桌無法執行(併|拆)桌作業,請重新選擇$", "gone"},
                 {"^W本桌已併桌,無法再執行(併|拆)桌作業,請重新選擇$", "merged"},
                 {"^W本桌已選入,不必重覆選取$", "picked"},
                 {"^W本桌(用餐中|待結帳),無法取消拆桌作業,請重新選擇$", "state"},
                 {"^W還原拆桌請點選主桌,請重新選擇$", "not-mother"},
                 {"^Y確定執行還原拆桌處理\\?$", "question"},
                 {"^W桌位.+(用餐中|待結帳|已結帳)無法取消拆桌!$", "state"},
                 {"^S桌位併桌已取消完成!$", "done"},
                 {"^W放棄拆桌作業$", "abandoned"},
                 {"^W.+拆桌作業完成!$", "done"}})
            made.emplace_back(QRegularExpression(pattern), cause);
        return made;
    }();
    return all;
}

/// One terminal of the restaurant: a host of its own with a connection of its own to the server.
struct Terminal {
    QString name;
    RestaurantHost host;
    OtherTerminal link;
    QString backend; ///< the server's process of its connection
    int serial = 0;
    bool ordering = false; ///< its ordering screen is open
};

/// Four terminals at the same few tables, each touching the table map and its ordering pads at random,
/// and between the touches of one the others at theirs; the server now and then cuts one of them off.
class TouchTerminals : public Restaurant {
protected:
    void SetUp() override {
        if (!serverMode())
            return;
        admin_ = otherTerminal();
        admin_.connection->execute("CREATE TABLE st_orderlines (tradeno VARCHAR(12) NOT NULL DEFAULT '', "
                                   "lineid VARCHAR(20) NOT NULL DEFAULT '', amount NUMERIC(14,4) NOT NULL "
                                   "DEFAULT 0, settled NUMERIC(1,0) NOT NULL DEFAULT 0)");
        for (int i = 1; i <= 4; ++i) {
            auto& terminal = *terminals_.emplace_back(std::make_unique<Terminal>());
            terminal.name = QString("T%1").arg(i);
            dress(terminal);
            connect(terminal);
        }
    }

    const Tables& t() const { return serverTables(); }

    void dress(Terminal& terminal) {
        RestaurantHost& h = terminal.host;
        h.settings = host.settings;
        h.settings.setmark('8', 369, 1, "1"); // the salesperson is the user's own
        h.looks = host.looks;
        h.globals = host.globals;
        h.globals.runId = "RUN" + terminal.name;
        h.order.header.set(orderHeader().taxrate, 5);
        h.addPad(pads::menus, "mbtn", 6);
        h.addPad(pads::kinds, "kbtn", 6);
        h.addPad(pads::goods, "gbtn", 6);
        h.pad(pads::menus).key(1).visible = true;
        h.pad(pads::menus).key(1).menuNo = "A1";
        h.psqlquery = true;
        h.onBox = [this, &terminal](const QString& text) { told(terminal, text); };
        h.onOrdering = [this, &terminal](const QString& tableNo) { orderingScreen(terminal, tableNo); };
        h.onSplit = [this, &terminal](RowSet& pieces) { return splitEditor(terminal, pieces); };
    }

    void connect(Terminal& terminal) {
        terminal.host.sources = {&store, nullptr};
        terminal.link = otherTerminal();
        terminal.host.sources.server = terminal.link.server.get();
        terminal.backend =
            terminal.link.connection->select("SELECT pg_backend_pid()").rows.front()[0]->toString();
    }

    /// The server ends the terminal's connection.
    void cut(Terminal& terminal) {
        ++did_["cut by the server"];
        admin_.connection->select("SELECT pg_terminate_backend(" + terminal.backend + ", 5000)");
    }

    /// A terminal that was told it lost the server starts its connection again.
    void reconnectIfCut(Terminal& terminal) {
        if (!cutOff_.erase(&terminal))
            return;
        terminal.link = {};
        connect(terminal);
    }

    /// Counts what a box says, by cause; a message that the rules do not give fails.
    void told(Terminal& terminal, const QString& text) {
        for (const auto& [pattern, cause] : causes()) {
            if (!pattern.match(text).hasMatch())
                continue;
            if (cause == "question") {
                interlude(terminal);
            } else if (cause != "done") {
                ++refused_[cause];
                ++causesSeen_;
            }
            if (cause == "cut")
                cutOff_.insert(&terminal); // told: it connects again before its next touch
            return;
        }
        ADD_FAILURE() << qPrintable(terminal.name)
                      << " was told what the rules do not give: " << qPrintable(text);
    }

    /// While one terminal waits on a box or a window, the others go on.
    void interlude(Terminal& waiting) {
        if (depth_ > 0 || !dice_.percent(60))
            return;
        ++depth_;
        for (int turns = dice_.between(1, 3); turns > 0; --turns) {
            Terminal& other = *terminals_[dice_.between(0, 3)];
            if (&other != &waiting && !other.ordering)
                turn(other);
        }
        if (dice_.percent(8)) {
            Terminal& victim = *terminals_[dice_.between(0, 3)];
            if (!victim.ordering)
                cut(victim);
        }
        --depth_;
    }

    /// The host program's ordering screen: a few goods pressed on its pads, then stored with the open
    /// order of the table as one unit, and the table's state and amount with them.
    void orderingScreen(Terminal& terminal, const QString& tableNo) {
        RestaurantHost& h = terminal.host;
        terminal.ordering = true;
        h.order = Order();
        h.order.header.set(orderHeader().taxrate, 5);
        const OrderLines& l = orderLines();
        EXPECT_TRUE(selectMenu(h, 1));
        EXPECT_TRUE(selectKind(h, 2));
        for (int presses = dice_.between(1, 3); presses > 0; --presses)
            EXPECT_TRUE(pressGoods(h, dice_.between(1, 5))) << "a goods that the pad did not order";
        interlude(terminal);
        std::vector<std::pair<QString, Decimal>> ordered;
        for (const Record& line : h.order.lines)
            ordered.emplace_back(QString("%1-%2").arg(terminal.name).arg(++terminal.serial),
                                 (line[l.tradeqty] * line[l.saleprice]).rounded(0));
        const bool cutMidway = dice_.percent(5);
        const Tables& s = t();
        try {
            RowSource& source = h.source().rows;
            Transaction unit(source);
            // An order at a member of a merge is the main table's.
            const DiningTables& d = s.tstable;
            const auto at = source.first(from(d).where(d.tableno == tableNo));
            const QString desk = at && (*at)[d.tablebind] == 1 && !(*at)[d.btableno].trimmed().isEmpty()
                                     ? (*at)[d.btableno].trimmed()
                                     : tableNo;
            const auto open = source.first(from(s.toutp).where(s.toutp.deskno == desk));
            const QString trade = open ? (*open)[s.toutp.tradeno].trimmed()
                                       : QString("%1-%2").arg(terminal.name).arg(++terminal.serial);
            if (!open) {
                Record row(s.toutp);
                row.set(s.toutp.tradeno, trade).set(s.toutp.deskno, desk);
                source.insert(row);
            }
            Decimal sum;
            for (const auto& [id, amount] : ordered) {
                Record row(storedLines());
                row.set(storedLines().tradeno, trade).set(storedLines().lineid, id);
                row.set(storedLines().amount, amount);
                source.insert(row);
                sum = sum + amount;
            }
            if (cutMidway)
                cut(terminal);
            const auto table = source.first(from(d).where(d.tableno == desk));
            Record values(d);
            values.set(d.nowcond, "用餐中").set(d.inpeople, 2);
            values.set(d.intime, table && !(*table)[d.intime].trimmed().isEmpty() ? (*table)[d.intime]
                                                                                  : QString("12:30"));
            values.set(d.tamount, (table ? (*table)[d.tamount] : Decimal()) + sum);
            source.updateAll(d, d.tableno == desk, values, {d.nowcond, d.inpeople, d.intime, d.tamount});
            unit.commit();
            for (const auto& [id, amount] : ordered)
                stored_[id] = amount;
            ++did_["ordered"];
        } catch (const SourceFailure&) {
            for (const auto& [id, amount] : ordered)
                notStored_.insert(id);
            ++refused_["cut"];
            ++causesSeen_;
            // The screen says so; the program connects again before the screen closes.
            cutOff_.insert(&terminal);
            reconnectIfCut(terminal);
        }
        terminal.ordering = false;
    }

    /// The host program's split editor: the mother's piece and one or two new ones beside it.
    bool splitEditor(Terminal& terminal, RowSet& pieces) {
        interlude(terminal);
        if (dice_.percent(10))
            return false;
        const DiningTables& d = t().tstable;
        const TableButton& mother = terminal.host.tableButtons.at(splitting_);
        for (int piece = 0; piece <= dice_.between(1, 2); ++piece) {
            Record& row = pieces.append();
            row.set(d.tableno, piece == 0 ? mother.pnowtableno : QString("P%1").arg(++pieceSerial_));
            row.set(d.tbtop, mother.top).set(d.tbleft, mother.left + piece * 40);
            row.set(d.tbwidth, 40).set(d.tbHeight, mother.height).set(d.tbpamt, 2);
        }
        return true;
    }

    /// The map of an area as its timer draws it.
    bool drawMap(Terminal& terminal, const QString& area) {
        RestaurantHost& h = terminal.host;
        h.pnowareano = area;
        h.tableButtons.clear();
        const DiningTables& d = t().tstable;
        try {
            for (const Record& row : h.source().rows.select(from(d).where(d.areano == area)))
                h.tableButtons[int(row[d.pkno].toInt())] = buttonOf(h, d, row);
        } catch (const SourceFailure&) {
            told(terminal, say::noChannel);
            return false;
        }
        return !h.tableButtons.empty();
    }

    std::optional<Record> rowOf(Terminal& terminal, int pkno) {
        const DiningTables& d = t().tstable;
        try {
            return terminal.host.source().rows.first(
                from(d).where(d.areano == terminal.host.pnowareano && d.pkno == pkno));
        } catch (const SourceFailure&) {
            told(terminal, say::noChannel);
            return {};
        }
    }

    int anyTable(Terminal& terminal) {
        auto at = terminal.host.tableButtons.begin();
        std::advance(at, dice_.between(0, int(terminal.host.tableButtons.size()) - 1));
        return at->first;
    }

    /// Runs a command's writes of the host program as one unit; a server that fails it is said.
    bool hostUnit(Terminal& terminal, const std::function<void()>& work) {
        return tablemap::atomically(terminal.host, work);
    }

    /// One command of a terminal, touch by touch; fails where the terminal was neither done nor told why.
    void turn(Terminal& terminal) {
        reconnectIfCut(terminal);
        RestaurantHost& h = terminal.host;
        if (!drawMap(terminal, dice_.percent(70) ? "A" : "B"))
            return;
        h.pcmdtype = 0;
        h.ppklist.clear();
        h.paddtableno.clear();
        h.poldpkno = 0;
        const int causesBefore = causesSeen_;
        const int opened = int(h.opened.size());
        const int messages = int(h.messages.size());
        const auto said = [&](const QString& text) { return h.messages.mid(messages).contains(text); };
        const DiningTables& d = t().tstable;
        QString what;
        bool done = false;
        switch (dice_.between(0, 9)) {
        case 0:
        case 1:
        case 2: {
            what = "order";
            touchTable(h, anyTable(terminal));
            done = int(h.opened.size()) > opened;
            break;
        }
        case 3:
        case 4: {
            what = "change";
            h.pcmdtype = 3;
            touchTable(h, anyTable(terminal));
            if (h.poldpkno != 0) {
                interlude(terminal);
                h.pcmdtype = 3;
                touchTable(h, anyTable(terminal));
            }
            done = said("S換桌完成!");
            if (done)
                ++did_["changed"];
            break;
        }
        case 5: {
            what = "merge";
            h.pcmdtype = 5;
            touchTable(h, anyTable(terminal));
            for (int members = dice_.between(1, 2); members > 0 && !h.paddtableno.isEmpty(); --members)
                touchTable(h, anyTable(terminal));
            // The host carries the merge out from what the touches gathered, each table as it is now.
            const QString main = h.paddtableno.trimmed();
            const QStringList picked = h.ppklist.split(',', Qt::SkipEmptyParts);
            if (main.isEmpty() || picked.isEmpty()) {
                done = causesSeen_ == causesBefore && !main.isEmpty(); // a main table alone merges nothing
                break;
            }
            interlude(terminal);
            done = hostUnit(terminal, [&] {
                Record bound(d);
                bound.set(d.tablebind, 1).set(d.btableno, main);
                h.source().rows.updateAll(d, d.tableno == main && d.tablebind == 0, bound,
                                          {d.tablebind, d.btableno});
                for (const QString& pkno : picked)
                    h.source().rows.updateAll(d,
                                              d.areano == h.pnowareano && d.pkno == pkno.toInt() &&
                                                  d.tablebind == 0 && d.nowcond == QString(),
                                              bound, {d.tablebind, d.btableno});
            });
            if (done)
                ++did_["merged"];
            break;
        }
        case 6: {
            what = "split";
            h.pcmdtype = 4;
            splitting_ = anyTable(terminal);
            touchTable(h, splitting_);
            if (said("W還原拆桌請點選主桌,請重新選擇")) {
                // The command stays on split: the next touch is on the mother, as the map shows it.
                const int mother = h.tableButtons.at(splitting_).ppkno;
                const auto row = rowOf(terminal, mother);
                if (row && h.tableButtons.contains(int((*row)[d.mpkno].toInt()))) {
                    splitting_ = int((*row)[d.mpkno].toInt());
                    touchTable(h, splitting_);
                }
            }
            done = said("S桌位併桌已取消完成!") ||
                   std::any_of(h.messages.begin() + messages, h.messages.end(),
                               [](const QString& m) { return m.endsWith("拆桌作業完成!"); });
            if (said("S桌位併桌已取消完成!"))
                ++did_["split cancelled"];
            else if (done)
                ++did_["split"];
            break;
        }
        case 7: {
            // The host takes the payment of a dining table.
            what = "pay";
            const int pkno = anyTable(terminal);
            const QString number = h.tableButtons.at(pkno).pnowtableno;
            interlude(terminal);
            bool dining = false;
            done = hostUnit(terminal, [&] {
                const auto row = h.source().rows.first(from(d).where(d.tableno == number));
                dining = row && (*row)[d.nowcond].trimmed() == "用餐中" && (*row)[d.opmark] == 0;
                if (!dining)
                    return;
                Record paid(d);
                paid.set(d.nowcond, "已結帳");
                h.source().rows.updateAll(d, d.tableno == number, paid, {d.nowcond});
            });
            if (done && dining)
                ++did_["paid"];
            done = true; // nothing to pay is no refusal
            break;
        }
        default: {
            // Clearing the paid tables that the touches gathered, and ending their merges.
            what = "clear";
            h.pcmdtype = 1;
            for (int picks = dice_.between(1, 2); picks > 0; --picks)
                touchTable(h, anyTable(terminal));
            const QStringList picked = h.ppklist.split(',', Qt::SkipEmptyParts);
            interlude(terminal);
            int cleared = 0;
            done = hostUnit(terminal, [&] {
                cleared = 0;
                const Tables& s = t();
                for (const QString& pkno : picked) {
                    const auto row = h.source().rows.first(
                        from(d).where(d.areano == h.pnowareano && d.pkno == pkno.toInt()));
                    if (!row)
                        continue;
                    const QString state = (*row)[d.nowcond].trimmed();
                    if (state != "已結帳" && !state.isEmpty())
                        continue;
                    const QString number = (*row)[d.tableno].trimmed();
                    for (const Record& open :
                         h.source().rows.select(from(s.toutp).where(s.toutp.deskno == number))) {
                        Record settled(storedLines());
                        settled.set(storedLines().settled, 1);
                        h.source().rows.updateAll(storedLines(),
                                                  storedLines().tradeno == open[s.toutp.tradeno], settled,
                                                  {storedLines().settled});
                    }
                    h.source().rows.removeAll(s.toutp, s.toutp.deskno == number);
                    // Clearing the main table of a merge ends the merge.
                    h.source().rows.updateAll(
                        d, d.tableno == number || (d.tablebind == 1 && d.btableno == number), Record(d),
                        {d.nowcond, d.intime, d.inpeople, d.tamount, d.prncond, d.tablebind, d.btableno});
                    ++cleared;
                }
            });
            if (done)
                did_["cleared"] += cleared;
            break;
        }
        }
        if (!done && causesSeen_ == causesBefore)
            ADD_FAILURE() << qPrintable(terminal.name) << " was refused a " << qPrintable(what)
                          << " without a cause: " << qPrintable(h.messages.mid(messages).join(" | "));
        h.pcmdtype = 0;
        if (depth_ == 0)
            expectNothingLost();
    }

    /// Every line that a terminal was told is stored is there once, none that it was told is not; each
    /// table's amount is that of the lines of its open orders; every open order is at a table.
    void expectNothingLost() {
        RowSource& source = admin_.rows();
        const Tables& s = t();
        const StoredLines& l = storedLines();
        std::map<QString, Decimal> found;
        std::map<QString, Decimal> openAmount; // by order
        for (const Record& line : source.select(from(l))) {
            const QString id = line[l.lineid].trimmed();
            EXPECT_TRUE(found.emplace(id, line[l.amount]).second)
                << "a line stored twice: " << qPrintable(id);
            EXPECT_FALSE(notStored_.contains(id)) << "half stored: " << qPrintable(id);
            if (line[l.settled] == 0)
                openAmount[line[l.tradeno].trimmed()] =
                    openAmount[line[l.tradeno].trimmed()] + line[l.amount];
        }
        for (const auto& [id, amount] : stored_) {
            const auto at = found.find(id);
            EXPECT_TRUE(at != found.end() && at->second == amount) << "lost: a line " << qPrintable(id);
        }
        std::map<QString, Decimal> tableAmount;
        std::set<QString> tables;
        for (const Record& row : source.select(from(s.tstable)))
            tables.insert(row[s.tstable.tableno].trimmed());
        for (const Record& open : source.select(from(s.toutp))) {
            const QString desk = open[s.toutp.deskno].trimmed();
            EXPECT_TRUE(tables.contains(desk)) << "an order at no table: " << qPrintable(desk);
            tableAmount[desk] = tableAmount[desk] + openAmount[open[s.toutp.tradeno].trimmed()];
            openAmount.erase(open[s.toutp.tradeno].trimmed());
        }
        for (const auto& [trade, amount] : openAmount)
            EXPECT_TRUE(amount.isZero()) << "lines of no open order: " << qPrintable(trade);
        for (const Record& row : source.select(from(s.tstable))) {
            const QString number = row[s.tstable.tableno].trimmed();
            // A member of a merge shows the state of its main table, whose orders are the group's.
            if (row[s.tstable.tablebind] == 1 && row[s.tstable.btableno].trimmed() != number) {
                EXPECT_TRUE(tableAmount[number].isZero())
                    << "an order at a member of a merge: " << qPrintable(number);
                continue;
            }
            EXPECT_EQ(row[s.tstable.tamount], tableAmount[number])
                << "the amount of table " << qPrintable(number) << " disagrees with its lines";
        }
    }

    OtherTerminal admin_;
    std::vector<std::unique_ptr<Terminal>> terminals_;
    std::set<Terminal*> cutOff_;
    sample::Dice dice_{32};
    int depth_ = 0;
    int splitting_ = 0;
    int pieceSerial_ = 0;
    int causesSeen_ = 0;
    std::map<QString, Decimal> stored_;
    std::set<QString> notStored_;
    std::map<QString, int> did_, refused_;
};

TEST_F(TouchTerminals, FourAtTheSameTablesLoseNoLineAndAreRefusedOnlyWithACause) {
    if (terminals_.empty())
        return;
    for (int step = 0; step < pdvex::test::rounds(60) && !HasFailure(); ++step) {
        Terminal& terminal = *terminals_[dice_.between(0, 3)];
        turn(terminal);
        if (dice_.percent(3))
            cut(*terminals_[dice_.between(0, 3)]);
    }
    expectNothingLost();
    EXPECT_GT(did_["ordered"], 0);
    QStringList done, refused;
    for (const auto& [what, count] : did_)
        done << QString("%1 %2").arg(count).arg(what);
    for (const auto& [cause, count] : refused_)
        refused << QString("%1 %2").arg(cause).arg(count);
    std::printf("told: %s, %d lines; refused for %s\n", qPrintable(done.join(", ")), int(stored_.size()),
                qPrintable(refused.join(", ")));
}

} // namespace
} // namespace pdvex::touch::test
