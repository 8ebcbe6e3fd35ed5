/*
 * Maintains production lines with their daily capacities, rates and standard costs, and registers
 * the "seekline" picker. The form, its search and its browsing list all work on the workline
 * fields, and the small functions at the top keep the columns they share alike. The search and the
 * list return a code to the form, and printing goes by the name "pworkline", which has to match
 * the registered print dialog.
 */
#include "framework/common_entries.h"
#include "framework/query_dialog.h"
#include "framework/record_form.h"
#include "products/screens/screens.h"
#include "schema/resources.h"

namespace pdvex {
namespace {

using namespace db;

// Used by the search results and the picker alike, so a column added here appears in both.
Entries codeAndName(const Settings&) {
    return {shown(workline.line_no, "生產線代號"), shown(workline.linename, "生產線名稱")};
}

// The record holds the number of the choice, not its wording, so the order matters: inserting a
// choice before the others would change the meaning of records already stored. The form and the
// browsing list share this entry and so show the same words.
Entry allocationBasis() {
    return field(workline.avgmark, "製費分攤依據").options({"人工小時", "機器小時", "人工成本"});
}

class ProductionLinesScreen : public RecordForm {
public:
    explicit ProductionLinesScreen(const Opening& opening)
        : RecordForm(opening, "workline", "生產線別資料建立系統", workline.worklinen) {
        // The percent sign is a note beside the field and not part of the value. The mask is fixed
        // at three decimals and does not follow the settings.
        const auto rate = [](const Field& of, const QString& caption) {
            return Beside{field(of, caption).mask(Mask::fromPicture(u"999999.999")).width(13), note("%")};
        };
        setContent(
            Column{
                key(workline.line_no, "生產線代號", "seekline").main().upperCase(),
                field(workline.linename, "生產線名稱"),
                Row{field(workline.manwork, "每日人工產能").mask(quantity_),
                    field(workline.machwork, "每日機器產能").mask(quantity_)},
                Row{rate(workline.manrate, "標準人工效率"), rate(workline.machrate, "標準機器負荷")},
                allocationBasis(),
                Row{Beside{field(workline.mancost, "標準人工成本").mask(price_), note("/人時")},
                    field(workline.manucost, "標準製造費用").mask(price_)},
                remarks(workline.rem, "備    註").rows(5),
            },
            {.search = [this] { return search(); },
             .browse = [this] { return browseAll(); },
             .print = "pworkline"});
    }

private:
    // A new line starts with the first choice of allocationBasis(), labour hours, so the field is
    // not left without a basis.
    void afterNew() override { record().set(workline.avgmark, 1); }

    // Returns the code found, or nothing if the user gives up, which leaves the form as it was.
    std::optional<QString> search() {
        return ask(bench(),
                   CodeQuery{.name = "linesfmt",
                             .caption = "生產線資料查詢",
                             .criteria = {key(workline.line_no, "生產線代號", "seekline"),
                                          field(workline.linename, "生產線名稱")},
                             .results = {"lookline", "生產線資料瀏覽視窗", codeAndName(settings())}});
    }

    // Unlike the search, this starts from all lines at once. Capacities and costs use the same
    // masks as the form, so a figure reads the same in both places.
    std::optional<QString> browseAll() {
        const Entries columns{shown(workline.line_no, "生產線代號"),
                              shown(workline.linename, "生產線名稱"),
                              shown(workline.manwork, "每日人工產能").mask(quantity_),
                              shown(workline.machwork, "每日機器產能").mask(quantity_),
                              shown(workline.manrate, "標準人工效率"),
                              shown(workline.machrate, "標準機器負荷"),
                              allocationBasis(),
                              shown(workline.mancost, "表準人工成本").mask(price_),
                              shown(workline.manucost, "標準製造費用").mask(price_)};
        return browse(bench(), {"looklinebrs", "生產線資料瀏覽", columns}, from(workline),
                      {{"生產線代號", workline.line_no}, {"生產線名稱", workline.linename}});
    }

    // Initialised after the RecordForm base, whose settings() they call, and before the
    // constructor's body, which uses them in the layout. They are read once, so an open form keeps
    // its masks.
    const Mask quantity_ = settings().quantityMask();
    const Mask price_ = settings().priceMask();
};

} // namespace

void registerProductionLines(Registry& registry) {
    registry.addScreen<ProductionLinesScreen>("workline");
    addPicker(registry, "seekline", "生產線資料選擇視窗", workline_sv, codeAndName);
}

} // namespace pdvex
