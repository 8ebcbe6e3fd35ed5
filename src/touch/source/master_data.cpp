/*
 * Fills in the numbered columns of the goods by loop, naming each from its prefix and number, so
 * `maxqty[0]` is `maxqty1`. The loops run in constructor bodies, because the deques must exist
 * before columns are added to them.
 */
#include "touch/source/master_data.h"

namespace pdvex::touch {

void declareQuantityBreaks(Table* table, std::deque<Number>& maxqty, std::deque<Number>& mprice) {
    for (int n = 1; n <= 10; ++n) {
        maxqty.emplace_back(table, "maxqty" + QString::number(n), 13, 3);
        mprice.emplace_back(table, "mprice" + QString::number(n), 14, 4);
    }
}

HostGoods::HostGoods(const QString& database, const QString& name) : db::Goods(database, name) {
    for (int n = 6; n <= 9; ++n)
        higherDealerPrices.emplace_back(this, "listprice" + QString::number(n), 14, 4);
    declareQuantityBreaks(this, maxqty, mprice);
    for (int n = 1; n <= 5; ++n)
        shares.emplace_back(this, "gdrate" + QString::number(n), 8, 4);
}

const Number& HostGoods::dealerPrice(int level) const {
    // Level must be 1 to 9 and is not checked here: level 5 gives `listprice5`, level 6 gives
    // `higherDealerPrices[0]`, which is `listprice6`.
    const Number* schema[] = {&listprice1, &listprice2, &listprice3, &listprice4, &listprice5};
    return level <= 5 ? *schema[level - 1] : higherDealerPrices[level - 6];
}

} // namespace pdvex::touch
