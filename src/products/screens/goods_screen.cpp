/*
 * Builds the form that maintains one goods record, spread over pages for basics, costs, picture,
 * remarks and user-defined fields. The private methods each return a part of the layout, and the
 * constructor puts them together once. After that the form works through its commands and through
 * the totals, which are recalculated as the user leaves a cost field. Searching, browsing and
 * printing are handed to windows registered or defined elsewhere. Masks and the visibility of some
 * parts come from the settings at the time the form is built.
 */
#include "framework/common_entries.h"
#include "framework/dialog.h"
#include "framework/messages.h"
#include "framework/picture_field.h"
#include "framework/record_form.h"
#include "products/rules/goods_user_fields.h"
#include "products/screens/goods_fields.h"
#include "products/screens/goods_lists.h"
#include "products/screens/screens.h"
#include "schema/goods.h"
#include "schema/parties.h"

namespace pdvex {
namespace {

using namespace db;

class GoodsScreen : public RecordForm {
public:
    explicit GoodsScreen(const Opening& opening)
        : RecordForm(opening, "goods", "貨品基本資料管理系統", goods.goodn) {
        draft().requireKey(); // documents find their goods by the code
        setContent(
            Column{
                Row{key(goods.goodno, "貨品代號", "seekgood").main(),
                    field(goods.goodname, "貨品名稱").phrases(),
                    kindField(store(), goods.kindno, "類    別")},
                Pages{{"基本資料", basics()},
                      {"採購成本", costs()},
                      {"照片資料", pictureField(goods.photopath)},
                      {"備註", field(goods.rem).rows(8)},
                      {"自訂欄位", userFields()}},
            },
            {.search = [this] { return bench().choose("goodsfmt"); },
             .browse = [this] { return browseGoods(bench()); },
             .print = "pgoods",
             .commands = {{.name = "copybtn",
                           .caption = "覆製",
                           .accessKey = 'T',
                           .icon = "content_copy",
                           .tip = "按此鈕可拷貝已存在資料",
                           .action = [this] { copyFromAnother(); }}}});
    }

private:
    Entry quantity(const Field& of, const QString& caption) {
        return field(of, caption).mask(settings().quantityMask());
    }
    Entry price(const Field& of, const QString& caption = {}) {
        return field(of, caption).mask(settings().priceMask());
    }

    Item basics() {
        // Conversion factors keep four decimals whatever the settings say about quantities.
        const Mask factor = Mask::fromPicture(u"99999.9999");
        return Column{
            Row{quantity(goods.quantity, "目前庫存"), quantity(goods.safeqty, "安全庫存"),
                field(goods.stocks, "存放位置")},
            Row{field(goods.lastin, "最近入庫"), field(goods.lastout, "最近出庫")},
            Row{field(goods.unit, "計量單位"),
                Beside{field(goods.gw, "單位重量"), field(goods.gwunit).tip("重量單位,如KG")}},
            Row{field(goods.punit1, "大 單 位"), field(goods.pquan1, "換 算 值").mask(factor)},
            Row{field(goods.punit2, "中 單 位"), field(goods.pquan2, "換 算 值").mask(factor)},
            field(goods.spec, "貨品規格").phrases(),
            Row{key(goods.supno, "主供應商", "seeksup"),
                shown(sup.supname, "廠商名稱").lookUp(sup.supno, goods.supno).span(2)},
            Row{field(goods.gbarcode, "條碼編號").phrases(),
                field(goods.sgoodno, "原廠貨號").phrases().span(2)},
            Group("盤 商 價", dealerPrices(), settings().dealerPricesOn()),
            remarks(goods.desc2, "產品描述"),
        };
    }

    // Five pairs of a short name and a price. The price fields are found by a composed name, so k
    // = 3 pairs "cname3" with goods.field("listprice3"); the schema must have all five. The names
    // are not goods fields: they are declared on the spot, only shown, and filled from the
    // settings.
    Item dealerPrices() {
        Items prices;
        for (int k = 1; k <= 5; ++k) {
            const QString name = settings().dealerPriceName(k);
            prices.push_back(shown(Text(QString("cname%1").arg(k), 2), QString::number(k)).initially(name));
            prices.push_back(price(goods.field(QString("listprice%1").arg(k))).width(11));
        }
        return Beside(prices);
    }

    Item costs() {
        return Column{
            Row{field(goods.poday, "前置天數").mask(Mask::fromPicture(u"9999999999")).width(13),
                quantity(goods.poqty, "經濟批量"), price(goods.lastpri, "最近進價")},
            Row{quantity(goods.lowqty, "最低補量"), quantity(goods.upqty, "補貨倍量"),
                price(goods.lastcost, "最近單位成本")},
            Beside{
                Group("單位標準成本",
                      summed({price(goods.artcost, "材料成本"), price(goods.mancost, "人工成本"),
                              price(goods.manucost, "製造成本"), price(goods.oemcost, "託工費用")},
                             goods.pdcost)),
                Group("單位製造成本",
                      summed({price(goods.levelman, "本階人工"), price(goods.levelmau, "本階製造"),
                              price(goods.leveloem, "本階託工")},
                             goods.pdcost1)),
            },
        };
    }

    /// The parts above their total, which is worked out whenever one of them is left.
    Item summed(const Entries& parts, const Number& total) {
        // `parts` is copied, but `total` is held by reference and used whenever a field is left,
        // so it must be a schema field such as goods.pdcost and not a local one. The sum is made
        // afresh from all parts each time: 10, 5, 3 and 2 give 20, and changing the 5 to 6 gives
        // 21 whatever the total was before.
        const auto addUp = [parts, &total](Record& row) {
            Decimal sum;
            for (const Entry& part : parts)
                sum += row.value(part.field).number();
            row.set(total, sum);
        };
        Items rows;
        // Taken by value, since each entry is changed by attaching the calculation to it.
        for (Entry part : parts)
            rows.push_back(part.onLeave(addUp));
        // Read-only, because anything typed here would be lost at the next recalculation.
        rows.push_back(price(total, "合     計").readOnly());
        return Column(rows);
    }

    // Shown fields are moved to the front so that the rows of three have no gaps: with A hidden
    // and B and C shown, the order becomes B, C, A. The partition is stable, so the shown ones
    // keep their order. Hidden fields are still built, only invisible, unlike in the bulk pick
    // window, which leaves them out.
    Item userFields() {
        UserFields all = goodsUserFields();
        std::ranges::stable_partition(all,
                                      [this](const UserField& user) { return user.isShown(settings()); });
        Entries fields;
        for (const UserField& user : all)
            fields.push_back(
                field(user.field(), user.caption(settings())).phrases().visible(user.isShown(settings())));
        return threeAbreast(fields);
    }

    // Allowed only while adding, because the copied values overwrite what is in the form, and on
    // an existing record that would replace its own data.
    void copyFromAnother() {
        if (!isAdding()) {
            msgbox("W本功能須於新增狀態下才能執行!");
            return;
        }
        // Asks in a window of its own, so the code typed there does not touch the form's record.
        // Closing the window or leaving the code blank changes nothing.
        const auto asked =
            askFor(bench(), "goodref", "貨品基本拷貝資料輸入", key(goods.goodno, "貨品代號", "seekgood"));
        if (!asked || (*asked)[goods.goodno].isEmpty())
            return;
        // Only the listed fields are taken over. The code is left out so that the new goods keep
        // their own, and so are the stock on hand, the dates of last movement and the costs, which
        // belong to the goods copied from. A new descriptive field has to be added to this list to
        // be copied.
        record().assign(store().findOrBlank(goods.goodno, (*asked)[goods.goodno]),
                        {goods.goodname, goods.kindno, goods.spec, goods.unit, goods.punit1, goods.punit2,
                         goods.gw, goods.gwunit, goods.pquan1, goods.pquan2, goods.safeqty, goods.stocks,
                         goods.desc2});
    }
};

} // namespace

void registerGoods(Registry& registry) {
    registry.addScreen<GoodsScreen>("goods");
}

} // namespace pdvex
