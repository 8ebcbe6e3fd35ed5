/*
 * Registers the print dialog for production lines, which turns a code range into a query and feeds
 * its rows to the "rpworkline" layout.
 */
#include "output/print/print_dialog.h"
#include "products/screens/screens.h"
#include "schema/resources.h"

namespace pdvex {

using db::workline;

void registerProductionLinePrint(Registry& registry) {
    const CodeRange lines(workline.line_no, "生產線代號 從", "seekline");
    // Captures the range by value, since the job runs after registration has ended; `form`
    // supplies the values entered.
    const auto job = [=](Form& form) {
        const Query query = from(workline.worklinen).where(lines.in(form).of(workline.line_no));
        return PrintJob{
            .layout = "rpworkline", .feed = {.rows = form.store().select(query)}, .whenEmpty = kNothingFound};
    };
    addPrintDialog(registry, {.name = "pworkline",
                              .caption = "生產線資料列印",
                              .criteria = [=](Form&) -> Item { return lines; },
                              .job = job});
}

} // namespace pdvex
