/*
 * Describes the seven prints on a period's traffic with subcontractors and registers them in one
 * loop. Three builders cover them: line lists with suppliers, goods and a period, held material
 * without a period, and rankings with one range of codes and a period. Each joins the criteria for
 * the dialog to a function that reads them from the form and calls the report.
 */
#include "payables/rules/period_reports.h"
#include "payables/screens/report_criteria.h"
#include "payables/screens/screens.h"
#include "schema/deductions.h"
#include "schema/goods.h"
#include "schema/material_issues.h"
#include "schema/notices.h"
#include "schema/subcontractor_receipts.h"

namespace pdvex {
namespace {

using namespace db;

CodeRange goodsBetween(const QString& caption = "貨品代號 從") {
    return {goods.goodno, caption, "seekgood"};
}

// The four line reports share one signature, so the type of `issuedLines` stands for them all.
// `period` should be over the date of the table that the report reads.
PrintDescription linesPrint(const QString& name, const QString& caption, const DateRange& period,
                            decltype(&issuedLines) report) {
    const CodeRange suppliers = supplierRange();
    const CodeRange items = goodsBetween();
    // The same ranges go into the dialog and into the job, captured by value because both
    // functions outlive this call.
    const auto criteria = [=](Form&) { return Column{suppliers, items, period}; };
    // The ranges are read from the form when the job is made, so they hold what the user has
    // entered by then.
    const auto job = [=](Form& form) {
        return report(form.store(), {suppliers.in(form), items.in(form), period.in(form)});
    };
    return {name, caption, criteria, job};
}

PrintDescription heldMaterialPrint() {
    const CodeRange suppliers = supplierRange();
    const CodeRange materials = goodsBetween();
    // Asks for no period, as the report shows what is held at present.
    const auto criteria = [=](Form&) { return Column{suppliers, materials}; };
    const auto job = [=](Form& form) {
        return heldMaterial(form.store(), suppliers.in(form), materials.in(form));
    };
    return {"pdsgio", "廠商在製材料明細表", criteria, job};
}

// `codes` must fit `report`: suppliers for `supplierRanking`, products for `productRanking`. Both
// functions have the same signature, so the compiler would not notice a mix-up.
PrintDescription rankingPrint(const QString& name, const QString& caption, const CodeRange& codes,
                              decltype(&supplierRanking) report) {
    const DateRange received(outinpp.datadate, "進貨期間 從");
    const auto criteria = [=](Form&) { return Column{codes, received}; };
    const auto job = [=](Form& form) {
        // The decimals of the amount mask also govern the rounding of each line, so the ranking
        // adds up amounts as they are displayed.
        return report(form.store(), codes.in(form), received.in(form), form.settings().amountMask().decimals);
    };
    return {name, caption, criteria, job};
}

} // namespace

void registerPeriodPrints(Registry& registry) {
    // A new print of one of these kinds needs just another entry here.
    for (const PrintDescription& print : {
             linesPrint("pdomop", "期間廠商領料明細表", DateRange(outmopi.datadate, "期間領料 從"),
                        issuedLines),
             linesPrint("pdpinp", "期間預計回廠明細表", DateRange(outworkp.datadate, "期間領料 從"),
                        expectedLines),
             linesPrint("pdinp", "期間託工進貨明細表", DateRange(outinpp.datadate, "期間進貨 從"),
                        receivedLines),
             linesPrint("pdsa", "期間廠商扣款明細表", DateRange(ositem.datadate, "期間扣款 從"),
                        deductedLines),
             heldMaterialPrint(),
             rankingPrint("pstotinp", "期間廠商託工統計表", supplierRange(), supplierRanking),
             rankingPrint("pgtotinp", "期間貨品加工統計表", goodsBetween("成品代號 從"), productRanking),
         })
        addPrintDialog(registry, print);
}

} // namespace pdvex
