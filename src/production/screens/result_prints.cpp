/*
 * Offers two printouts of goods received from production: a detail report for a single goods and a
 * totals report over a period and a range of lines. Each puts its criteria on a form and, when a
 * job is asked for, reads them back and passes them to a report function that builds the print
 * job. The detail dialog is a class because it refuses to run without a goods code and resets
 * itself afterwards. The totals dialog needs no such steps, so a description with two lambdas is
 * enough.
 */
#include "framework/common_entries.h"
#include "framework/messages.h"
#include "production/rules/result_reports.h"
#include "production/screens/report_criteria.h"
#include "production/screens/screens.h"
#include "schema/goods.h"
#include "schema/receipts.h"

namespace pdvex {
namespace {

using namespace db;

DateRange receiptPeriod() {
    return DateRange(finp.datadate, "入庫期間 從");
}

bool hasProduct(const Record& typed) {
    return !typed[inpitem.goodno].isEmpty();
}

class ProductionDetailPrint : public PrintDialog {
public:
    explicit ProductionDetailPrint(const Opening& opening)
        : PrintDialog(opening, "pdinps", "產品生產明細表") {
        // received_ is declared last in the class but is already initialised here, since members
        // are built before the constructor body runs.
        received_.forBoth([](Entry& end) { end.enabledWhen(hasProduct); });
        setContent(Column{
            // Unlike other key fields, it keeps the letters as typed whatever setting 80 says.
            key(inpitem.goodno, "貨品代號", "seekgood").asTyped(),
            ofGoods(goods.goodname, inpitem.goodno, "貨品名稱"),
            received_,
            key(inpitem.tradeno, "製令單號", "seekcmd").enabledWhen(hasProduct),
            key(inpitem.stno, "庫        別", "seekstock").enabledWhen(hasProduct),
        });
    }

private:
    // Without a goods code it shows the message, returns to the first entry and yields no job, so
    // productionDetail is not called with a blank code.
    std::optional<PrintJob> job() override {
        const Record& typed = record();
        if (!hasProduct(typed)) {
            msgbox("S請輸入貨品代號");
            moveToFirst();
            return std::nullopt;
        }
        return productionDetail(store(), {typed[inpitem.goodno], received_.in(*this), typed[inpitem.tradeno],
                                          typed[inpitem.stno]});
    }

    // Clearing the goods code also makes hasProduct false, so the entries that depend on it are
    // disabled until another code is typed.
    void afterReport() override {
        moveToFirst();
        record().set(inpitem.goodno, "");
    }

    DateRange received_ = receiptPeriod();
};

} // namespace

void registerResultPrints(Registry& registry) {
    // Both lambdas below copy these ranges because they run after this function has returned. The
    // job has to read the same ranges that the criteria put on the form.
    const DateRange received = receiptPeriod();
    const CodeRange lines = lineRange();

    registry.addScreen<ProductionDetailPrint>("pdinps");
    addPrintDialog(
        registry,
        {
            .name = "pdtotinp",
            .caption = "期間生產總計表",
            .criteria =
                [=](Form&) {
                    return Column{received, lines};
                },
            .job =
                [=](Form& form) { return productionTotals(form.store(), received.in(form), lines.in(form)); },
        });
}

} // namespace pdvex
