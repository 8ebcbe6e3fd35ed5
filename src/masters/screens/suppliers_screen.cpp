/*
 * Builds the supplier screen on top of PartyScreen, which brings the numbering, the copying and
 * the address boxes. The constructor hands over what is particular to suppliers and then lays out
 * the form. Its search, browse and print commands lead to windows registered elsewhere under the
 * names used here. On saving, the shared step settles the code before this class checks it.
 */
#include "framework/help_bar.h"
#include "masters/rules/party_numbering.h"
#include "masters/rules/party_user_fields.h"
#include "masters/screens/party_finders.h"
#include "masters/screens/party_screen.h"
#include "masters/screens/screens.h"
#include "schema/parties.h"

namespace pdvex {
namespace {

using namespace db;

class SuppliersScreen : public PartyScreen {
public:
    // The name sup is also the stem for the picker seeksup and the copy window supcopy, so
    // changing it here alone would cut those links.
    explicit SuppliersScreen(const Opening& opening)
        : PartyScreen(opening,
                      {"sup", "廠商", sup.supn, kSupplierNumbering, supplierUserFields(), copied()}) {
        // Puts two numbers of one sort, such as both telephones, side by side under a single
        // caption.
        const auto numbers = [](const Field& first, const QString& caption, const Field& second) {
            return Item(Beside{field(first, caption).phrases(), field(second, "/").phrases()}).span(2);
        };
        setContent(
            Column{
                Row{codeField(), Beside{gap(), copyButton('Q'), userFieldsButton()}},
                Row{field(sup.supname, "廠商名稱").width(60).span(2), field(sup.shortname, "簡        稱")},
                Row{address(field(sup.addressr, "發票地址").phrases()),
                    field(sup.idno, "統一編號").width(10)},
                Row{address(field(sup.addressc, "公司地址").phrases()), field(sup.areano, "郵遞區號")},
                Row{address(field(sup.addresss, "工廠地址").phrases()), field(sup.countryno, "國  家  別")},
                Row{field(sup.president, "負責人"), field(sup.attention, "聯絡人"),
                    field(sup.mobtel, "行    動")},
                Row{numbers(sup.tel1, "電        話", sup.tel2),
                    withCalendar(field(sup.datadate, "建檔日期"))},
                Row{numbers(sup.fax1, "傳        真", sup.fax2), shown(sup.dts, "資料來源")},
                field(sup.email, "E_MAIL").width(60),
                Row{paymentTerms(sup.paytype, sup.payday), closingDay(sup.debtday), invoiceKind(sup.taxmark)},
                Row{field(sup.credit, "信用額度"), Beside{field(sup.discrate, "折        數"), note("%")},
                    field(sup.curtype, "幣        別").width(4)},
                field(sup.rem, "備        註").phrases(),
            },
            {.search = [this] { return bench().choose("supssfmt"); },
             .browse = [this] { return browseSuppliers(bench()); },
             .print = "psup"});
    }

private:
    // The supplier code is left out, so a copy keeps the code already entered, and so are the date
    // of entry and the data source. The function is static because it runs while the arguments for
    // the base class are made, before there is an object.
    static Fields copied() {
        return {sup.supname, sup.addressr, sup.addressc, sup.addresss,  sup.email,     sup.tel1,
                sup.tel2,    sup.fax1,     sup.fax2,     sup.paytype,   sup.taxmark,   sup.payday,
                sup.debtday, sup.rem,      sup.idno,     sup.shortname, sup.president, sup.attention,
                sup.mobtel,  sup.credit,   sup.curtype,  sup.countryno, sup.discrate,  sup.areano};
    }

    void beforeSave() override {
        // The base comes first because it may fill in the code of a new record; checking earlier
        // could refuse a record that was about to get its number.
        PartyScreen::beforeSave();
        // Changed records pass through here too, so an emptied code is refused for them as well as
        // for new ones.
        if (record()[sup.supno].isEmpty())
            throw Refusal::warning("廠商代號不可為空白!");
    }
};

} // namespace

void registerSuppliers(Registry& registry) {
    registry.addScreen<SuppliersScreen>("sup");
}

} // namespace pdvex
