/*
 * Selects customers, suppliers or goods for labels and gives each row a starting number of copies.
 * That number travels in a column of the row itself, where it can be changed before onePerCopy()
 * repeats the row accordingly. Customers and suppliers put it in credit, goods in a column added
 * for it. The address to print travels as addressc, which expandAddress() can replace by one of
 * the stored addresses.
 */
#include "lots_labels/rules/labels.h"

#include "core/settings.h"
#include "platform/store/store.h"
#include "platform/values/error.h"
#include "schema/goods.h"
#include "schema/parties.h"

namespace pdvex {
namespace {

using namespace db;

/// Suppliers have only the first three.
const QStringList kAddresses{"addressc", "addressr", "addresss", "addresss2", "addresss3"};

// Overwrites the column, so for credit the value read from the store is lost in these rows. They
// are a copy, and the store keeps its own.
RowSet withCopies(RowSet rows, const Field& copies, int count) {
    for (Record& row : rows)
        row.set(copies, count);
    return rows;
}

} // namespace

// Both ends pass. 9999.5 is refused here, but onePerCopy() takes the whole part first and so lets
// it through as 9999.
void checkCopies(const Decimal& copies, const QString& code) {
    if (copies < 0 || copies > kMostCopies)
        throw Refusal(QString("%1 列印數量須在 0 至 %2 之間").arg(code).arg(kMostCopies));
}

RowSet onePerCopy(const RowSet& rows, const Field& copies, CopiesShown shown) {
    RowSet labels(rows.fields());
    for (const Record& row : rows) {
        // Copies of 2.7 give 2 labels and -1 gives none. As the count is never negative, the check
        // below can refuse only too many.
        const qint64 count = std::max<qint64>(0, row.value(copies).number().toInt());
        checkCopies(count, row.at(0).text());
        for (int copy = 0; copy < count; ++copy) {
            Record& label = labels.append(row);
            if (shown == CopiesShown::None)
                label.set(copies, 0);
        }
    }
    return labels;
}

RowSet customersToLabel(Store& store, const Settings& settings, const CustomerChoice& choice) {
    // choice.address must be from 1 to 5, since at() accepts no index outside the list. With 3,
    // the column addresss is read but delivered as addressc, so later steps need not know which
    // address was chosen.
    Query query = from(ctm)
                      .only({ctm.ctmno, ctm.ctmname, ctm.credit, ctm.attention, ctm.areano})
                      .also(ctm.field(kAddresses.at(choice.address - 1)), ctm.addressc.renamed("addressc"))
                      .where(choice.codes.of(ctm.ctmno) && equalsIfGiven(ctm.ctmkname, choice.kind));
    if (const QString part = choice.addressPart.trimmed(); !part.isEmpty())
        query.where(contains(ctm.addressc, part));
    for (const auto& [field, wanted] : choice.userFields)
        query.where(equalsIfGiven(field, wanted.trimmed()));
    return withCopies(store.select(query), ctm.credit, settings.customersLabelledOnce() ? 1 : 0);
}

RowSet suppliersToLabel(Store& store, const Codes& codes) {
    const Fields fields{sup.supno, sup.supname, sup.credit, sup.attention, sup.areano, sup.addressc};
    return withCopies(store.select(from(sup).only(fields).where(codes.of(sup.supno))), sup.credit, 1);
}

void expandAddress(Store& store, const Text& code, Record& row) {
    const Field& address = code.table()->field(kAddresses.first());
    const QString typed = row.value(address).text();
    if (!typed.startsWith(u'#'))
        return;
    const std::optional<Record> party = store.find(code, row[code]);
    // An unknown code blanks the address. "#2" takes index 1 of kAddresses, addressr. A text such
    // as "#x" gives index -1 and an empty name, and where no column is found, as for a fourth
    // address of a supplier, the row keeps what was typed.
    if (!party)
        row.set(address, "");
    else if (const int column = party->shape().find(kAddresses.value(typed.mid(1, 1).toInt() - 1));
             column >= 0)
        row.set(address, party->at(column));
}

Scope senderVariables(const Settings& settings) {
    return {{"xEtitle", settings.etitle},
            {"xTitle", settings.title},
            {"xAddress", settings.address},
            {"xEaddress1", settings.eaddress1},
            {"xEaddress2", settings.eaddress2},
            {"xMail", settings.mail},
            {"xFax", settings.fax},
            {"xTel", settings.tel}};
}

Number goodsLabelCopies() {
    return {"nw", 8, 3};
}

RowSet goodsToLabel(Store& store, const Codes& codes) {
    const Fields fields{goods.goodno, goods.goodname, goods.spec, goods.unit, goods.listprice};
    const RowSet rows = store.select(from(goods).only(fields).where(codes.of(goods.goodno)));
    // The query yields no column for copies, so withFields() has to add it before withCopies() can
    // set it.
    return withCopies(rows.withFields({goodsLabelCopies()}), goodsLabelCopies(), 1);
}

} // namespace pdvex
