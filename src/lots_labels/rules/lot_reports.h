#pragma once

#include "core/ranges.h"
#include "output/print/job/print_job.h"

namespace pdvex {

struct LedgerChoice {
    Codes goods;
    QString lot;  ///< blank for all
    QString room; ///< likewise
    Period period;
};

/// `plgio`: each lot's opening balance and its movements in the period. It does not look at lot stock.
PrintJob lotLedger(const Session& session, const LedgerChoice& choice);

/// Numbered as the dialog's options are.
enum class LotOrder { Goods = 1, Lot, Room };

struct LotStockChoice {
    Codes rooms;
    Codes lots;
    Codes suppliers; ///< the goods' main ones
    Codes goods;
    LotOrder order = LotOrder::Goods;
    bool withZero = true;
};

/// `plgqty`: lot stock as it is stored.
PrintJob lotStockReport(Store& store, const LotStockChoice& choice);

} // namespace pdvex
