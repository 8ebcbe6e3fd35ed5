#pragma once

#include "outsourcing/rules/supplier_receipts.h"
#include "schema/cheques.h"
#include "schema/deductions.h"
#include "schema/goods.h"
#include "schema/parties.h"
#include "schema/settlements.h"
#include "schema/stock.h"
#include "schema/subcontractor_receipts.h"
#include "support/balances.h"
#include "support/doc_examples.h"
#include "support/print_story.h"
#include "support/story.h"

namespace pdvex::test {

using namespace db;

/// Where the guide's settlement begins: S00001 has sent back R00001 (394.00) and R00002 (158.00), both of
/// today and taxed, for 25 and 10 legs at 15.
class OwedSubcontractor : public Story {
protected:
    void SetUp() override {
        Story::SetUp();
        given({{sup.supno, "S00001"}, {sup.supname, "永興金屬加工"}});
        given({{goods.goodno, "LEG"}, {goods.goodname, "Leg"}});
        given({{stock.stno, "FIN"}});
        givenReceipt("R00001", 25);
        givenReceipt("R00002", 10);
    }
    void TearDown() override { EXPECT_THAT(wrongBalances(store()), IsEmpty()); }

    /// The lines of a table in the guide, each with its cells joined by "|".
    static QStringList guideTable(const QString& name) {
        QStringList lines;
        for (const QString& line : QString::fromUtf8(docExample(name, "guide.md")).split('\n'))
            if (const QString cells = line.simplified(); !cells.isEmpty())
                lines << QString(cells).replace(' ', '|');
        return lines;
    }
    /// The grid in view shows the guide's table, whose first line holds the headings.
    void expectGuideGrid(const QString& name, Where where = Where::current()) {
        const testing::ScopedTrace trace(where.file_name(), int(where.line()), name.toStdString());
        const QStringList table = guideTable(name);
        EXPECT_EQ(rows(table[0].split('|')), table.mid(1));
    }

    /// The statement of S00001, as 印表列印 prints it from the dialog's first offer.
    QStringList statement() {
        menu("加工對帳明細報表");
        const QStringList lines = printOut(*this, bench()).lines();
        click("結束離開");
        return lines;
    }

    QStringList receipts() const {
        return stored({outinp.inpno, outinp.moneypay, outinp.discount, outinp.unpay, outinp.clsmark});
    }
    QStringList setOff() const { return stored({outsub.tradeno}, outsub.clsmark == 1); }

private:
    void givenReceipt(const QString& number, const Decimal& quantity) {
        Draft draft(store(), outinp_v);
        const SupplierReceiptLines lines(draft);
        draft.startNew();
        Record& receipt = draft.header();
        receipt.set(outinp.inpno, number)
            .set(outinp.supno, "S00001")
            .set(outinp.datadate, QDate(2024, 1, 5))
            .set(outinp.taxmark, 1);
        lines.products.append()
            .set(outinpp.tradeno, "W00001")
            .set(outinpp.wpkno, 1)
            .set(outinpp.goodno, "LEG")
            .set(outinpp.inpqty, quantity)
            .set(outinpp.saleprice, 15)
            .set(outinpp.stno, "FIN");
        completeSupplierReceipt(receipt, lines, session().settings());
        draft.stampLines();
        saveDocument(draft, [](const Document& saved) { return postingsOfSupplierReceipt(saved, false); });
    }
};

} // namespace pdvex::test
