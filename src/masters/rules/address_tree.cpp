/*
 * Keeps the address tree, in which each node names its parent by serial. It reads and edits the
 * children of one node, turns the flat national file into a tree of three levels, and replaces the
 * stored tree with given nodes. Building touches no store, so its result can be checked before the
 * replacement starts. Both ways of writing run in a transaction that is committed as the last
 * step.
 */
#include "masters/rules/address_tree.h"

#include "core/numbering.h"
#include "platform/store/store.h"
#include "platform/values/text.h"
#include "schema/addresses.h"

#include <map>

namespace pdvex {
namespace {

using db::addr;

// Limits how many rows are held for one insert, and sets how often progress is reported.
constexpr int kRowsPerStep = 2000;

/// The columns of the national file. They are found by name, and have whatever width the file gives them.
struct National {
    Text city{"city", 0};
    Text area{"area", 0};
    Text road{"road", 0};
    Text zipcode{"zipcode", 0}; ///< the road's full postal code
    Text zip3a{"zip3a", 0};     ///< that of its area
    Text scoop{"scoop", 0};
};

// Checks presence and type only, and throws at the first column that fails. Callers run it before
// they read or change anything.
void requireTexts(const RowSet& rows, const Fields& fields) {
    for (const Field& field : fields) {
        const int column = rows.shape().find(field);
        if (column < 0 || rows.fields()[column].type() != Field::Type::Text)
            throw Refusal::warning("所選擇的匯入檔格式不正確，請確認");
    }
}

void setCut(Record& row, const Field& field, const QString& text) {
    row.set(field, cutToWidth(text, field.width()));
}

/// The first row for each value of `keys`, in the order of these values.
RowSet firstOfEach(const RowSet& rows, const Fields& keys) {
    RowSet firsts = rows.totalledBy(keys, {});
    firsts.sortBy({keys.begin(), keys.end()});
    return firsts;
}

/// Above all serials, so that it is unique at every level and sorts behind its siblings.
QString newSerial(Store& store) {
    const std::optional<Record> last = store.first(
        from(addr).where(between(addr.serno, "100000", "999999")).orderBy({descending(addr.serno)}));
    // Only a starting point: the loop steps on before its first check, so 100000 itself is not
    // handed out when the range is empty.
    QString serial = last ? (*last)[addr.serno] : "100000";
    do // an imported serial need not be six digits
        serial = numberAfter({}, serial, addr.serno.width());
    while (store.contains(addr.serno, serial));
    return serial;
}

} // namespace

RowSet addressesUnder(Store& store, const QString& parent) {
    return store.select(from(addr).where(addr.fatherno == parent).orderBy({addr.serno}));
}

// Only the three edited fields are taken from a row; serial, parent and type of a stored node stay
// as they are.
void saveAddresses(Store& store, const RowSet& rows, const QString& parent) {
    const Fields edited{addr.name, addr.areano, addr.scoop};
    Transaction transaction(store);
    const RowSet siblings = addressesUnder(store, parent);
    // New nodes take the type of the last sibling, read before anything is inserted. Under a
    // parent without children the type stays blank.
    const QString type = siblings.empty() ? QString() : siblings[siblings.size() - 1][addr.type];
    for (const Record& row : rows) {
        const QString serial = row[addr.serno];
        if (const auto stored = serial.isEmpty() ? std::nullopt : store.find(addr.serno, serial)) {
            store.update(*stored, Record(*stored).assign(row, edited));
        } else {
            Record node(addr);
            // The serial is looked up for each new row after the previous one was inserted, so
            // several new rows in one save get different serials.
            node.set(addr.serno, newSerial(store)).set(addr.fatherno, parent).set(addr.type, type);
            store.insert(node.assign(row, edited));
        }
    }
    transaction.commit();
}

std::optional<RowSet> addressTreeOf(const RowSet& national) {
    const National in;
    requireTexts(national, {in.city, in.area, in.road, in.zipcode, in.zip3a, in.scoop});

    const Text city("city", 6);
    // The extra city column tells apart towns of the same name while the tree is built. It is not
    // a field of addr, so replaceAddressTree does not store it.
    RowSet tree = RowSet(addr.fields()).withFields({city});
    // Appends a node and returns a reference into the tree, which callers use up before they
    // append the next. Roads get their full postal code and type 1, counties and towns the area's
    // code and type 0.
    const auto addNode = [&](int serial, const Record& row, const Text& name,
                             const QString& parent) -> Record& {
        Record& node = tree.append().set(addr.serno, QString::number(serial)).set(addr.fatherno, parent);
        const bool isRoad = name.is(in.road);
        setCut(node, addr.name, row[name]);
        setCut(node, addr.areano, row[isRoad ? in.zipcode : in.zip3a]);
        setCut(node, city, row[in.city]);
        return node.set(addr.type, isRoad ? "1" : "0");
    };

    RowSet counties = firstOfEach(national, {in.city});
    // Serials follow this order, and addressesUnder sorts by serial, so counties are later listed
    // by postal code and not by name.
    counties.sortBy({in.zipcode});
    std::map<QString, QString> countySerials;
    // The first county is 100001, the first town 200001 and the first road 300001. Counties and
    // towns may each number up to 100,000 before their serials meet those of the next level.
    for (int serial = 100'000; const Record& row : counties) {
        const Record& node = addNode(++serial, row, in.city, {});
        // The key is the name as stored, perhaps cut, while the lookup below uses the full name. A
        // name that was cut is thus not found, and the whole result is nothing instead of a tree
        // with lost children.
        countySerials.emplace(node[addr.name], node[addr.serno]);
    }

    std::map<std::pair<QString, QString>, QString> townSerials;
    for (int serial = 200'000; const Record& row : firstOfEach(national, {in.city, in.area})) {
        const auto county = countySerials.find(row[in.city]);
        if (county == countySerials.end())
            return std::nullopt;
        const Record& node = addNode(++serial, row, in.area, county->second);
        townSerials.emplace(std::pair(node[city], node[addr.name]), node[addr.serno]);
    }

    for (int serial = 300'000; const Record& row : national) {
        const auto town = townSerials.find({row[in.city], row[in.area]});
        if (town == townSerials.end())
            return std::nullopt;
        // Full-width spaces are removed wherever they stand, ordinary ones only at the ends.
        setCut(addNode(++serial, row, in.road, town->second), addr.scoop,
               row[in.scoop].remove(u'\u3000').trimmed());
    }
    return tree;
}

void replaceAddressTree(Store& store, const RowSet& nodes,
                        const std::function<void(int done, int total)>& progress) {
    // Comes before the transaction, so a foreign layout is refused while the old tree is still
    // untouched.
    requireTexts(nodes, addr.fields());
    Transaction transaction(store);
    store.removeAll(addr);
    for (int done = 0; done < nodes.size();) {
        // Called before each step with the rows already inserted: for 4500 nodes it reports 0,
        // 2000 and 4000, but not 4500. An exception from it leaves before the commit.
        progress(done, nodes.size());
        RowSet step(addr.shape());
        // This inner loop is what advances `done`; the outer one has no step of its own.
        for (; done < nodes.size() && step.size() < kRowsPerStep; ++done) {
            Record& node = step.append();
            for (const Field& field : addr.fields())
                setCut(node, field, nodes[done].value(field).text());
        }
        store.insert(addr, step);
    }
    transaction.commit();
}

} // namespace pdvex
