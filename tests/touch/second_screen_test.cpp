/*
 * Presses goods keys in a restaurant and checks what reaches the customer's second screen through
 * its summary and detail tables. The fixture selects a menu first, and each test then decides
 * which tables exist before it presses. Neither a missing table nor a refused press may disturb
 * the sale.
 */
#include "platform/dbf/dbf.h"
#include "support/touch/restaurant.h"
#include "touch/pads/ordering.h"
#include "touch/pads/pads.h"

namespace pdvex::touch::test {
namespace {

using testing::ElementsAre;

/// The customer's second screen, fed through its two tables in the host's folder.
struct SecondScreen : Restaurant {
    // The check is an EXPECT because the ASSERT macros return from the function, which a
    // constructor does not allow.
    SecondScreen() {
        host.settings.setmark('3', 91, 1, "2");
        host.settings.setmark('8', 390, 1, "1");
        Pad& menus = host.pad(pads::menus);
        menus.key(1).visible = true;
        menus.key(1).menuNo = "A1";
        EXPECT_TRUE(selectMenu(host, 1));
    }

    /// The detail table, which the second screen's side makes.
    void makeDetailTable() {
        const Fields fields{Text("goodname2", 40), Text("okind", 6),          Text("gnote2", 20),
                            Text("rem", 100),      Number("tradeqty", 13, 3), Number("saleprice", 14, 4),
                            Number("prtmark", 1),  Number("pkno", 5),         Number("bpkno", 5),
                            Number("delmark", 1)};
        writeDbf(site.path("scr2_datai.dbf"), RowSet(fields));
    }

    // Gives name, price, serial and delmark of each row. Rows marked deleted are listed too, so a
    // test can see the mark.
    QStringList details() {
        QStringList all;
        for (const Record& row : secondScreenRows(site.folder()))
            all << QString("%1|%2|%3|%4")
                       .arg(row.value(Text("goodname2", 40)).text(),
                            plain(row.value(Number("saleprice", 14, 4)).number()),
                            plain(row.value(Number("pkno", 5)).number()),
                            plain(row.value(Number("delmark", 1)).number()));
        return all;
    }
};

TEST_F(SecondScreen, MissingTablesNeverEndAPressAndTheStartMakesTheSummary) {
    ASSERT_TRUE(pressGoods(host, 3));
    EXPECT_THAT(lines(), ElementsAre("炸醬麵|1|80"));
    startSecondScreen(host);
    EXPECT_EQ(host.secondScreenStarts, 1);
    startSecondScreen(host);
    EXPECT_EQ(host.secondScreenStarts, 1) << "a running program is not started twice";
    ASSERT_TRUE(pressGoods(host, 3));
    const Record summary = secondScreenSummary(site.folder())[0];
    // The two text lines describe the last press, while count and amount cover the whole sale: 2
    // at 80 make 160, including the press made before the table existed.
    EXPECT_EQ(summary.value(Text("scr_line1", 100)).text(), "炸醬麵");
    EXPECT_EQ(summary.value(Text("scr_line2", 100)).text(), "1 X 80=80");
    EXPECT_EQ(summary.value(Integer("ItemCount")).number(), 2);
    EXPECT_EQ(summary.value(Number("Tamount", 14, 4)).number(), 160);
}

TEST_F(SecondScreen, DetailRowsFollowThePressAndARefusedPressMarksItsRowDeleted) {
    makeDetailTable();
    ASSERT_TRUE(pressGoods(host, 3));
    Record rule(localTables().promotion3);
    rule.set(localTables().promotion3.tsmno, "A1").set(localTables().promotion3.gpkno, 3);
    store.insert(rule); // a sale window long gone
    host.settings.setmark('8', 362, 1, "1");
    // Refused goods still give true. The row of serial 2 stays in the table with delmark 1, while
    // the sale keeps only its first line.
    ASSERT_TRUE(pressGoods(host, 3));
    EXPECT_THAT(host.messages, ElementsAre("S 此商品為限時銷售"));
    EXPECT_THAT(details(), ElementsAre("炸醬麵|80|1|0", "炸醬麵|80|2|1"));
    EXPECT_THAT(lines(), ElementsAre("炸醬麵|1|80"));
}

} // namespace
} // namespace pdvex::touch::test
