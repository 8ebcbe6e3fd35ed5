/*
 * Maintains the kinds of goods, each with a serial and three levels of names, and registers the
 * picker that finds a kind by its serial. The serial, kind.line_no, is the key throughout:
 * searching and browsing return it, and saving insists on it unless numbering supplies it. Each
 * name can be typed or taken from those already in use. Sorting rewrites the stored kinds and then
 * reloads the form.
 */
#include "core/numbering.h"
#include "framework/dialog.h"
#include "framework/help_bar.h"
#include "framework/messages.h"
#include "framework/pick_list.h"
#include "framework/record_commands.h"
#include "framework/record_form.h"
#include "products/rules/kinds.h"
#include "products/screens/screens.h"
#include "schema/goods.h"
#include "schema/master_counters.h"

namespace pdvex {
namespace {

using namespace db;

/// `getbotno3`
const Numbering kSerials{.places = Settings::kKindNumberingAt, .counter = &baseqno.kindseqno, .digits = 4};

// Built at the first call, so it does not depend on the order in which globals of different files
// are initialised. Being static, it outlives every form that is given the reference.
const View& kindsAsStored() {
    static const View view = View("kind", from(kind)).updatable({kind.line_no});
    return view;
}

// Serves both the picker and browseAll(). The settings go unused, but the parameter is needed to
// fit addPicker().
Entries serialAndNames(const Settings&) {
    return {shown(kind.line_no, "類別序號"), shown(kind.kindno, "貨品類別"), shown(kind.mkindno, "貨品中類"),
            shown(kind.bkindno, "貨品大類")};
}

// Turns an empty answer into no answer, so that callers have one case to test: "" and nullopt both
// give nullopt, "12" stays "12".
std::optional<QString> unlessBlank(const std::optional<QString>& answer) {
    return answer && !answer->isEmpty() ? answer : std::nullopt;
}

class KindsScreen : public RecordForm {
public:
    explicit KindsScreen(const Opening& opening)
        : RecordForm(opening, "kind", "貨品類別建立系統", kindsAsStored()) {
        setContent(
            Column{
                key(kind.line_no, "類別序號", "seekkind2").main(),
                level(kind.kindno, "貨品類別",
                      {"lookskind", "類別瀏覽視窗", {shown(kind.kindno, "類別名稱")}}),
                level(kind.mkindno, "貨品中類",
                      {"lookmkind", "中類別瀏覽視窗", {shown(kind.mkindno, "中類別名稱")}}),
                level(kind.bkindno, "貨品大類",
                      {"lookbkind", "大類別瀏覽視窗", {shown(kind.bkindno, "大類別名稱")}}),
                withCalendar(field(kind.datadate, "建檔日期")),
                field(kind.rrate, "佣  金  率"),
                field(kind.sortno, "排序順序"),
                field(kind.calfun, "計算公式").width(60),
            },
            {.search = [this] { return search(); },
             .browse = [this] { return browseAll(); },
             .commands = {{.name = "sortbtn",
                           .caption = "排序",
                           .icon = "sort",
                           .action = [this] { sort(); },
                           .enabled = [this] { return !isEntering(); },
                           .rights = {kEditRight}}}});
        numberBy(kSerials);
    }

private:
    /// A name, and a button that lists those in use.
    Item level(const Text& name, const QString& caption, const ListWindow& list) {
        // `name` is captured by reference and used at each click, so it must be a schema field
        // that outlives the form; `list` is copied because the argument is a temporary. The names
        // in use are read at the click, not when the form is built.
        Command pick = fetchButton(name.name() + "btn", "...", {}, [this, &name, list] {
            if (const auto picked = unlessBlank(pickFrom(bench(), list, valuesInUse(store(), name))))
                record().set(name, *picked);
        });
        // The focus stays where it was when the button is clicked.
        pick.takesFocus = false;
        return Beside{field(name, caption), pick};
    }

    void afterNew() override { record().set(kind.datadate, session().today()); }

    // A blank serial passes only for a new record under continuous numbering, where the number is
    // still to come. Adding in another mode, or editing an existing record, with a blank serial
    // throws, which stops the save.
    void beforeSave() override {
        const bool getsSerial = isAdding() && kSerials.mode(settings()) == Numbering::Mode::Continuous;
        if (!getsSerial && record()[kind.line_no].isEmpty())
            throw Refusal("類別序號無法為空白,故不可存檔");
    }

    std::optional<QString> search() {
        const auto asked =
            askFor(bench(), "kindsfmt", "類別資料查詢", key(kind.line_no, "類別序號", "seekkind2"));
        return asked ? unlessBlank((*asked)[kind.line_no]) : std::nullopt;
    }

    std::optional<QString> browseAll() {
        Entries columns = serialAndNames(settings());
        columns.push_back(shown(kind.sortno, "排序順序"));
        return unlessBlank(browse(bench(), {"lookkindbrs", "貨品類別資料瀏覽", columns}, from(kind)));
    }

    // Choices count from 1: the first sorts by serial, the second by name. The button is off
    // during entry, since the reload at the end would replace unsaved input.
    void sort() {
        const Integer order("order");
        const auto asked =
            askFor(bench(), "orderchk", "排序類別選擇視窗",
                   field(order, "排序方式").options({"依類別序號", "依類別名稱"}).initially(1));
        if (!asked)
            return;
        // The renumbering works on the store and not on the form, so the form is reloaded after
        // it; the other way round it would go on showing the old values.
        renumberKinds(store(), (*asked)[order] == 1 ? kind.line_no : kind.kindno);
        showKey(record()[kind.line_no]);
        msgbox("S 排序完成，請退出功能重新進入");
    }
};

} // namespace

void registerKinds(Registry& registry) {
    registry.addScreen<KindsScreen>("kind");
    addPicker(registry, "seekkind2", "類別查詢視窗", kind_sv, serialAndNames);
}

} // namespace pdvex
