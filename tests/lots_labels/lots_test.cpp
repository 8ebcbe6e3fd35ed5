/*
 * Checks that lot stock can be rebuilt from the documents that moved it, and that the lot ledger
 * and the stock report show the same movements. The tests write receipts, issues or whole DBF
 * tables, start the recompute or a report from the menu, and compare stored rows or printed lines.
 * Lots writes its movements to the store, and LinkedLots adds a folder of sales tables on top of
 * it. Settings are made through setmark, mostly before a window opens, and several tests change
 * one midway to show its effect on the next run.
 */
#include "core/session.h"
#include "lots_labels/rules/lot_recompute.h"
#include "outsourcing/workshop.h"
#include "platform/dbf/dbf.h"

#include <QDir>

#include <future>
#include <thread>

namespace pdvex::test {
namespace {

using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::UnorderedElementsAre;

// The message has to match the box that appears, so a run that is expected to fail passes its
// error text here.
void recompute(Driver& user, const QString& message = "更新完成") {
    user.click("重新計算庫存");
    user.answer(message);
}

TEST_F(Workshop, TheRecomputeBringsLotStockBackToWhatTheDocumentsMoved) {
    setmark(1, "1", '6');
    givenNotice();
    givenReceipt("R1", "BLANK", 30, "L-A");
    givenReceipt("R2", "BLANK", 12.5_d, "L-B");
    givenIssue("M1", "PIN", 4); // saved while lots were off
    expectBalanced();
    const Record drifted = *store().find(bgoods.lotno, "L-A");
    // Two kinds of drift: L-A has a wrong quantity, and GONE has stock that no document accounts
    // for. The recompute must bring 29 back to 30 but leave the price of 8 alone, and set GONE to
    // 0 without deleting its row.
    store().update(drifted, Record(drifted).set(bgoods.quantity, 29).set(bgoods.inprice, 8));
    given({{bgoods.lotno, "GONE"}, {bgoods.goodno, "PIN"}, {bgoods.quantity, 5}});
    // Makes sure the stock is really out of balance first; otherwise a recompute that does nothing
    // could pass.
    ASSERT_THAT(wrongBalances(store(), savedWithoutLots), testing::Not(IsEmpty()));

    menu("批號庫存檢核處理");
    screenshot("chklqty");
    recompute(*this);
    // The issue of 4 PIN names no lot, so it lands on a new row with an empty lot number at -4.
    EXPECT_THAT(stored({bgoods.lotno, bgoods.goodno, bgoods.stno, bgoods.quantity, bgoods.inprice}),
                ElementsAre("L-A|BLANK|RAW|30|8", "L-B|BLANK|RAW|12.5|0", "GONE|PIN||0|0", "|PIN|RAW|-4|0"));
    // From here on a balance check must expect the issue's lines in the stock too, so the list of
    // exceptions is emptied.
    savedWithoutLots = {}; // the recompute counts every line
    click("Command2");
}

TEST_F(Workshop, AnIssueSavedAfterLotsAreSwitchedOffMovesNoLotStock) {
    setmark(1, "1", '6');
    givenNotice();
    givenReceipt("R1", "BLANK", 30, "L-A");
    menu("託工領料管理系統");
    // The parameter window is opened over the issue window, which keeps its lot column although
    // the setting has changed. Saving must follow the new setting, not the look of the window.
    menu("精靈參數設定");
    click("不使用");
    press(Qt::ALT | Qt::Key_S);
    answer("進階參數更新完成,請關閉本系統,重新進入");

    EXPECT_TRUE(isShown("代批號")); // as the screen opened
    click("新增");
    fill("tradeno", "N1");
    click("fetch");
    fillCell(0, "批號", "L-A\n");
    fillCell(1, "批號", "NONE\n"); // not checked either
    screenshot("outmop-lots-off");
    click("存檔");
    answer("存檔完成,是否繼續", "No");
    // The number is noted for the balance check, since this issue's lines deliberately have no
    // counterpart in the lot stock.
    savedWithoutLots.issues << text("mopno");
    // The lines keep the lot numbers that were typed, even the unknown one, while L-A stays at 30
    // instead of dropping to 10.
    EXPECT_THAT(stored({outmopi.lotno, outmopi.mopqty}), ElementsAre("L-A|20", "NONE|10"));
    EXPECT_THAT(stored({bgoods.lotno, bgoods.quantity}), ElementsAre("L-A|30"));
}

class Lots : public Story {
protected:
    void SetUp() override {
        Story::SetUp();
        setmark(1, "1", '6');
        given(
            {{goods.goodno, "GEAR"}, {goods.goodname, "傳動齒輪"}, {goods.unit, "個"}, {goods.supno, "S1"}});
        given({{goods.goodno, "PIN"}, {goods.goodname, "定位銷"}, {goods.unit, "支"}});
        given({{sup.supno, "S1"}, {sup.supname, "永興精密工業股份有限公司"}});
        given({{ctm.ctmno, "C1"}, {ctm.ctmname, "大同機械"}});
        for (const char* room : {"A", "B"})
            given({{stock.stno, room}, {stock.stname, "成品倉"}});
    }

    /// A receipt's line, or an issue's when the quantity is below 0.
    void move(const QString& lot, const QString& room, const Decimal& quantity, QDate date,
              const QString& notice = "N1") {
        // The sign picks the table and the quantity is stored without it: -3 becomes an issue line
        // with mopqty 3. Zero counts as a receipt. The cast gives both branches the common base
        // type, and columns that both tables share are then looked up by name.
        const Table& table = quantity < 0 ? static_cast<const Table&>(outmopi) : outinpp;
        given({{table.field("goodno"), "GEAR"},
               {table.field("lotno"), lot},
               {table.field("stno"), room},
               {quantity < 0 ? outmopi.mopqty : outinpp.inpqty, quantity.abs()},
               {table.field("datadate"), date},
               {table.field("tradeno"), notice},
               {table.field("supno"), "S1"}});
    }

    // The goods code is left out, so lots of different goods would look alike here.
    QStringList lotStock() { return stored({bgoods.lotno, bgoods.stno, bgoods.quantity}); }

    // Neighbouring days on either side of a month's start, which decides between opening stock and
    // listed movement in the ledger.
    const QDate december{2023, 12, 31}, january{2024, 1, 1};
};

TEST_F(Lots, TheRecomputeAddsWithFourDecimalsAndWritesAllOrNothing) {
    // The sum 0.0008 is rounded to 0.001 when it is stored. Rounding each line to three decimals
    // first would give 0.
    move("L1", "A", 0.0004_d, january);
    move("L1", "A", 0.0004_d, january);
    // 3 - 3 leaves nothing, and a lot without a stock row gets none for a zero balance.
    move("EVEN", "A", 3, january);
    move("EVEN", "A", -3, january);
    // Two stock rows for the same lot, goods and room: the first must take the whole balance and
    // the second 0, or the stock would be counted twice.
    for (int twin = 0; twin < 2; ++twin)
        given({{bgoods.lotno, "L1"}, {bgoods.goodno, "GEAR"}, {bgoods.stno, "A"}, {bgoods.quantity, 9}});
    move("HUGE", "B", 999'999'999, january);
    // 999,999,999 + 1 needs ten digits and no longer fits the field. The failure must undo the
    // whole run, so the twins still show 9 until the HUGE lines are removed.
    move("HUGE", "B", 1, january);

    menu("批號庫存檢核處理");
    recompute(*this, "數值 1000000000 超過欄位的寬度");
    EXPECT_THAT(lotStock(), ElementsAre("L1|A|9", "L1|A|9"));
    store().removeAll(outinpp, outinpp.lotno == "HUGE");
    recompute(*this);
    EXPECT_THAT(lotStock(), ElementsAre("L1|A|0.001", "L1|A|0"));
}

TEST_F(Lots, ALineSavedWhileTheRecomputeWaitsForItsTurnIsCounted) {
    // Declared before the thread so that it outlives it: the jthread is destroyed first and joins
    // while the promise still exists.
    std::promise<void> begun;
    std::jthread other([&] {
        // A second store on the same data plays the other user, with its own transaction.
        Store elsewhere(site.location({"pd", "st"}));
        Transaction saving(elsewhere);
        elsewhere.insert(Record(outinpp).set(outinpp.lotno, "LATE").set(outinpp.inpqty, 6));
        // Signals when the line is inserted but not committed, so the recompute is sure to start
        // while the other transaction is open.
        begun.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        saving.commit();
    });
    begun.get_future().wait();
    store().onWait({});
    // The recompute must read the documents after its own turn to write has come. Reading them
    // first and then waiting would miss LATE and its quantity of 6.
    recomputeLotStock(store(), {}, [](const Lot&) {});
    EXPECT_THAT(lotStock(), ElementsAre("LATE||6"));
}

TEST_F(Lots, TheLedgerOpensEachLotAndListsItsMovements) {
    // Lot L1 opens with 100 - 30 = 70 in room A and 5 in room B, together 75. January adds 8 and
    // takes 20, which leaves 63; the line of 1 February lies after the period. Printed years count
    // from 1911, so 2023 appears as 112.
    move("L1", "B", 5, december);
    move("L1", "A", 100, december.addDays(-40));
    move("L1", "A", -30, december);
    move("L1", "A", -20, {2024, 1, 31}, "N3");
    move("L1", "B", 8, january, "N2");
    move("L1", "A", 1, {2024, 2, 1});
    move("L2", "A", 4, december);
    move("L2", "A", -4, december);

    menu("批號進出狀況明細");
    screenshot("plgio");
    EXPECT_THAT(printOut(*this, bench(), "rplgio").details,
                ElementsAre("112.12.31|上期庫存|A|70.00|70.00", "112.12.31|上期庫存|B|5.00|75.00",
                            "113.01.01|託工進貨|N2|B|永興精密工業股份|8.00|83.00",
                            "113.01.31|託工領料|N3|A|永興精密工業股份|20.00|63.00"));
    fill("stno", "B");
    // One opening line and one receipt remain for room B.
    EXPECT_EQ(printOut(*this, bench()).details.size(), 2);

    // L2 never was in room B, so there is no data at all. Over both rooms its 4 - 4 cancels out
    // before the period, which still prints a page, but one without lines.
    fill("lotno", "L2");
    click("prtbtn");
    answer("無此資料");
    fill("stno", "");
    const Printout cancelledOut = printOut(*this, bench());
    EXPECT_EQ(cancelledOut.pages.size(), 1);
    EXPECT_THAT(cancelledOut.details, IsEmpty());

    // With both goods codes empty the ledger refuses to run.
    fill("bgoodno", "");
    fill("egoodno", "");
    click("prtbtn");
    answer("請輸入貨品代號");
}

TEST_F(Lots, TheStockReportHasThreeOrdersAndCanLeaveOutZeros) {
    // HUB has no goods record and appears in none of the reports. The other three rows differ in
    // goods, lot and room so that each order gives a different sequence.
    for (const auto& [code, lot, room, quantity] : {std::tuple("PIN", "L1", "A", -2),
                                                    {"GEAR", "L2", "A", 0},
                                                    {"GEAR", "L1", "B", 7},
                                                    {"HUB", "L1", "A", 1}})
        given({{bgoods.goodno, code}, {bgoods.lotno, lot}, {bgoods.stno, room}, {bgoods.quantity, quantity}});

    menu("批號分倉庫存報表");
    screenshot("plgqty");
    EXPECT_THAT(printOut(*this, bench(), "rplgqty").details,
                ElementsAre("L1|B|7.00|個", "L2|A|0.00|個", "L1|A|-2.00|支"));
    const QString gear1 = "L1|B|GEAR|傳動齒輪|S1|7.00|個", gear2 = "L2|A|GEAR|傳動齒輪|S1|0.00|個",
                  pin = "L1|A|PIN|定位銷|-2.00|支";
    click("依批號");
    EXPECT_THAT(printOut(*this, bench(), "rplgqty2").details, ElementsAre(gear1, pin, gear2));
    click("依庫別+貨品代號");
    EXPECT_THAT(printOut(*this, bench()).details, ElementsAre(gear2, pin, gear1));
    // Leaves out the zero row but keeps the negative one. The chosen order stays in force for the
    // next reports.
    click("否");
    EXPECT_THAT(printOut(*this, bench()).details, ElementsAre(pin, gear1));
    // PIN has no supplier and therefore drops out.
    fill("bsupno", "S1");
    EXPECT_THAT(printOut(*this, bench()).details, ElementsAre(gear1));
}

/// Every table of the purchase-and-sales program has three lines of one unit of GEAR, in a lot that is named
/// after it, in room A on 2 January. The first has a header in room B of 3 January, and the second one that
/// is kept out of stock. The third has none, and is marked as going out.
class LinkedLots : public Lots {
protected:
    // The sales folder and the marks must be in place before a test opens a window. Headers and
    // lines differ in room and date on purpose: a result in room B or of 3 January shows that the
    // header's value was used.
    void SetUp() override {
        Lots::SetUp();
        setmark(1, "sales", '4');
        setmark(290, "1");
        QDir(site.folder()).mkdir("sales");
        for (const char* table :
             {"outp", "inp", "borrow", "retbor", "inpback", "outback", "smop", "instock", "cabinet"}) {
            RowSet rows = document(2, "B", january.addDays(2));
            // The mark that keeps a document out of stock; not every table's rule heeds it.
            rows[1].set(stmark, 1);
            writeDbf(site.path(QString("sales/%1.dbf").arg(table)), rows);
        }
        for (const char* table :
             {"opitem", "opitembl", "ipitem", "tritem", "britem", "retitem", "ibitem", "obitem", "sgitem",
              "smpitemp", "chitem", "insitem", "cabitem", "upitem", "cabitembl"}) {
            RowSet rows = document(3, "A", january.addDays(1));
            for (Record& row : rows)
                row.set(bgoods.lotno, table).set(bgoods.goodno, "GEAR").set(tradeqty, 1).set(returqty, 10);
            rows[2].set(ttype, "-").set(outmark, true);
            writeDbf(site.path(QString("sales/%1.dbf").arg(table)), rows);
        }
    }

    // Builds rows with the number and date columns of all the tables, so one shape serves for
    // headers and lines alike. Room istno is B throughout, which gives transfers a destination.
    RowSet document(int count, const QString& room, QDate date) const {
        const Fields numbers{Text("tradeno", 10), Text("smopno", 10), Text("itradeno", 10),
                             Text("cabino", 10)};
        const Fields dates{Date("tradedate"), Date("pretdate"), Date("chadate"), Date("datadate")};
        RowSet rows = RowSet({bgoods.goodno, bgoods.lotno, bgoods.stno, istno, ctm.ctmno, sup.supno, tradeqty,
                              returqty, ttype, outmark, stmark, Text("recpno", 10)})
                          .withFields(numbers)
                          .withFields(dates);
        for (int n = 1; n <= count; ++n) {
            Record& row = rows.append()
                              .set(bgoods.stno, room)
                              .set(istno, "B")
                              .set(ctm.ctmno, "C1")
                              .set(sup.supno, "S1");
            for (const Field& number : numbers)
                row.set(number, number.name().left(1) + QString::number(n));
            for (const Field& day : dates)
                row.set(day, date);
        }
        return rows;
    }

    const Text istno{"istno", 10}, ttype{"ttype", 1};
    const Number tradeqty{"tradeqty", 13, 3}, returqty{"returqty", 13, 3}, stmark{"stmark", 1};
    const Logical outmark{"outmark"};
};

TEST_F(LinkedLots, TheRecomputeCountsEverySourceByItsOwnRule) {
    menu("批號庫存檢核處理");
    recompute(*this);
    // Lines with a header take its room in ipitem, giving 2 in B and 1 without a room. retitem
    // adds up returqty, hence 20 and 10. tritem takes 3 from A and puts 3 into B, and chitem nets
    // 1 + 1 - 1.
    EXPECT_THAT(lotStock(),
                UnorderedElementsAre("opitem|B|-1", "opitembl|A|1", "ipitem|B|2", "ipitem||1", "tritem|A|-3",
                                     "tritem|B|3", "britem|B|-2", "britem||-1", "retitem|B|20", "retitem||10",
                                     "ibitem|B|-2", "ibitem||-1", "obitem|B|2", "obitem||1", "sgitem|A|3",
                                     "smpitemp|A|-3", "chitem|A|1", "insitem|A|3", "cabitem|B|-2",
                                     "upitem|A|3", "cabitembl|A|1"));
    // Now the line of the marked second header is left out: ipitem in B falls from 2 to 1, while
    // the line without a header still counts.
    setmark(350, "1", '2');
    recompute(*this);
    const QStringList before = lotStock();
    EXPECT_THAT(before, IsSupersetOf({"ipitem|B|1", "ipitem||1"}));

    // A missing source table must stop the run with the file's name and leave the stock as it was,
    // not count the table as empty.
    QFile::remove(site.path("sales/upitem.dbf"));
    click("重新計算庫存");
    EXPECT_THAT(box().toStdString(), HasSubstr("upitem.dbf"));
    answer(box());
    EXPECT_EQ(lotStock(), before);

    // With this mark off the sales tables no longer count, so the balances drawn from them go to
    // 0.
    setmark(290, "0");
    recompute(*this);
    EXPECT_EQ(store().count(bgoods, bgoods.quantity != 0), 0);
}

TEST_F(LinkedLots, TheLedgerNamesEachKindWithItsDateNumberAndParty) {
    menu("批號進出狀況明細");
    // Lot names equal table names, so filling in the lot limits the ledger to one source.
    const auto ledgerOf = [&](const char* lot) {
        fill("lotno", lot);
        return printOut(*this, bench()).details;
    };
    // The date is the line's own and the room the header's. For smpitemp below it is the other way
    // round: 3 January comes from the header and room A from the line.
    EXPECT_THAT(ledgerOf("opitem"), ElementsAre("113.01.02|銷貨|t1|B|大同機械|1.00|-1.00"));
    EXPECT_THAT(ledgerOf("ipitem")[0], "113.01.02|進貨|t1|B|永興精密工業股份|1.00|1.00");
    EXPECT_THAT(ledgerOf("chitem"),
                IsSupersetOf({"113.01.02|換入|t2|A|1.00|2.00", "113.01.02|換出|t3|A|1.00|1.00"}));
    EXPECT_THAT(ledgerOf("cabitem").last(), "113.01.02|寄售上櫃|c3|大同|1.00|-3.00");
    EXPECT_THAT(ledgerOf("smpitemp"),
                ElementsAre("113.01.03|領料|s1|A|1.00|-1.00", "113.01.03|領料|s2|A|1.00|-2.00"));
    EXPECT_THAT(ledgerOf("insitem"),
                ElementsAre("113.01.03|入庫|i1|A|1.00|1.00", "113.01.03|入庫|i2|A|1.00|2.00"));

    // A later start turns the same movements into opening stock. insitem opens with 3 although two
    // movements were listed above, so its line without a header counts here; smpitemp opens with
    // -2.
    fill("btradedate", "113.01.04");
    EXPECT_THAT(ledgerOf("smpitemp"), ElementsAre("113.01.03|上期庫存|A|-2.00|-2.00"));
    EXPECT_THAT(ledgerOf("insitem"), ElementsAre("113.01.03|上期庫存|A|3.00|3.00"));
}

} // namespace
} // namespace pdvex::test
