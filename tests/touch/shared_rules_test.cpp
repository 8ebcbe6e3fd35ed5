/*
 * Checks rules that work apart from any single key or tile: cutting pages, choosing a price,
 * reading a font text and totalling an order. Most cases call one function directly with small
 * values, and the totals are read from the host's fields.
 */
#include "support/touch/restaurant.h"

namespace pdvex::touch::test {
namespace {

using testing::ElementsAre;

using SharedRules = Restaurant;

TEST_F(SharedRules, PagesAreCutFromTheFirstRowsAndDoNotWrap) {
    const MenuGoods& g = localTables().tsmmg;
    const Query rice = from(g).where(g.tsmno == "A1" && g.kpkno == 2).orderBy({g.line_no});
    const auto names = [&](int page) {
        QStringList all;
        for (const Record& row : pageRows(local, rice, 6, page))
            all << row[g.goodname2];
        return all;
    };
    // A page size of 6 holds five goods, so 7 goods need 2 pages and 11 need 3. No goods give 0
    // pages, not 1.
    EXPECT_EQ(pageCount(7, 6), 2);
    EXPECT_EQ(pageCount(5, 6), 1);
    EXPECT_EQ(pageCount(11, 6), 3);
    EXPECT_EQ(pageCount(0, 6), 0);
    EXPECT_THAT(names(1), ElementsAre("滷肉飯", "雞腿飯", "排骨飯", "焢肉飯", "鱈魚飯"));
    EXPECT_THAT(names(2), ElementsAre("牛腩飯", "蝦仁飯"));
    EXPECT_THAT(names(3), ElementsAre());

    // Two pages, standing on the first: turning past either end stays where it is.
    Paging paging{2, 1};
    turn(paging, Turn::Back);
    EXPECT_EQ(paging.current, 1);
    turn(paging, Turn::Next);
    turn(paging, Turn::Next);
    EXPECT_EQ(paging.current, 2);
}

TEST_F(SharedRules, AKeyTakesTheMasterPriceUnlessItIsNoneOrZero) {
    // The master price of 120 replaces the 110 on the key; the next two keys keep their own price.
    EXPECT_EQ(keyPrice(local, "N001", 110), 120);
    EXPECT_EQ(keyPrice(local, "N003", 80), 80);
    EXPECT_EQ(keyPrice(local, "R001", 40), 40);
    if (!serverMode())
        return;
    EXPECT_EQ(keyPrice(host.source(), "N001", 110), 120);
    serverDown();
    // A lost server must throw here rather than quietly give the key's price.
    EXPECT_THROW(keyPrice(host.source(), "N001", 110), SourceFailure);
}

TEST_F(SharedRules, FontTextsNameAFontAndASize) {
    // A size counts only when a comma follows it, so "Arial,14" keeps 12. A blank name leaves the
    // size alone as well, even when the size is complete.
    const struct {
        const char *text, *name;
        int size;
    } cases[] = {
        {"Arial,14,", "Arial", 14}, {"Arial", "Default", 12},       {"Arial,", "Arial", 12},
        {" ,14,", "Default", 12},   {"標楷體,20,粗", "標楷體", 20}, {"Arial,14", "Arial", 12},
    };
    for (const auto& c : cases) {
        QString name = "Default";
        int size = 12;
        applyFontText(c.text, name, size);
        EXPECT_EQ(name, c.name) << c.text;
        EXPECT_EQ(size, c.size) << c.text;
    }
}

TEST_F(SharedRules, TotalsLeaveOutSubLinesServiceAndDiscountsFromTheQuantity) {
    const OrderLines& l = orderLines();
    const auto add = [&](const char* name, int quantity, int price, const char* kind = "") {
        host.order.lines.append()
            .set(l.goodname2, name)
            .set(l.tradeqty, quantity)
            .set(l.saleprice, price)
            .set(l.okind, kind);
    };
    add("牛肉麵", 2, 120);
    add("-紅茶", 1, 0, "附");
    add("服務費", 1, 24);
    add("折讓", 1, -20, "折");
    add("取消", 1, 0, "刪");
    host.fields.invoiceKind = "三聯";
    totalOrder(host, {{"折", "刪"}});
    // 2 x 120 + 24 - 20 = 244, and 5 % of that, 12.2, is rounded to 12. Only the two noodles count
    // in the quantity; the sub-line is left out though its kind is not in the list.
    EXPECT_EQ(host.fields.amount, 244);
    EXPECT_EQ(host.fields.discount, -20);
    EXPECT_EQ(host.fields.totalQuantity, 2);
    EXPECT_EQ(host.fields.tax, 12);
    EXPECT_EQ(host.fields.grandTotal, 256);

    host.fields.invoiceKind = "二聯";
    host.fields.tax = 7;
    // The false keeps the tax from being worked out again: 244 + 7 = 251.
    totalOrder(host, {{"折", "附"}, false});
    EXPECT_EQ(host.fields.tax, 7) << "a typed tax stays";
    EXPECT_EQ(host.fields.grandTotal, 251);
    EXPECT_EQ(host.fields.totalQuantity, 3) << "the cancelled line counts here";
}

} // namespace
} // namespace pdvex::touch::test
