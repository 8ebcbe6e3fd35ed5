/*
 * Turns what was asked of a list into one query and, for customers, a second pass in memory. The
 * store narrows by code, company address, kind, salesman and user fields; regions are filtered
 * afterwards, then `idno1` and the chosen address are filled in. Sorting comes last because it
 * reads what that pass wrote. Suppliers need the query alone.
 */
#include "masters/rules/party_lists.h"

#include "platform/store/store.h"
#include "schema/parties.h"

#include <QSet>

namespace pdvex {

using namespace db;

Condition matchingUserFields(const UserFields& fields, const Record& typed) {
    Condition all;
    for (const UserField& user : fields)
        all = all && equalsIfGiven(user.field(), typed.value(user.field()).text().trimmed());
    return all;
}

RowSet customerList(Store& store, const CustomerSelection& selection) {
    RowSet rows = store.select(from(ctm.ctmn)
                                   .lookUp(sales.salesno, ctm.salesno, {sales.salesname})
                                   .where(selection.codes.of(ctm.ctmno))
                                   .where(contains(ctm.addressc, selection.address))
                                   .where(equalsIfGiven(ctm.ctmkname, selection.kind))
                                   .where(equalsIfGiven(ctm.salesno, selection.salesman))
                                   .where(selection.userFields));
    if (!selection.regions.isEmpty()) {
        QSet<QString> wanted;
        for (const QString& region : selection.regions.split(u','))
            wanted << region.trimmed();
        // "N, ,S" leaves N and S: without this the empty part would also let in customers whose
        // region is blank.
        wanted.remove({});
        rows.removeIf([&](const Record& row) { return !wanted.contains(row[ctm.placeno].trimmed()); });
    }

    using enum CustomerSelection::Order;
    const Text asText("idno1", 10); // the apostrophe keeps a spreadsheet from dropping leading zeros
    rows = rows.withFields({asText});
    for (Record& row : rows) {
        row.set(asText, '\'' + row[ctm.idno].trimmed());
        if (row[ctm.salesno].isEmpty())
            row.set(sales.salesname, "");
        // Must come after the query and before the sort: the address filter looks at the company
        // address, the order at the one put here.
        if (selection.order == InvoiceAddress || selection.order == DeliveryAddress)
            row.set(ctm.addressc, row[selection.order == InvoiceAddress ? ctm.addressr : ctm.addresss]);
    }
    // For Code the rows stay as the query delivered them.
    if (selection.order == Region)
        rows.sortBy({ctm.salesno, ctm.placeno, ctm.addressc});
    else if (selection.order != Code)
        rows.sortBy({ctm.addressc});
    return rows;
}

RowSet supplierList(Store& store, const Codes& codes, const QString& address) {
    return store.select(from(sup.supn).where(codes.of(sup.supno) && contains(sup.addressc, address)));
}

} // namespace pdvex
