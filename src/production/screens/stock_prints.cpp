/*
 * Describes two stock printouts, one by goods and one by goods within rooms, and registers them as
 * print dialogs. Each description builds its ranges and options once and copies them into two
 * lambdas: one lays them out as criteria, the other reads the same entries from the form and turns
 * them into the arguments of the report function. The goods kind is the exception, as it is read
 * straight from the form's record.
 */
#include "production/rules/stock_reports.h"
#include "production/screens/report_criteria.h"
#include "production/screens/screens.h"
#include "schema/goods.h"
#include "schema/stock.h"

namespace pdvex {
namespace {

using namespace db;

// Numbered from 1 in the order of the captions, so reordering the captions of the options without
// these values would reverse the answer.
enum class Printed { Yes = 1, No };
enum class LeftOut { Zero = 1, Discontinued };

// The list is handed over as a function that holds the store by reference, so the store must
// outlive the entry. The kind's code serves as both value and caption, and a code outside the list
// can be typed as well.
Entry kindList(Store& store) {
    const auto kinds = [&store] {
        std::vector<Option> options;
        for (const Record& row : store.select(from(kind).only({kind.kindno})))
            options.push_back({row[kind.kindno], row[kind.kindno]});
        return options;
    };
    return field(kind.kindno, "貨品類別").named("Combo1").dropDown(kinds).acceptsAnyCode();
}

// Both printouts share these captions and differ in the preselected unit: the goods report starts
// at Base, the room report at Large.
Options<StockUnit> unitOptions(StockUnit initial) {
    return {"Opkey1", "單位種類", {"大單位", "中單位", "單 位"}, initial};
}

PrintDescription goodsStockPrint() {
    const CodeRange codes = goodsRange("貨品代號 從");
    const Options unit = unitOptions(StockUnit::Base);
    const Options zero("Opkey2", "庫存為零是否列印", {"是", "否"}, Printed::Yes);
    const Options discontinued("Opkey3", "停產是否列印", {"是", "否"}, Printed::Yes);
    return {
        .name = "pgqty",
        .caption = "貨品庫存報表列印",
        .criteria =
            [=](Form& form) {
                return Column{codes, kindList(form.store()), unit, zero, discontinued};
            },
        .job =
            [=](Form& form) {
                return goodsStock(form.store(), {.goods = codes.in(form),
                                                 .kind = form.record()[kind.kindno],
                                                 .unit = unit.in(form),
                                                 .withZero = zero.in(form) == Printed::Yes,
                                                 .withDiscontinued = discontinued.in(form) == Printed::Yes});
            },
    };
}

// Unlike the goods printout, which asks about zero stock and discontinued goods separately, this
// one has a single option for both.
PrintDescription roomStockPrint() {
    const CodeRange codes = goodsRange("貨品代號 從");
    CodeRange rooms(stock.stno, "庫別代號 從", "seekstock");
    rooms.forBoth([](Entry& end) { end.upperCase(); });
    const Options unit = unitOptions(StockUnit::Large);
    const Options leftOut("Opkey2", "列印方式", {"庫存為零不印", "停產不印"}, LeftOut::Zero);
    return {
        .name = "pdgqty",
        .caption = "貨品分倉庫存列印",
        .criteria =
            [=](Form& form) {
                return Column{codes, rooms, kindList(form.store()), unit, leftOut};
            },
        .job =
            [=](Form& form) {
                // Each choice leaves out one group and keeps the other. With LeftOut::Zero,
                // withZero is false and withDiscontinued is true; with LeftOut::Discontinued it is
                // the other way round.
                const StockChoice choice{.goods = codes.in(form),
                                         .kind = form.record()[kind.kindno],
                                         .unit = unit.in(form),
                                         .withZero = leftOut.in(form) != LeftOut::Zero,
                                         .withDiscontinued = leftOut.in(form) != LeftOut::Discontinued};
                return roomStock(form.store(), choice, rooms.in(form));
            },
    };
}

} // namespace

void registerStockPrints(Registry& registry) {
    addPrintDialog(registry, goodsStockPrint());
    addPrintDialog(registry, roomStockPrint());
}

} // namespace pdvex
