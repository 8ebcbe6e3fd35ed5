/*
 * Walks bills of material from a product down to its components. A BillOf supplies the bill of any
 * goods, either read on demand or loaded beforehand level by level, and explode uses it to build a
 * flat list of needs in which each level follows the one above. totalled then reduces that list to
 * one entry for each material. Needs point at rows held by the BillOf, so it has to outlive them.
 */
#include "products/rules/explosion.h"

#include "platform/store/store.h"
#include "platform/values/text.h"
#include "schema/bills.h"

#include <algorithm>
#include <map>

namespace pdvex {
namespace {

using db::bitem;

constexpr size_t kMostNeeds = 200'000;

} // namespace

BillOf storedBills(Store& store) {
    // Copies of the function share one cache through the pointer. A std::map keeps its elements in
    // place when others are added, so references returned earlier stay valid. An empty bill is
    // cached too and not read again.
    return [&store,
            read = std::make_shared<std::map<QString, RowSet>>()](const QString& product) -> const RowSet& {
        if (!read->contains(product))
            read->emplace(product, store.select(from(bitem).where(bitem.prodno == product)));
        return read->at(product);
    };
}

BillOf storedBillsBelow(Store& store, const QString& product, int levels) {
    auto read = std::make_shared<std::map<QString, RowSet>>();
    std::vector<Value> codes{product};
    for (int level = 1; level <= levels && !codes.empty(); ++level) {
        // Every code gets an empty bill first. The lines found can then be appended with at(), and
        // a goods without a bill still counts as read.
        for (const Value& code : codes)
            read->emplace(code.text(), RowSet(bitem.shape()));
        std::vector<Value> components;
        for (const Record& line : store.findAll(bitem.prodno, std::move(codes))) {
            read->at(line[bitem.prodno]).append(line);
            // Skipping goods already read ends the loop for a bill that contains itself.
            if (!read->contains(line[bitem.goodno]))
                components.push_back(line[bitem.goodno]);
        }
        codes = std::move(components);
    }
    return [read, none = std::make_shared<RowSet>(bitem.shape())](const QString& code) -> const RowSet& {
        const auto bill = read->find(code);
        return bill == read->end() ? *none : bill->second;
    };
}

// With a ratio of 2 and a loss rate of 5, the result is 2 + 2 * 5 / 100 = 2.1.
Decimal usageOf(const Record& line, bool withLoss) {
    const Decimal ratio = line[bitem.bomqty];
    return withLoss ? ratio + ratio * line[bitem.badrate] / 100 : ratio;
}

Needs explode(const BillOf& billOf, const QString& product, const Decimal& quantity, const Explosion& how) {
    Needs needs;
    const auto addComponents = [&](const QString& parent, Decimal parentQuantity, int level) {
        const RowSet& bill = billOf(parent);
        for (const Record& line : bill) {
            // The parent's quantity has already been rounded, so rounding carries on down the
            // levels.
            const Decimal needed = (parentQuantity * usageOf(line, how.withLoss)).rounded(how.decimals);
            needs.push_back(
                {.goodno = line[bitem.goodno], .quantity = needed, .level = level, .line = &line});
        }
        // Checked after each bill, so a circular bill with a large depth is stopped here before
        // the list grows without bound.
        if (needs.size() > kMostNeeds)
            throw Refusal(QString("%1 的組立展開超過 %2 筆,請檢查組立是否循環").arg(product).arg(kMostNeeds));
        return !bill.empty();
    };

    addComponents(product, quantity, 1);
    for (size_t i = 0; i < needs.size(); ++i) {
        // A reference would dangle, because addComponents may reallocate the vector. For the same
        // reason the flag is set through the index afterwards.
        const Need need = needs[i]; // the list grows meanwhile
        // At the deepest level the bill is not asked for at all, so an assembly there keeps
        // isMaterial true.
        if (need.level < how.levels && addComponents(need.goodno, need.quantity, need.level + 1))
            needs[i].isMaterial = false;
    }
    return needs;
}

// Sorting puts equal codes side by side, so comparing with the last total is enough: A 2, B 1, A 3
// becomes A 5, B 1. The level and line of a total are those of its first need.
Needs totalled(const Needs& needs) {
    Needs materials;
    std::ranges::copy_if(needs, std::back_inserter(materials), &Need::isMaterial);
    std::ranges::stable_sort(
        materials, [](const Need& a, const Need& b) { return compareBytes(a.goodno, b.goodno) < 0; });

    Needs totals;
    for (const Need& material : materials) {
        if (!totals.empty() && totals.back().goodno == material.goodno)
            totals.back().quantity += material.quantity;
        else
            totals.push_back(material);
    }
    return totals;
}

} // namespace pdvex
