/*
 * Registers the print dialogs for the customer and supplier lists. In each, one function lays out
 * the criteria boxes and another turns the answers into a print job. The form's record links the
 * two: a box stores its answer under a field, and the job reads that same field. The customer job
 * gathers its answers in a CustomerSelection, while the supplier job passes on just a code range
 * and an address. Both end in listJob, which works out the layout's name.
 */
#include "masters/rules/party_lists.h"
#include "masters/rules/party_user_fields.h"
#include "masters/screens/party_finders.h"
#include "masters/screens/party_screen.h"
#include "masters/screens/screens.h"
#include "output/print/print_dialog.h"
#include "platform/values/text.h"
#include "schema/parties.h"

namespace pdvex {
namespace {

using namespace db;
using Order = CustomerSelection::Order;

const Text kAddress("addrno", 60);
const Text kRegions("placeno", 60);
const Integer kLayout("opkey");
const Integer kOrder("opkey2");
// The place of 區域別 among the layout options in customerCriteria, counted from 1. Moving that
// option means changing this number.
constexpr int kByRegion = 3;

Entry addressBox() {
    return field(kAddress, "地        址").named("Getkey1");
}

Entry layoutChoice(const QStringList& layouts) {
    return field(kLayout, "列印方式").named("Opkey1").options(layouts).initially(1);
}

/// The layouts of a list are called `first`, then `first` and 1, 2...
PrintJob listJob(const Record& asked, const QString& first, RowSet rows, Scope variables = {}) {
    // The choice counts from 1 but the first layout has no number: with rpctm, choice 1 gives
    // rpctm, choice 2 rpctm1 and choice 3 rpctm2.
    const QString layout = asked[kLayout] == 1 ? first : first + QString::number(asked[kLayout] - 1);
    variables.set("cAddrno", asked[kAddress].trimmed()).set("lnOpkey", asked[kLayout]).set("lcPtype", layout);
    return {
        .layout = layout, .feed = {.rows = std::move(rows), .variables = variables}, .whenEmpty = "S無資料"};
}

Item customerCriteria(Form& form, const CodeRange& codes) {
    // The region layout goes with the region order, so choosing it sets the order too. The order
    // box is disabled meanwhile, which keeps the two from parting.
    const auto sortByRegion = [](Record& asked) {
        if (asked[kLayout] == kByRegion)
            asked.set(kOrder, int(Order::Region));
    };
    const Item optional = note("(空白表全部)");
    Items rows{
        codes,
        Beside{addressBox(), optional},
        layoutChoice({"一 般", "地 址", "區域別"}).onChange(sortByRegion),
        Beside{field(ctm.ctmkname, "類        別").named("Combo4").combo(customerKinds(form.store())),
               optional},
        field(kOrder, "排序方式")
            .named("Opkey2")
            .options({"代號", "公司地址", "發票地址", "送貨1", "區域別"})
            .initially(1)
            .enabledWhen([](const Record& asked) { return asked[kLayout] != kByRegion; }),
        Beside{field(kRegions, "區  域  別").named("Getkey2").width(30), note("(以','分隔,如:A01,A02)")},
        field(ctm.salesno, "業務代號")
            .named("Combo1")
            .combo(codesWithNames(form.store(), sales.salesno, sales.salesname)),
    };
    // Names are dealt out by position, one to each user field entry, hidden ones included.
    // takeFirst needs a list that is not empty, so there may be no more entries than names.
    QStringList names{"Getkey5", "Getkey13", "Getkey14", "Getkey17", "Getkey20"};
    for (Entry& box : userFieldEntries(customerUserFields(), form.settings()))
        rows.push_back(box.named(names.takeFirst()));
    return Column(rows);
}

PrintJob customerJob(Form& form, const CodeRange& codes) {
    const Record& asked = form.record();
    // The order is the number of the chosen option cast straight to Order, so the options of the
    // 排序方式 box must stay in step with that enum.
    const CustomerSelection selection{.codes = codes.in(form),
                                      .address = asked[kAddress].trimmed(),
                                      .regions = asked[kRegions].trimmed(),
                                      .kind = asked[ctm.ctmkname].trimmed(),
                                      .salesman = asked[ctm.salesno].trimmed(),
                                      .userFields = matchingUserFields(customerUserFields(), asked),
                                      .order = Order(asked[kOrder])};
    Scope variables = codes.asHeld(form);
    // The region list gets a comma behind its last code as well, but an empty answer stays empty,
    // without a lone comma.
    variables.set("cPlaceno", selection.regions.isEmpty() ? QString() : selection.regions + ',')
        .set("lcCkname", selection.kind.isEmpty() ? QString("全部") : selection.kind)
        .set("lcSalesno", selection.salesman)
        .set("lnOpkey2", asked[kOrder]);
    // Each user field gets its variable even when its box was left empty, padded to the width of
    // the field.
    for (const UserField& user : customerUserFields()) {
        const Field& of = user.field();
        variables.set("lc" + of.name(), padToWidth(asked.value(of).text().trimmed(), of.width()));
    }
    return listJob(asked, "rpctm", customerList(form.store(), selection), variables);
}

} // namespace

void registerPartyPrints(Registry& registry) {
    const CodeRange customers(ctm.ctmno, "客戶代號 從", "seekctm");
    addPrintDialog(registry, {.name = "pctm",
                              .caption = "客戶基本資料列印",
                              .criteria = [=](Form& form) { return customerCriteria(form, customers); },
                              .job = [=](Form& form) { return customerJob(form, customers); },
                              .modal = true});

    const CodeRange suppliers(sup.supno, "廠商代號 從", "seeksup");
    // The range is captured by value because the dialog runs this long after registerPartyPrints
    // has returned.
    const auto supplierJob = [=](Form& form) {
        const Record& asked = form.record();
        return listJob(asked, "rpsup",
                       supplierList(form.store(), suppliers.in(form), asked[kAddress].trimmed()),
                       suppliers.asHeld(form));
    };
    addPrintDialog(registry,
                   {.name = "psup",
                    .caption = "廠商基本資料列印",
                    .criteria =
                        [=](Form&) {
                            return Column{suppliers, addressBox(), layoutChoice({"一 般", "地 址"})};
                        },
                    .job = supplierJob,
                    .modal = true});
}

} // namespace pdvex
