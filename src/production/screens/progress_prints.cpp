/*
 * Registers four print dialogs on the progress of production: two schedules by order and by line,
 * one by product, and one by sales order. Criteria are built once and copied into the lambdas,
 * which place them on the form and later read the typed values for the report functions. The
 * option groups turn the chosen number back into an enumeration value, so their labels must stay
 * in the order of those values.
 */
#include "production/rules/progress_reports.h"
#include "production/screens/report_criteria.h"
#include "production/screens/screens.h"
#include "schema/orders.h"

namespace pdvex {

void registerProgressPrints(Registry& registry) {
    const DateRange ordered(db::manucmd.datadate, "開單期間 從");
    const CodeRange lines = lineRange();
    const CodeRange products = goodsRange("產品代號 從");
    // This group and the next offer the same choices but start on different ones. Both use the
    // field name "Opkey1", so a dialog should hold only one of them; the two schedules by order
    // and by line use this one.
    const Options scheduled("Opkey1", "資料型態", {"未開工", "生產中", "已完工", "全 部"},
                            OrderStatus::InProduction);
    const Options status("Opkey1", "資料類別", {"未開工", "生產中", "已完工", "全部"},
                         OrderStatus::NotStarted);
    // Has a field name of its own because it appears beside status in the sales order dialog.
    const Options source("Opkey2", "資料來源", {"廠內", "託外", "全部"}, WorkSource::Plant);
    // Two separate fields for the ends of the range, each as wide as the sales order number in the
    // order table, so a full number fits.
    const Text firstSale("bsalcno", db::manucmd.salcno.width());
    const Text lastSale("esalcno", db::manucmd.salcno.width());

    addPrintDialog(
        registry,
        {
            .name = "pmplan",
            .caption = "製令生產排程表",
            .criteria =
                [=](Form&) {
                    return Column{ordered, scheduled};
                },
            .job =
                [=](Form& form) { return orderSchedule(form.store(), ordered.in(form), scheduled.in(form)); },
        });
    addPrintDialog(registry, {
                                 .name = "plplan",
                                 .caption = "線別生產排程表",
                                 .criteria =
                                     [=](Form&) {
                                         return Column{ordered, lines, scheduled};
                                     },
                                 .job =
                                     [=](Form& form) {
                                         return lineSchedule(form.store(), ordered.in(form), lines.in(form),
                                                             scheduled.in(form));
                                     },
                             });
    addPrintDialog(registry, {
                                 .name = "ppdgood",
                                 .caption = "產品預計生產表",
                                 .criteria =
                                     [=](Form&) {
                                         // The form lists the status first, while the report takes
                                         // it last. Each value is read through its own object, so
                                         // the two orders are independent.
                                         return Column{status, products, ordered};
                                     },
                                 .job =
                                     [=](Form& form) {
                                         return productSchedule(form.store(), products.in(form),
                                                                ordered.in(form), status.in(form));
                                     },
                             });
    addPrintDialog(registry,
                   {
                       .name = "pdsalc",
                       .caption = "訂單生產進度表",
                       .criteria =
                           [=](Form&) {
                               // The range is put together from two plain text fields here, where
                               // the other dialogs use a ready-made range object.
                               return Column{status,
                                             range(field(firstSale, "訂單單號 從"), field(lastSale, "至")),
                                             source};
                           },
                       .job =
                           [=](Form& form) {
                               // With no range object to ask, both ends are read straight from the
                               // form's record. They are passed as typed, first then last, so the
                               // order inside the braces matters.
                               return salesOrderProgress(form.store(),
                                                         {form.record()[firstSale], form.record()[lastSale]},
                                                         status.in(form), source.in(form));
                           },
                   });
}

} // namespace pdvex
