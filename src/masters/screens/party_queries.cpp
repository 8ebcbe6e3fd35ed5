/*
 * Runs the search windows for customers and suppliers, each of which ends in one code. A
 * PartyQuery describes a search, and find carries it out: it asks for the criteria, turns the
 * first one filled in into a condition, and shows a list when two or more records match. The
 * criteria are known by their position, so the entries of a query must follow the order of
 * Criterion. While the dialog is open, its boxes share one variable that says which criterion was
 * typed into.
 */
#include "framework/dialog.h"
#include "framework/pick_list.h"
#include "masters/rules/party_lists.h"
#include "masters/rules/party_user_fields.h"
#include "masters/screens/party_screen.h"
#include "masters/screens/screens.h"
#include "schema/parties.h"

namespace pdvex {
namespace {

using namespace db;

/// The places of the criteria, in the order in which they are tried. Suppliers have no salesman.
enum Criterion { kCode, kIdNumber, kTelephone, kName, kAddress, kSalesman };

// One search as data, so that find serves both parties. The result columns must include the code
// and each field that find may sort by, since only these columns are read from the store.
struct PartyQuery {
    QString name;
    QString caption;
    Entries criteria;
    UserFields userFields;
    ListWindow results;
    /// The name of that list when it is in the order of codes.
    QString resultsByCode;
};

/// The first that is filled in; their count when there is none.
size_t criterionOf(const PartyQuery& query, const Record& typed) {
    // The order of the criteria decides when several are filled in: a code put in by a picker
    // (place 0) wins over a typed telephone number (place 2).
    const auto isGiven = [&](const Entry& box) { return !typed.value(box.field).isEmpty(); };
    return std::ranges::find_if(query.criteria, isGiven) - query.criteria.begin();
}

/// A criterion typed into shuts out the others until it is emptied, and one that names a single record the
/// user-defined fields too. A code that a picker puts in shuts out nothing. `typedIn` holds the one typed
/// into.
Item boxesOf(const PartyQuery& query, const Settings& settings, std::optional<size_t>& typedIn) {
    Items boxes;
    for (size_t i = 0; Entry box : query.criteria) {
        // The object of a member call is evaluated before the arguments, so onTyped captures i
        // before the i++ in enabledWhen moves it on. Both conditions of a box thus hold the same
        // number.
        boxes.push_back(
            box.asTyped()
                .onTyped([&typedIn, own = i, by = box.field](Record& typed) {
                    typedIn = typed.value(by).isEmpty() ? std::nullopt : std::optional(own);
                })
                .enabledWhen([&typedIn, own = i++](const Record&) { return !typedIn || typedIn == own; }));
    }
    // With a code (0) or an identity number (1) typed in, these boxes are disabled; from the
    // telephone number (2) onwards they stay open and narrow the search further.
    for (Entry& box : userFieldEntries(query.userFields, settings))
        boxes.push_back(
            box.enabledWhen([&typedIn](const Record&) { return !typedIn || *typedIn > kIdNumber; }));
    return Column(boxes);
}

std::optional<QString> find(Workbench& bench, const PartyQuery& query) {
    // The boxes keep a reference to this variable, so it must live until askFor has returned.
    std::optional<size_t> typedIn;
    const std::optional<Record> typed =
        askFor(bench, query.name, query.caption, boxesOf(query, bench.session().settings(), typedIn));
    // Nothing is returned only when the criteria are cancelled. A search without a result gives an
    // empty string instead.
    if (!typed)
        return std::nullopt;

    Store& store = bench.session().store();
    const Field& code = query.criteria[kCode].field;
    Query rows = from(*code.table()).where(matchingUserFields(query.userFields, *typed));
    Field order = code;
    // With no criterion given, the user-defined fields alone limit the rows, and the order stays
    // that of the code.
    if (const size_t given = criterionOf(query, *typed); given < query.criteria.size()) {
        const QString text = typed->value(query.criteria[given].field).text();
        // A box may be wider than its field, which then holds nothing that long.
        const Field& by = code.table()->field(query.criteria[given].field.name());
        // A code is handed back as it was entered, without looking it up or applying the
        // user-defined fields.
        if (given == kCode)
            return text;
        if (given == kIdNumber)
            return store.findOrBlank(by, text).value(code).text();
        if (given == kSalesman) {
            rows.where(by == text);
        } else {
            // A telephone number must match from its start, a name or address anywhere within it.
            // The list is then sorted by the field searched.
            rows.where((given == kTelephone ? beginsWithPattern : containsPattern)(by, text.trimmed()));
            order = by;
        }
    }

    Fields columns;
    for (const Entry& column : query.results.columns)
        columns.push_back(column.field);
    RowSet found = store.select(rows.only(columns));
    // A single match needs no list, so its code is returned at once.
    if (found.size() < 2)
        return found.empty() ? QString() : found[0].value(code).text();
    found.sortBy({order});
    ListWindow list = query.results;
    // This holds after a search by salesman too, since that leaves the order at the code. For
    // customers the list is then lookcsales instead of lookctm.
    if (order.is(code))
        list.name = query.resultsByCode;
    return pickFrom(bench, list, std::move(found)).value_or(QString());
}

std::optional<QString> findCustomer(Workbench& bench, const QString&) {
    const auto address = [](const Field& of, const QString& caption) { return shown(of, caption).width(36); };
    return find(
        bench,
        {.name = "ctmsfmt",
         .caption = "客戶主檔查詢視窗",
         .criteria = {key(ctm.ctmno, "客戶代號", "seekctm"), field(ctm.idno, "統一編號").width(10),
                      field(ctm.tel1, "電        話"), field(ctm.ctmname, "客戶名稱"),
                      field(ctm.addressc, "公司地址"), key(ctm.salesno, "業務代號", "seeksales")},
         .userFields = customerUserFields(),
         .results = {"lookctm",
                     "客戶資料瀏覽視窗",
                     {shown(ctm.ctmno, "客戶代號"), shown(ctm.ctmname, "客  戶  名  稱").width(30),
                      shown(ctm.tel1, "電      話"), shown(ctm.idno, "統一編號"),
                      address(ctm.addressc, "公  司  地  址"), address(ctm.addresss, "送 貨 地 址 1"),
                      address(ctm.addresss2, "送 貨 地 址 2"), address(ctm.addresss3, "送 貨 地 址 3")}},
         .resultsByCode = "lookcsales"});
}

// There are five criteria here, so the place of the salesman is never reached. The address box is
// declared on its own with width 60, and find gets from its name to the supplier field.
std::optional<QString> findSupplier(Workbench& bench, const QString&) {
    return find(bench,
                {.name = "supssfmt",
                 .caption = "廠商資料查詢",
                 .criteria = {key(sup.supno, "廠商代號", "seeksup"), field(sup.idno, "統一編號").width(10),
                              field(sup.tel1, "電        話"), field(sup.supname, "廠商名稱"),
                              field(Text("addressc", 60), "公司地址")},
                 .userFields = supplierUserFields(),
                 .results = {"looksup",
                             "廠商資料瀏覽視窗",
                             {shown(sup.supno, "廠商代號"), shown(sup.supname, "廠  商  名  稱").width(30),
                              shown(sup.tel1, "電      話"), shown(sup.idno, "統一編號"),
                              shown(sup.addressc, "公  司  地  址").width(36)}},
                 .resultsByCode = "looksup"});
}

} // namespace

void registerPartyQueries(Registry& registry) {
    registry.addChooser("ctmsfmt", {findCustomer});
    registry.addChooser("supssfmt", {findSupplier});
}

} // namespace pdvex
