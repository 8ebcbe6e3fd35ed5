/*
 * Prints the bill of one product as a single level, all levels or the last level. The dialog opens
 * with the product it was given as argument, and job checks that a bill header exists, collects
 * the variables for the layout and takes the rows from billRows. The listing number chosen on the
 * form decides the rows, the layout and the caption passed along.
 */
#include "framework/messages.h"
#include "output/print/job/document_feed.h"
#include "output/print/print_dialog.h"
#include "products/rules/bill_listing.h"
#include "products/screens/screens.h"
#include "schema/bills.h"
#include "schema/goods.h"

namespace pdvex {
namespace {

using namespace db;

class BillPrint : public PrintDialog {
public:
    explicit BillPrint(const Opening& opening) : PrintDialog(opening, "pbom", "貨品組立資料列印") {
        setOpensModal(true);
        setContent(Column{shown(bom.prodno, "成品代號").initially(argument().toString()),
                          field(listing_, "資料型態").options(listingNames_).initially(1),
                          Row{field(showsCost_, "顯示成本")}});
    }

private:
    std::optional<PrintJob> job() override {
        const QString product = record()[bom.prodno];
        // Without a header there is nothing to print, so the user gets a message and no job is
        // returned.
        const std::optional<Record> header = store().find(bom.prodno, product);
        if (!header) {
            msgbox("S組立表中無此成品代號資料");
            return std::nullopt;
        }
        // Options count from 1 like BillListing, but the list of names counts from 0, hence number
        // - 1 below: 2 gives 多階.
        const int number = record()[listing_];
        const auto listing = BillListing(number);
        // A depth setting of zero or less still lists the product's own components.
        const int levels = std::max(1, settings().explosionDepth());
        Scope variables{{"lnBomtype", number},
                        {"lcBomtype", listingNames_[number - 1]},
                        {"lChkmk", record()[showsCost_]},
                        {"Klevel", levels},
                        {"cTradeno", QString()},
                        {"dChgdate", QDate()},
                        {"Qtydec", settings().quantityMask().decimals},
                        {"cBomdec", settings().billQuantityMask().decimals}};
        variables.setFields(*header).merge(
            namesOf(store(), goods.goodno, product, {goods.goodname, goods.unit}));
        // The two listings that go below the first level share one layout.
        return PrintJob{
            .layout = listing == BillListing::SingleLevel ? "rpbom" : "rpbom_m",
            .feed = {.rows = billRows(store(), product, listing, levels), .variables = variables}};
    }

    // The order must match BillListing, since the position chosen here is cast to it.
    const QStringList listingNames_{"單階", "多階", "尾階"};
    const Integer listing_{"bomtype"};
    /// Layouts read it as `lChkmark`.
    const Logical showsCost_{"chkmark"};
};

} // namespace

void registerBillPrint(Registry& registry) {
    registry.addScreen<BillPrint>("pbom");
}

} // namespace pdvex
