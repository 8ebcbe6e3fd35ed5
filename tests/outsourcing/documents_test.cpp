/*
 * Checks the rules of the single outsourcing documents, each test on data of its own: how bills
 * are exploded, what is fetched from a notice, how costs and stock are posted, and how lines,
 * imports, rights and queries behave. Most tests put documents into the store through the fixture,
 * work a screen by its captions and keys, and compare the rows on the screen or in the store. Some
 * change the store while a screen is still being edited, to show what a save keeps of the work of
 * others.
 */
#include "core/session.h"
#include "framework/dialog.h"
#include "platform/desktop/files.h"
#include "schema/process_prices.h"
#include "workshop.h"

namespace pdvex::test {
namespace {

using Outsourcing = Workshop;

TEST_F(Outsourcing, ANoticeExplodesOneLevelDeeperThanAReceipt) {
    // Gives each material as its goods number and quantity, so that both kinds of document can be
    // compared although their quantity fields differ.
    const auto texts = [](const RowSet& rows, const Field& quantity) {
        QStringList found;
        for (const Record& row : rows)
            found << row[goods.goodno] + ' ' + row.value(quantity).toString();
        return found;
    };
    RowSet sent(outworkp.shape());
    RowSet received(outinpp.shape());
    // Two lines of the same product show whether materials are kept for each line or added up over
    // the document.
    for (const int quantity : {10, 1}) {
        sent.append().set(outworkp.prodno, "GEAR").set(outworkp.tradeqty, quantity);
        received.append().set(outinpp.goodno, "GEAR").set(outinpp.inpqty, quantity);
    }
    const Record notice = Record(outwork).set(outwork.bomtype, 2).set(outwork.badmark, true);
    // Carries the bill type and the waste mark over, so both explosions run under the same
    // settings.
    const Record receipt = Record(outinp).assign(notice);
    const BillOf bills = storedBills(store());

    // The notice keeps the lines apart. A gear takes 2.1 blanks with waste and a blank takes 3 of
    // steel, so 10 gears need 63 and 1 gear needs 6.3.
    EXPECT_THAT(texts(noticeMaterials(bills, notice, sent, 0), outworki.needqty),
                ElementsAre("PIN 10", "STEEL 63", "PIN 1", "STEEL 6.3"));
    // The receipt adds its lines up to 11 gears: 11 × 2.1 = 23.1 blanks. It takes a last argument
    // of 2 to get down to the steel, 23.1 × 3 = 69.3, which the notice reached with 0.
    EXPECT_THAT(texts(materialsUsedUp(bills, receipt, received, 1), outinpi.mopqty),
                ElementsAre("BLANK 23.1", "PIN 11"));
    EXPECT_THAT(texts(materialsUsedUp(bills, receipt, received, 2), outinpi.mopqty),
                ElementsAre("PIN 11", "STEEL 69.3"));
}

TEST_F(Outsourcing, SavingANoticeKeepsWhatOthersPostedMeanwhile) {
    givenNotice();
    givenIssue("T1", "BLANK", 4);
    givenReceipt("R1", "GEAR", 1);
    menu("託工通知管理系統");
    click("修改");
    clickCell(0, "加工說明");
    // Copies the product line, so that the explosion yields materials for two products.
    press(Qt::CTRL | Qt::Key_D);
    click("explode");
    answer("此託工通知單的用料明細中已有資料,是否刪除重新抓入", "Yes");
    // Posted while the screen still holds the older figures, 4 issued and 1 received.
    givenIssue("T2", "BLANK", 5);
    givenReceipt("R2", "GEAR", 2);
    press(Qt::Key_F3);
    answer("存檔完畢!是否繼續", "No");

    // Writing the screen's own figures would bring back 1 and 4. The save has to keep 1 + 2 = 3
    // received and 4 + 5 = 9 issued, while the copied line starts at 0.
    EXPECT_THAT(stored({outworkp.pkno, outworkp.shipqty}), ElementsAre("1|3", "2|0"));
    EXPECT_THAT(stored({outworki.line_no, outworki.goodno, outworki.fneedqty}),
                ElementsAre("1|BLANK|9", "2|PIN|0", "3|BLANK|0", "4|PIN|0"));
}

TEST_F(Outsourcing, ALineIsNumberedFromAnyCellAndDroppedByATypedZero) {
    menu("託工扣款管理系統");
    click("新增");
    click("xbrowse1");
    type("\nGEAR\n1\n10\n\n\nPIN\n1\n20\n\n\n\n1\n40\n\n"); // the third has no goods
    // A zero as line number drops the pins, and the third line is not stored for want of goods, so
    // neither 20 nor 40 reaches the amount.
    fillCell(1, "項次", "0\n");
    press(Qt::Key_F3);
    answer("存檔完畢!是否繼續", "No");
    EXPECT_THAT(stored({ositem.line_no, ositem.goodno}), ElementsAre("1|GEAR"));
    EXPECT_THAT(stored({outsub.amount}), ElementsAre("10"));

    click("新增");
    click("xbrowse1");
    // The zero leaves the line without a number, and filling in the product has to give it one
    // again.
    fillCell(0, "項次", "0");
    fillCell(0, "產品代號", "PIN"); // as when the grid is entered at this cell
    EXPECT_THAT(rows({"項次"}), ElementsAre("1"));
}

TEST_F(Outsourcing, ImportReplacesTheProductsOnlyFromAReadableWorkbook) {
    givenNotice();
    const QByteArray workbook = readFile(TEST_DATA "/products.xls");
    site.write("Products.xls", workbook);
    // The beginning of a real workbook, so that reading starts well and fails later; the text file
    // is no workbook at all.
    site.write("cut.xls", workbook.left(3000));
    site.write("text.xls", "GEAR,1\n");
    menu("託工通知管理系統");
    click("修改");
    click("匯入");
    screenshot("owimport");
    // Agreeing to the deletion comes before the file is opened, so each failing import has already
    // been told to replace the lines.
    const auto import = [this](const QString& file) {
        fill("filename", site.path(file));
        click("匯入");
        answer("此託工成品明細已有資料,是否刪除重新抓入", "Yes");
    };
    import("none.xls");
    answer("檔案不存在,請檢查");
    for (const QString file : {"cut.xls", "text.xls"}) {
        import(file);
        answer("無法讀取 " + site.path(file) + ",檔案已損壞或不是 .xls 活頁簿");
    }
    click("取消");
    // Despite three times "Yes" the old line is still there: it gives way only once a workbook has
    // been read.
    EXPECT_THAT(rows({"產品代號", "序號"}), ElementsAre("GEAR|1"));

    click("匯入");
    import("Products.xls");
    type("\n\n"); // the heading's product is not on file, but was not typed
    click("存檔");
    answer("存檔完畢!是否繼續", "No");
    EXPECT_THAT(stored({outworkp.pkno, outworkp.prodno, outworkp.tradeqty, outworkp.penddate, outworkp.rem,
                        outworkp.work_no, outworkp.saleprice, outworkp.salcno, outworkp.ctmno}),
                ElementsAre("2|產品|0||說明|工序|0|訂單|客戶",
                            "3|GEAR|12.5|113.02.01|去毛邊|W1|3.1235|SO-9|C-9",
                            "4|SHAFT-0123456789-01|1.235|113.02.15|||0|20240001|", "5|PIN|0||||7||"));
}

TEST_F(Outsourcing, AnIssueFetchesWhatIsOutstanding) {
    givenNotice();
    // A second line for the same goods, to show that needs and issues are compared per goods and
    // not per line.
    given({{outworki.tradeno, "N1"},
           {outworki.goodno, "BLANK"},
           {outworki.needqty, 7},
           {outworki.stno, "RAW"}});
    givenIssue("A1", "BLANK", 22);
    givenIssue("A2", "PIN", 10, "FIN");
    menu("託工領料管理系統");
    EXPECT_FALSE(isShown("代批號"));
    click("新增");
    click("fetch");
    answer("託工單號不得空白");
    fill("tradeno", "N1");
    click("fetch");
    // The two lines need 27 blanks together, and 27 - 22 leaves 5 on one fetched line. The pins
    // are fully issued but still come along with 0.
    EXPECT_THAT(rows({"項次", "材料品號", "領料數量", "領料庫別"}),
                ElementsAre("1|BLANK|5.00|RAW", "2|PIN|0.00|FIN"));

    fillCell(0, "領料數量", "7");
    fillCell(1, "領料庫別", "RAW");
    click("成品明細");
    clickCell(0, "訂單編號");
    type("\n"); // fetched, though no such order is on file
    fillCell(0, "訂單編號", "OTHER\n");
    // A typed order number is looked up, unlike the fetched one that was merely passed over.
    answer("此資料不在檔內");
    fillCell(0, "訂單編號", "");
    press(Qt::Key_F3);
    answer("存檔完成,是否繼續", "No");

    click("上筆");
    click("刪除");
    answer("確定刪除本筆資料", "Yes");
    // The blanks issued, 22 + 7 = 29, all go to the first line of those goods. Deleting A2 takes
    // the pins back to 0, and their warehouse stays FIN because the new issue listed them with
    // quantity 0.
    EXPECT_THAT(stored({outworki.fneedqty, outworki.stno}), ElementsAre("29|RAW", "0|FIN", "0|RAW"));
}

TEST_F(Outsourcing, AnIssueIsNotFetchedFromANoticeThatIsServed) {
    givenNotice();
    givenIssue("A1", "BLANK", 20);
    // One pin more than needed, which must not count as something to fetch.
    givenIssue("A2", "PIN", 11);
    menu("託工領料管理系統");
    click("修改");
    click("fetch");
    answer("此領料單已有資料,是否刪除重新抓入", "Yes");
    // The quantities of the open issue itself count as issued, so nothing is left to fetch, and
    // the lines stay although their replacement was agreed to.
    answer("此託工單號無需領料數,請重新輸入資料");
    EXPECT_THAT(rows({"材料品號", "領料數量"}), ElementsAre("BLANK|20.00"));
}

TEST_F(Outsourcing, AReceiptSetsTheCostOnlyWhenItIsSaved) {
    givenNotice();
    setmark(291, "1");
    menu("託工進料管理系統");
    const auto enter = [this] {
        click("新增");
        fill("supno", "S1");
        click("xbrowse1");
        fillCell(0, "託工單號", "N1\n1\n");
        fillCell(0, "原料單價", "4\n");
    };
    enter();
    // Abandons the receipt after the price was typed, which must leave the cost untouched.
    press(Qt::Key_F4);
    EXPECT_THAT(stored({goods.cost}), testing::Each("0"));

    enter();
    press(Qt::Key_Up);
    fillCell(1, "入庫數量", "5"); // a line without goods is not charged
    fillCell(1, "加工單價", "100");
    click("存檔");
    answer("存檔完成,是否繼續", "No");
    // The cost is the material price of 4 plus 2.5 for the processing. The amount holds only the
    // processing, 10 × 2.5 = 25, without the 500 of the line that has no goods.
    EXPECT_THAT(stored({goods.cost}, goods.goodno == "GEAR"), ElementsAre("6.5"));
    EXPECT_THAT(stored({outinp.amount, outinp.tax, outinp.tamount}), ElementsAre("25|0|25"));
}

TEST_F(Outsourcing, AReceiptSetsTheCostFromItsOwnLineWhenAnotherWorkstationAddsOneMeanwhile) {
    givenNotice();
    givenReceipt("R1", "PIN", 1);
    givenReceipt("R2", "PIN", 1);
    // The receipts must belong to the supplier of notice N1, or its lines would be refused.
    for (const Record& receipt : store().select(from(outinp)))
        store().update(receipt, Record(receipt).set(outinp.supno, "S1"));
    setmark(291, "1");
    menu("託工進料管理系統");
    const auto addCostedLine = [this] {
        click("修改");
        clickCell(0, "入庫數量");
        press(Qt::Key_Down);
        fillCell(1, "託工單號", "N1\n1\n");
        fillCell(1, "原料單價", "4\n");
    };
    click("首筆");
    addCostedLine();
    press(Qt::Key_F3);
    // What the added line yields without interference, kept as the measure for the second half.
    const QString alone = stored({goods.cost}, goods.goodno == "GEAR").value(0);
    ASSERT_NE(alone, "0");
    // Back to 0, so that a cost found at the end can only come from the second save.
    store().update(*store().find(goods.goodno, "GEAR"),
                   Record(*store().find(goods.goodno, "GEAR")).set(goods.cost, 0));

    click("下筆");
    ASSERT_EQ(text("inpno"), "R2");
    addCostedLine();
    {
        Draft other(workstation(2).store(), outinp_v);
        const SupplierReceiptLines lines(other);
        ASSERT_TRUE(other.cursor().seek(outinp.inpno, "R2"));
        other.loadLines();
        lines.products.appendCopyOf(0);
        lines.products[1].set(outinpp.goodno, "GEAR").set(outinpp.saleprice, 999);
        other.stampLines();
        saveDocument(other,
                     [](const Document& receipt) { return postingsOfSupplierReceipt(receipt, false); });
    }
    press(Qt::Key_F3);
    // The screen's line was also going to be number 2 and has to move to 3, so a cost looked up by
    // the old number would be taken from the other line.
    EXPECT_THAT(stored({outinpp.inpno, outinpp.goodno, outinpp.pkno}, outinpp.inpno == "R2"),
                ElementsAre("R2|PIN|1", "R2|GEAR|2", "R2|GEAR|3"));
    EXPECT_THAT(stored({goods.cost}, goods.goodno == "GEAR"), ElementsAre(alone))
        << "from this line, not the other's";
}

TEST_F(Outsourcing, AReceiptProposesNothingFromAnotherSuppliersNoticeAndCanHidePrices) {
    givenNotice();
    session().logIn("CLERK", {}, true);
    menu("託工進料管理系統");
    click("新增");
    fill("supno", "S2");
    click("xbrowse1");
    fillCell(0, "託工單號", "N1\n1\n");
    answer("此託工單號或貨品代號不屬於S2        請重新選擇");
    // A refused notice leaves no trace in the line, neither product nor quantity.
    EXPECT_THAT(rows({"產品代號", "入庫數量"}), ElementsAre("|0.00"));
    clickCell(0, "工序");
    type("\t");
    // With prices hidden, Tab passes over the price cells and goes straight to the order number.
    EXPECT_EQ(focus(), "salcno");
    rightClickCell(0, "品名/規格"); // lots are off
    EXPECT_EQ(title(), "託工進貨管理系統");
}

TEST_F(Outsourcing, DeletingAReceiptRestoresStockThatHasFewerDecimals) {
    givenReceipt("R1", "PIN", 1.0005_d);
    menu("託工進料管理系統");
    click("刪除");
    answer("確定刪除本筆資料", "Yes");
    // Stock was rounded when the 1.0005 came in, so the deletion has to take off the rounded
    // quantity for nothing to remain.
    EXPECT_THAT(stored({dgoods.quantity}), ElementsAre("0"));
}

TEST_F(Outsourcing, BarcodesArePrintedForAStoredReceiptByThoseWhoMay) {
    QString asked;
    // Takes the place of the label screen and notes the argument it is opened with, which should
    // be the number of the receipt.
    screens.addScreen("plabelg2", [&](const Opening& opening) {
        asked = opening.argument.text();
        auto dialog = std::make_unique<Dialog>(opening, "plabelg2", "條碼");
        dialog->setContent(note("條碼"));
        return dialog;
    });
    restart();
    givenReceipt("R1", "PIN", 1);
    menu("託工進料管理系統");
    click("印條碼");
    click("取消");
    EXPECT_EQ(asked, "R1");

    setmark(40, "1");
    RightsMatrix rights;
    rights.set({9, 4}, Rights("0"));
    session().logIn("CLERK", rights);
    click("印條碼");
    answer("使用權限不足,不可使用此功能");
    click("修改");
    click("印條碼");
    // The clerk still lacks the right, yet the answer is about the state of the screen, so that is
    // checked before the rights.
    answer("此功能在查詢狀態下才可以使用");
}

TEST_F(Outsourcing, EveryDocumentIsFoundByPeriodAndSupplierAndCanBeBrowsed) {
    for (const auto& [screen, number] : {std::pair<QString, Field>("託工通知管理系統", outwork.tradeno),
                                         {"託工領料管理系統", outmop.mopno},
                                         {"託工進料管理系統", outinp.inpno},
                                         {"託工扣款管理系統", outsub.tradeno}}) {
        const Table& table = *number.table();
        SCOPED_TRACE(table.tableName().toStdString());
        // Document 2 differs from 3 only in being a day older, which lets the period alone decide
        // between them.
        for (const auto& [code, supplier, age] : {std::tuple("1", "S1", 0), {"2", "S2", 1}, {"3", "S2", 0}})
            given({{number, code},
                   {table.field("supno"), supplier},
                   {table.field("datadate"), today.addDays(-age)}});
        menu(screen);
        click("查詢");
        fill(number.name(), "");
        press(Qt::Key_F2);
        EXPECT_EQ(rows().value(2), "3|大安電鍍|113.01.05");
        click("取消");
        fill("supno", "S2");
        screenshot(table.tableName() + "-query");
        click("確定");
        // S2 has two documents, but the period proposed by the query leaves out yesterday's.
        EXPECT_THAT(rows(), ElementsAre("3|S2|113.01.05"));
        type("\n");
        EXPECT_EQ(text(number.name()), "3");

        click("browbtn");
        // Browsing is not bound by the query before it: all three are listed, and Enter opens the
        // first.
        EXPECT_THAT(rows({"廠商名稱"}), ElementsAre("永興精密工業股份有限公司", "大安電鍍", "大安電鍍"));
        screenshot(table.tableName() + "-browse");
        type("\n");
        EXPECT_EQ(text(number.name()), "1");
        click("離開");
    }
}

TEST_F(Outsourcing, APriceListIsKeptForEachSupplier) {
    menu("加工計價管理系統");
    click("新增");
    type("S9\n");
    EXPECT_EQ(focus(), "supno");
    // The empty entries on the GEAR line take over process W1 and the date from the PIN line
    // above.
    fill("supno", "S1\nPIN\nW1\n0.5\n2\n1130102\nGEAR\n\n12\n80\n\n");
    screenshot("supprice");
    press(Qt::Key_F3);
    // "Yes" goes straight on to another new list, where S1 is refused because it now has one.
    answer("存檔完畢!是否繼續", "Yes");
    type("S1\n");
    answer("此編號已存在檔內");
    press(Qt::Key_F4);
    // Printed in order of goods number, although the pins were entered first.
    EXPECT_THAT(printed("rpsupprice").details,
                ElementsAre("GEAR|傳動齒輪 M2×40T|個|W1 滾齒|12.00|80.00|113.01.02",
                            "PIN|定位銷 φ6×20|個|W1 滾齒|0.50|2.00|113.01.02"));

    click("查詢");
    type("S2\n");
    answer("此資料不在檔內");
    press(Qt::Key_F2);
    type("\n");
    click("確定");
    answer("資料不在檔內");
    // A query that finds nothing leaves the list shown before it in place.
    EXPECT_EQ(text("supno"), "S1");
}

} // namespace
} // namespace pdvex::test
