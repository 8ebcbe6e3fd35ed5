/*
 * Registers the goods list print dialog: a code range and a kind go into a query, whose rows feed
 * the "rpgoods" layout.
 */
#include "output/print/print_dialog.h"
#include "products/rules/goods_selection.h"
#include "products/screens/goods_fields.h"
#include "products/screens/screens.h"
#include "schema/goods.h"

namespace pdvex {

using db::goods;

void registerGoodsPrint(Registry& registry) {
    const CodeRange codes(goods.goodno, "貨品代號 從", "seekgood");
    // Both lambdas copy `codes`, since they run after this function has returned. The range that
    // builds the fields is also the one that reads them back in the job.
    const auto criteria = [=](Form& form) -> Item {
        return Column{codes, kindField(form.store(), goods.kindno, "貨品類別")};
    };
    const auto job = [=](Form& form) {
        const Query query = goodsBetween(codes.in(form), form.record()[goods.kindno]);
        return PrintJob{
            .layout = "rpgoods", .feed = {.rows = form.store().select(query)}, .whenEmpty = kNothingFound};
    };
    addPrintDialog(registry,
                   {.name = "pgoods", .caption = "貨品基本資料列印", .criteria = criteria, .job = job});
}

} // namespace pdvex
