#pragma once

#include "core/ranges.h"
#include "output/print/job/print_job.h"

/// The reports on what is in stock. In their rows `quantity` is in the chosen unit, and `gwunit` names it.
namespace pdvex {

/// Numbered as the dialogs' options are. Goods without a factor for the unit count as none.
enum class StockUnit { Large = 1, Middle, Base };

struct StockChoice {
    Codes goods;
    /// Blank for all. Only as much of it counts as a goods record holds.
    QString kind;
    StockUnit unit = StockUnit::Base;
    bool withZero = true;
    bool withDiscontinued = true;
};

/// `pgqty`: the stock over all rooms. When the choice finds goods but hides them all, it prints an empty
/// page.
PrintJob goodsStock(Store& store, const StockChoice& choice);

/// `pdgqty`: the stock of each room, by goods.
PrintJob roomStock(Store& store, const StockChoice& choice, const Codes& rooms);

} // namespace pdvex
