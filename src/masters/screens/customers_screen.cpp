/*
 * Lays out the customer form on top of `PartyScreen`, which gets the table, the numbering, the
 * user fields and the list of copied fields from the constructor. The extra page, the contacts and
 * the pictures open in windows of their own, yet they edit fields of the same table. Choices for
 * the combos come from the store through functions handed over with the layout. The one check
 * added here looks for another customer of the same name when the name field is left.
 */
#include "framework/help_bar.h"
#include "framework/messages.h"
#include "framework/picture_field.h"
#include "masters/rules/party_numbering.h"
#include "masters/rules/party_user_fields.h"
#include "masters/screens/party_finders.h"
#include "masters/screens/party_screen.h"
#include "masters/screens/screens.h"
#include "schema/general.h"
#include "schema/parties.h"

namespace pdvex {
namespace {

using namespace db;

// `placeno` and `credit` also stand on the main form, so a change to either must suit both places.
Item extraPage() {
    // First the caption, then the value that is stored; here they are the same word.
    const auto regions = [] { return std::vector<Option>{{"國內", "國內"}, {"國外", "國外"}}; };
    Entry region = field(ctm.placeno, "地        域").dropDown(regions);
    // Set after `dropDown`, whose options the radio buttons then show.
    region.look = Entry::Look::Radio;
    return Column{
        field(ctm.abbrname, "英文簡稱"),
        field(ctm.ectmname, "英文名稱").width(50).phrases(),
        field(ctm.addr1, "英文地址").phrases(),
        field(ctm.addr2, " ").phrases(),
        field(ctm.addr3, " ").phrases(),
        field(ctm.addr4, " ").phrases(),
        Row{shown(ctm.dts, "資料來源"), region},
        field(ctm.website, "Web Site").width(50).phrases(),
        Row{Beside{field(ctm.credit, "信用額度"), field(ctm.curtype).tip("請輸入幣別")},
            withCalendar(field(ctm.datadate, "建檔日期"))},
        Group("BANKING INFORMATION.", field(ctm.tbkname).phrases("BANKING INFORMATION.")),
        field(ctm.ctmnamer, "發票抬頭").width(60).phrases(),
        field(ctm.ctmidno, "發票統編"),
    };
}

Item contacts() {
    Items rows;
    // Field names are put together at run time: n = 2 gives attention2, atel2 and aemail2. The
    // schema must have all three for each n up to 10. The first contact is `attention` on the main
    // form.
    for (int n = 2; n <= 10; ++n) {
        const auto box = [n](const char* name, const QString& caption) {
            return field(ctm.field(name + QString::number(n)), caption).phrases();
        };
        rows.push_back(
            Row{box("attention", "聯 絡 人").width(22), box("atel", "電   話"), box("aemail", "E - Mail ")});
    }
    return Column(rows);
}

Item pictures() {
    const auto picture = [](const Field& path) { return pictureField(path, {360, 225}); };
    return Column{Row{picture(ctm.photo01), picture(ctm.photo02)},
                  Row{picture(ctm.photo03), picture(ctm.photo04)}};
}

class CustomersScreen : public PartyScreen {
public:
    explicit CustomersScreen(const Opening& opening)
        : PartyScreen(opening,
                      {"ctm", "客戶", ctm.ctmn, kCustomerNumbering, customerUserFields(), copied()}) {
        // Hung on leaving the name, not on saving, so the user hears of a namesake while still
        // filling in the form, and nothing is blocked.
        const auto warnOfNamesake = [this](Record& customer) { warnOfSameName(customer); };
        setContent(
            Column{
                Row{codeField(),
                    Beside{gap(), copyButton(), windowButton("ctmm", "MORE", "客戶基本資料", extraPage()),
                           userFieldsButton(), windowButton("ctmpict", "照　片", "客戶圖片", pictures())}},
                Row{field(ctm.ctmname, "客戶名稱").width(60).span(2).phrases().onLeave(warnOfNamesake),
                    field(ctm.shortname, "簡        稱")},
                Row{address(field(ctm.addressr, "發票地址")), field(ctm.idno, "統一編號").width(10)},
                Row{address(field(ctm.addressc, "公司地址").phrases()), field(ctm.areano, "郵遞區號")},
                Row{address(field(ctm.addresss, "送貨地址 1")), field(ctm.placeno, "區  域  別")},
                Row{address(field(ctm.addresss2, "2")), field(ctm.countryno, "國  家  別")},
                Row{address(field(ctm.addresss3, "3")),
                    field(ctm.ctmkname, "類別").combo(customerKinds(store()))},
                Row{field(ctm.president, "負責人").width(20),
                    Beside{field(ctm.attention, "聯絡人").width(20),
                           windowButton("attention", "MORE", "聯絡人資料", contacts())},
                    field(ctm.salesno, "業務代號")
                        .combo(codesWithNames(store(), sales.salesno, sales.salesname))},
                Row{Item(Beside{field(ctm.tel1, "電        話"), field(ctm.tel2, "/")}).span(2),
                    field(ctm.deptno, "部門代號").combo(codesWithNames(store(), dept.deptno, dept.deptname))},
                Row{Item(Beside{field(ctm.fax1, "傳        真"), field(ctm.fax2, "/")}).span(2),
                    field(ctm.mobtel, "行    動")},
                Row{field(ctm.email, "E_MAIL").width(60).span(2), field(ctm.taccount, "帳    號")},
                Row{paymentTerms(ctm.paytype, ctm.payday), closingDay(ctm.debtday), invoiceKind(ctm.taxmark)},
                Row{Beside{field(ctm.credit, "信用額度"), shown(ctm.usecredit, "使用額度")},
                    Beside{field(ctm.discrate, "折       數"), note("％ ")},
                    Beside{field(ctm.outside, "盤商等級").width(3), note("(0～ 5)")}},
                field(ctm.rem, "備        註").phrases(),
            },
            {.search = [this] { return bench().choose("ctmsfmt"); },
             .browse = [this] { return browseCustomers(bench()); },
             .print = "pctm"});
    }

private:
    // Static because the constructor calls it for an argument of the base class, before there is
    // an object. Fields left out are not handed over as copied: the credit used, the pictures, the
    // English names and contacts 2 to 10 among them.
    static Fields copied() {
        return {ctm.ctmname,  ctm.addressr,  ctm.addressc, ctm.addresss,  ctm.addresss2, ctm.addresss3,
                ctm.email,    ctm.tel1,      ctm.tel2,     ctm.fax1,      ctm.fax2,      ctm.paytype,
                ctm.taxmark,  ctm.payday,    ctm.debtday,  ctm.salesno,   ctm.ctmkname,  ctm.rem,
                ctm.idno,     ctm.shortname, ctm.outside,  ctm.president, ctm.attention, ctm.mobtel,
                ctm.taccount, ctm.credit,    ctm.areano,   ctm.placeno,   ctm.countryno, ctm.discrate};
    }

    void warnOfSameName(const Record& customer) {
        // Two rows are enough: one may be this customer itself, and then the other is a namesake.
        // Without the limit a common name would fetch every match.
        const Query namesakes =
            from(ctm).only({ctm.ctmno}).where(ctm.ctmname == customer[ctm.ctmname]).limit(2);
        for (const Record& other : store().select(namesakes)) {
            // A stored customer finds its own row too, so it has to be passed over. With C1 open
            // and C1 and C2 sharing a name, C1 is skipped and C2 reported.
            if (other.id() != customer.id()) {
                msgbox("S 有相同之客戶名稱,客戶代號為 " + other[ctm.ctmno]);
                return;
            }
        }
    }
};

} // namespace

void registerCustomers(Registry& registry) {
    registry.addScreen<CustomersScreen>("ctm");
}

} // namespace pdvex
