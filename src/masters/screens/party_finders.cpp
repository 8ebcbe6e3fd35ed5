/*
 * Supplies the ways to look up a party: full browsing windows, small pickers and option lists for
 * combos. Customers and suppliers share `browseParties`, which extends the caller's two columns,
 * reads just the fields in use and passes the rows to `browse` with the fields that can be
 * searched. The option functions return closures that query the store when called, so they show
 * what is stored by then.
 */
#include "masters/screens/party_finders.h"

#include "framework/form.h"
#include "framework/pick_list.h"
#include "masters/screens/screens.h"
#include "schema/parties.h"

namespace pdvex {
namespace {

using namespace db;

/// `party` is the table of either, and `window` holds its code and name columns.
std::optional<QString> browseParties(Workbench& bench, const auto& party, const QString& noun,
                                     ListWindow window, const Fields& deliveryAddresses) {
    // Makes one text from two fields: `paytype` 1 with `payday` 30 gives 貨到30期票, and another type
    // starts with 月結.
    const auto terms = [&party](const Record& row) -> Value {
        return (row[party.paytype] == 1 ? "貨到" : "月結") + row[party.payday].toString() + "期票";
    };
    Entries& columns = window.columns;
    // Added at the end, because the search keys below take code and name from positions 0 and 1.
    columns.insert(columns.end(), {shown(party.tel1, "電      話"), shown(party.fax1, "傳       真"),
                                   shown(party.idno, "統一編號"), shown(party.addressc, "公司地址").width(36),
                                   shown(party.addressr, "發票地址").width(36)});
    // Captions count from 1: customers get three columns, suppliers one.
    for (int n = 0; const Field& address : deliveryAddresses)
        columns.push_back(shown(address, QString("送 貨 地 址 %1").arg(++n)).width(36));
    columns.insert(columns.end(),
                   {shown(party.attention, "聯絡人").width(12), shown(party.mobtel, "行動電話"),
                    shown(party.payment, "付款方式").width(12).computed(terms),
                    shown(party.debtday, "結帳日"), shown(party.email, "E-MAIL").width(28)});

    // `terms` needs these two though no column shows them; without them in the query the computed
    // text would have nothing to read.
    Fields read{party.paytype, party.payday};
    for (const Entry& column : columns)
        read.push_back(column.field);
    return browse(bench, window, bench.session().store().select(from(party).only(read)),
                  {{noun + "代號", columns[0].field},
                   {noun + "名稱", columns[1].field},
                   {"統一編號", party.idno},
                   {"電話", party.tel1},
                   {"傳真", party.fax1},
                   {"公司地址", party.addressc}});
}

Entries customerCodeAndName() {
    return {shown(ctm.ctmno, "客戶代號"), shown(ctm.ctmname, "客  戶  名  稱").width(36)};
}

Entries supplierCodeAndName() {
    return {shown(sup.supno, "廠商代號"), shown(sup.supname, "廠  商  名  稱").width(36)};
}

} // namespace

std::optional<QString> browseCustomers(Workbench& bench) {
    return browseParties(bench, ctm, "客戶",
                         {.name = "lookctmbrs",
                          .caption = "客戶基本資料瀏覽",
                          .columns = customerCodeAndName(),
                          .quickSearch = "速查"},
                         {ctm.addresss, ctm.addresss2, ctm.addresss3});
}

std::optional<QString> browseSuppliers(Workbench& bench) {
    return browseParties(bench, sup, "廠商", {"looksupbrs", "廠商基本資料瀏覽", supplierCodeAndName()},
                         {sup.addresss});
}

std::function<std::vector<Option>()> customerKinds(Store& store) {
    // Holds the store by reference, so the function must not outlive it.
    return [&store] {
        std::vector<Option> options;
        for (const Record& row : store.select(from(ctmkind.ctmkindn)))
            options.push_back({row[ctmkind.ctmkname], row[ctmkind.ctmkname]});
        return options;
    };
}

std::function<std::vector<Option>()> codesWithNames(Store& store, const Text& code, const Text& name) {
    // `code` and `name` are copied since the caller's may be gone by the time the list opens. Both
    // must belong to the table of `code`, the only one queried. An option shows the code, two
    // spaces and the name, but its value is the code alone.
    return [&store, code, name] {
        std::vector<Option> options;
        for (const Record& row : store.select(from(*code.table()).orderBy({code})))
            options.push_back({row[code] + "  " + row[name], row[code]});
        return options;
    };
}

void registerPartyPickers(Registry& registry) {
    addPicker(registry, "seekctm", "客戶查詢視窗", ctm_sv, [](const Settings&) {
        Entries columns = customerCodeAndName();
        columns.push_back(shown(ctm.outside, "*"));
        return columns;
    });
    addPicker(registry, "seeksup", "廠商選擇視窗", sup_sv,
              [](const Settings&) { return supplierCodeAndName(); });
}

} // namespace pdvex
