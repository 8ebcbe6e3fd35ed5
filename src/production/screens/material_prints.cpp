/*
 * Registers five print dialogs about materials picked for or needed by manufacturing orders. Each
 * dialog pairs a function that builds its criteria with one that reads them back from the form and
 * passes them, with the store, to a report function. The criteria objects are made once at the
 * top, and some serve two dialogs. The values typed in are read from the form given to the job, so
 * dialogs that share a criterion need not share its values.
 */
#include "production/rules/material_reports.h"
#include "production/screens/report_criteria.h"
#include "production/screens/screens.h"
#include "schema/orders.h"
#include "schema/picking.h"

namespace pdvex {

void registerMaterialPrints(Registry& registry) {
    const DateRange plannedStart(db::manucmd.pbegdate, "預計開工 從");
    const DateRange picked(db::mop.datadate, "領料期間 從");
    const CodeRange lines = lineRange();
    const CodeRange orders(db::manucmd.tradeno, "製令單號 從", "seekcmd");

    // The lambdas here and below capture by copy, so the criteria they use outlive this function's
    // local variables.
    addPrintDialog(
        registry, {
                      .name = "pgpqty",
                      .caption = "料件預計領用表",
                      .criteria = [=](Form& form) -> Item {
                          // The day is asked for when the criteria are built, not at registration,
                          // so a program left running overnight still offers the current day. Both
                          // ends get the same date, which makes the default period a single day.
                          return plannedStart.initially(form.session().today(), form.session().today());
                      },
                      .job = [=](Form& form) { return expectedPicking(form.store(), plannedStart.in(form)); },
                  });
    addPrintDialog(registry,
                   {
                       .name = "pdmopd",
                       .caption = "廠內料件領用表",
                       .criteria = [=](Form&) -> Item { return picked; },
                       .job = [=](Form& form) { return pickingByMaterial(form.store(), picked.in(form)); },
                   });
    addPrintDialog(
        registry,
        {
            .name = "pdlined",
            .caption = "線別領料明細表",
            .criteria =
                [=](Form&) {
                    // The order in the column is the order on the form. The job reads each
                    // criterion through its own object, so rearranging them does not change what
                    // the report receives.
                    return Column{picked, lines};
                },
            .job = [=](Form& form) { return pickingByLine(form.store(), picked.in(form), lines.in(form)); },
        });
    addPrintDialog(registry,
                   {
                       .name = "pduninp",
                       .caption = "在製材料明細表",
                       .criteria = [=](Form&) -> Item { return orders; },
                       .job = [=](Form& form) { return materialInProgress(form.store(), orders.in(form)); },
                   });
    addPrintDialog(registry,
                   {
                       .name = "pdmanug",
                       .caption = "製令用料分析表",
                       .criteria = [=](Form&) -> Item { return orders; },
                       .job = [=](Form& form) { return materialAnalysis(form.store(), orders.in(form)); },
                   });
}

} // namespace pdvex
