#pragma once

#include "touch/host/common.h"
#include "touch/pads/pad_host.h"

/// The promotion rules of a goods line: a sale window, timed prices, a quantity add-on, a spend price and
/// companion goods. Each is switched on by its own setting.
namespace pdvex::touch {

/// The press that the rules work for.
struct Press {
    QString menuNo;
    int kindNo = 0;
    int goodsNo = 0;
    QString sizeNames;
    Decimal seasoningAddPrice, setMealAddPrice;
    int goodsLine = -1; ///< the goods line of the press in the order
};

struct Refusal_ {
    bool outsideSaleWindow = false;    ///< rule 1
    bool outsidePromotionDays = false; ///< rule 2
};

/// The table of a rule: rule 1 reads `promotion3`, rule 2 `promotion1`, rule 3 `promotion2`, rules 4
/// and 5 their own.
const Promotions& ruleTable(const Tables& tables, int rule);

/// Runs rules 1 to 5 on the press's goods line. Throws SourceFailure.
Refusal_ applyPromotions(PadHost& host, const Press& press);

/// Whether the row's day flags allow today.
bool validToday(const Promotions& t, const Record& row, const QDate& today, bool holiday,
                bool timedPromotion);

} // namespace pdvex::touch
