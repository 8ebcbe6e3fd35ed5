/*
 * Builds a sample firm of 200 manufacturing orders on an empty site and checks that its data hang
 * together. Balances must agree with the documents, orders must stand at different stages, and
 * references and numbers must hold. Most checks ask for some rows rather than an exact number, so
 * the sample can change without breaking them.
 */
#include "core/numbering.h"
#include "core/session.h"
#include "sample/firm.h"
#include "schema/cheques.h"
#include "schema/goods.h"
#include "schema/master_counters.h"
#include "schema/notices.h"
#include "schema/orders.h"
#include "schema/sales_orders.h"
#include "schema/settlements.h"
#include "schema/stock.h"
#include "schema/subcontractor_receipts.h"
#include "support/balances.h"
#include "support/fake_desktop.h"
#include "support/scratch_site.h"

#include <gmock/gmock.h>

namespace pdvex::test {
namespace {

using namespace db;

TEST(SampleFirm, HasWorkInEveryStageAndBalancesThatAgreeWithItsDocuments) {
    const ScratchSite site;
    FakeDesktop desktop;
    Session session(site.folder(), desktop);
    sample::makeFirm(session, 200);

    Store& store = session.store();
    EXPECT_THAT(wrongBalances(store), testing::IsEmpty());
    EXPECT_EQ(store.count(manucmd), 200);
    EXPECT_GT(store.count(manucmd, manucmd.fbegdate == QDate()), 0);
    // An empty date means not yet, so these orders are begun but not finished; those of the check
    // above are not even begun.
    EXPECT_GT(store.count(manucmd, manucmd.fbegdate != QDate() && manucmd.fenddate == QDate()), 0);
    EXPECT_EQ(store.count(dgoods, dgoods.quantity < 0), 0);
    EXPECT_GT(store.count(checkout), 0);
    EXPECT_GT(store.count(cashotrb), 0);
    EXPECT_GT(store.count(outinp, outinp.clsmark == "Y"), store.count(outinp) / 2);
    EXPECT_GT(store.count(outinp, outinp.moneypay == 0), 0);

    for (const Record& line : store.select(from(outworkp)))
        ASSERT_TRUE(store.contains(salc.salcno, line[outworkp.salcno]))
            << line[outworkp.salcno].toStdString();

    // The next goods kind is numbered after those on file.
    const QString nextKind = getbotno(store, baseqno.kindseqno, "K", Draw::Peek, 4);
    // If the counter lagged behind the kinds on file, the next kind entered would get a serial
    // already taken.
    EXPECT_FALSE(store.contains(kind.line_no, nextKind)) << nextKind.toStdString();

    QHash<QString, QList<int>> numbers; // of each notice's materials, in their order on screen
    for (const Record& line : store.select(from(outworki)))
        numbers[line[outworki.tradeno]] << int(line[outworki.line_no].toInt());
    for (QList<int>& numbered : numbers) {
        // Rows are read in no stated order, so the numbers are sorted first. They must then run 1,
        // 2, 3 without a gap or a repeat: 1, 2, 2 fails at the third.
        std::ranges::sort(numbered);
        for (int position = 0; position < numbered.size(); ++position)
            ASSERT_EQ(numbered[position], position + 1);
    }
}

} // namespace
} // namespace pdvex::test
