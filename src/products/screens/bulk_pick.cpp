/*
 * Lets the user collect goods from the store by criteria, tick some of the collected rows and hand
 * their codes back to the caller. gather() appends the matches to gathered_, which the grid shows
 * directly. The tick buttons set a flag in those same rows, and pick() reads the flags once the
 * window has been answered. The rows live in memory only, and nothing here writes to the store.
 * What the grid shows depends on the settings, which decide the user-defined fields and the number
 * masks.
 */
#include "products/screens/bulk_pick.h"

#include "framework/dialog.h"
#include "framework/line_grid.h"
#include "output/print/range_fields.h"
#include "platform/values/text.h"
#include "products/rules/goods_selection.h"
#include "products/screens/goods_fields.h"
#include "schema/goods.h"

namespace pdvex {
namespace {

using namespace db;

class BulkPick : public Dialog {
public:
    explicit BulkPick(Workbench& bench) : Dialog(bench, "ogoodadd", "貨品基本檔整批代入") {
        const auto tickButton = [this](const QString& name, const QString& caption, const QString& icon,
                                       bool ticked) {
            // The flag and captions are captured by value because the action runs long after this
            // lambda has returned; a reference to `ticked` would dangle by then.
            return Command{
                .name = name, .caption = caption, .icon = icon, .action = [=, this] { tickAll(ticked); }};
        };
        const Command more{.name = "userfieldsbtn",
                           .caption = "自訂欄位",
                           .icon = "expand_more",
                           .action = [this] { showUserCriteria(); },
                           .enabled = [this] { return !userFields_.empty(); },
                           .takesFocus = false};
        const Command gatherMore{
            .name = "gatherbtn", .caption = "資料代入", .icon = "search", .action = [this] { gather(); }};
        setBody(Column{criteria(), userCriteria(), Beside{more, gap(), gatherMore},
                       grid(gathered_, columns_, {.visibleRows = 10, .addsLines = false})},
                {},
                Beside{tickButton("allbtn", "全選", "check_box", true),
                       tickButton("nonebtn", "取消", "check_box_outline_blank", false), gap(), okButton(),
                       closeButton(*this, "離開")});
    }

    std::optional<QStringList> pick() {
        // ask() has to come first, since gathered_ is filled while the window is open. Rows that
        // were gathered but not ticked give an empty list, not nullopt, so callers can tell the
        // two cases apart.
        if (!ask() || gathered_.empty())
            return std::nullopt;
        QStringList codes;
        for (const Record& row : gathered_) {
            if (row[ticked_])
                codes << row[goods.goodno];
        }
        return codes;
    }

private:
    Item criteria() {
        // The upper bound starts at the greatest stored value, so the untouched range spans every
        // kind: with stored values "A", "C" and "B" it starts at "C". The comparison goes by
        // bytes, not by the order of the list. kindOptions() always holds a blank, so the range
        // given to max is never empty, which max requires.
        const QString highestKind =
            std::ranges::max(kindOptions(store()), [](const Option& a, const Option& b) {
                return compareBytes(a.value.text(), b.value.text()) < 0;
            }).value.text();
        return Column{
            codes_,
            Beside{kindField(store(), firstKind_, "貨品類別從"),
                   kindField(store(), lastKind_, "至").initially(highestKind)},
            Row{field(goods.goodname, "貨品名稱"), field(goods.spec, "規        格")},
            Row{field(goods.sgoodno, "原廠貨號"), field(goods.gbarcode, "條碼編號")},
            key(goods.supno, "主供應商", "seeksup"),
        };
    }

    Item userCriteria() {
        Entries fields;
        for (const UserField& user : userFields_)
            fields.push_back(field(user.field(), user.caption(settings())));
        const Item hidden = Group({}, threeAbreast(fields), false);
        // Wraps the group's own build step only to keep hold of the widget it makes, which
        // showUserCriteria() needs later.
        const auto build = [this, hidden](Form& form) {
            const Item::Built built = hidden.build(form);
            userCriteria_ = built.widget;
            return built;
        };
        return Item(build, {hidden});
    }

    // The group is shown first so that the size hint can count it. The missing height is then
    // split between top and bottom: a hint of 500 against a height of 400 gives a growth of 50
    // each way. A window that is already tall enough gets 0 and keeps its size.
    void showUserCriteria() {
        userCriteria_->show();
        // Upward too, or the buttons would leave a small screen.
        const int growth = std::max(0, sizeHint().height() - height()) / 2;
        setGeometry(geometry().adjusted(0, -growth, 0, growth));
    }

    UserFields shownUserFields() const {
        UserFields fields = pickableUserFields();
        std::erase_if(fields, [this](const UserField& user) { return !user.isShown(settings()); });
        return fields;
    }

    Entries describeColumns() const {
        const Mask quantity = settings().quantityMask();
        Entries columns{field(ticked_, "選擇"),
                        key(goods.goodno, "貨品代號", "seekgood"),
                        field(goods.goodname, "貨品名稱").width(24),
                        field(goods.quantity, "目前庫存").mask(quantity),
                        field(goods.safeqty.renamed("tradeqty"), "本次數量").mask(quantity),
                        field(goods.unit, "單位"),
                        field(goods.listprice, "標準售價").mask(settings().priceMask())};
        // `getcolumn`
        for (const UserField& user : userFields_)
            columns.push_back(field(user.field(), user.ownCaption(settings())).width(12));
        return columns;
    }

    // The rows take their fields from the grid's columns, so a column added in describeColumns()
    // gets its place in gathered_ without further work.
    RowSet noRows() const {
        Fields fields;
        std::ranges::transform(columns_, std::back_inserter(fields), &Entry::field);
        return RowSet(fields);
    }

    // The form's record is copied into a goods record, which supplies the values to match, while
    // the code range and the two kinds are passed separately. Matches are appended, so rows from
    // an earlier search stay listed and several searches can be combined.
    void gather() {
        const Codes kinds{record()[firstKind_], record()[lastKind_]};
        for (const Record& found :
             store().select(goodsLike(Record(goods).assign(record()), codes_.in(*this), kinds)))
            gathered_.append().assign(found);
        showFirstRow();
    }

    void tickAll(bool ticked) {
        for (Record& row : gathered_)
            row.set(ticked_, ticked);
        showFirstRow();
    }

    // The name must be that of the grid built in the constructor. The cast is to a reference, so a
    // control of another type throws std::bad_cast instead of being passed over.
    void showFirstRow() {
        if (!gathered_.empty())
            dynamic_cast<LineGrid&>(*control("xbrowse1")).startAt();
    }

    const CodeRange codes_{goods.goodno, "貨品代號從", "seekgood"};
    const Text firstKind_{"bkindno", goods.kindno.width()};
    const Text lastKind_{"ekindno", goods.kindno.width()};
    // Members are initialised in the order of declaration, and these depend on one another:
    // describeColumns() reads ticked_ and userFields_, and noRows() reads columns_. Moving one
    // above what it reads would use it before it exists.
    const Logical ticked_{"chktype"};
    const UserFields userFields_ = shownUserFields();
    const Entries columns_ = describeColumns();
    Lines gathered_{noRows()};
    // Null until the form is built; set by the build step in userCriteria().
    QWidget* userCriteria_ = nullptr;
};

} // namespace

std::optional<QStringList> pickManyGoods(Workbench& bench) {
    return BulkPick(bench).pick();
}

} // namespace pdvex
