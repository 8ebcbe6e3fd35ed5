/*
 * Supplies the pieces that several goods windows share: the list of kinds, the drop-down that
 * offers it, and rows of three fields.
 */
#include "products/screens/goods_fields.h"

#include "platform/store/store.h"
#include "products/rules/kinds.h"
#include "schema/goods.h"

namespace pdvex {

using db::kind;

std::vector<Option> kindOptions(Store& store) {
    // The blank comes first and stands for no kind; it also keeps the list from ever being empty.
    std::vector<Option> options{{"", ""}};
    for (const Record& row : store.select(from(kind).only({kind.kindno})))
        options.push_back({row[kind.kindno], asStoredByGoods(row[kind.kindno])});
    return options;
}

Entry kindField(Store& store, const Field& of, const QString& caption) {
    // The store is held by reference and must outlive the entry.
    return field(of, caption).width(14).dropDown([&store] { return kindOptions(store); });
}

Item threeAbreast(const Entries& fields) {
    Items rows;
    Items row;
    // Seven fields give rows of 3, 3 and 1. The exchange empties `row` for the next round, and
    // comparing addresses finds the last field even if two are equal.
    for (const Entry& entry : fields) {
        row.push_back(entry);
        if (row.size() == 3 || &entry == &fields.back())
            rows.push_back(Row(std::exchange(row, {})));
    }
    return Column(rows);
}

} // namespace pdvex
