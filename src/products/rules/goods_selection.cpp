/*
 * Builds queries that select goods by code range, kind and likeness to a sample record. goodsLike
 * starts from goodsBetween and adds a condition for each criterion that was filled in.
 */
#include "products/rules/goods_selection.h"

#include "products/rules/goods_user_fields.h"
#include "schema/goods.h"

namespace pdvex {

using db::goods;

Query goodsBetween(const Codes& codes, const QString& kind) {
    return from(goods.goodn).where(codes.of(goods.goodno) && equalsIfGiven(goods.kindno, kind));
}

// Takes the first 15 of the goods' user-defined fields, so goodsUserFields must return at least
// that many.
UserFields pickableUserFields() {
    constexpr int kPickable = 15;
    const UserFields all = goodsUserFields();
    return {all.begin(), all.begin() + kPickable};
}

Query goodsLike(const Record& sample, const Codes& codes, const Codes& kinds) {
    Query query = goodsBetween(codes);
    if (!kinds.last.isEmpty())
        query.where(kinds.of(goods.kindno));
    // Spaces around the typed text are dropped here, while the codes below are compared as they
    // were typed.
    for (const Text& field : {goods.goodname, goods.spec}) {
        if (!sample[field].isEmpty())
            query.where(contains(field, sample[field].trimmed()));
    }
    for (const Text& field : {goods.supno, goods.sgoodno, goods.gbarcode})
        query.where(equalsIfGiven(field, sample[field]));
    for (const UserField& user : pickableUserFields()) {
        if (const QString start = sample.value(user.field()).text(); !start.isEmpty())
            query.where(beginsWith(user.field(), start));
    }
    return query;
}

} // namespace pdvex
