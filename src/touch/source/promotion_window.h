#pragma once

#include "platform/store/table.h"

#include <QDateTime>

#include <deque>

/// The promotion rows that the restaurant's and the shop's promotion tables share, and their time window.
namespace pdvex::touch {

/// The fields of a row's window: its first and last day, and its first and last hour and minute.
struct PromotionWindow {
    const Date& begdate;
    const Date& enddate;
    const Number& beghour;
    const Number& begmin;
    const Number& endhour;
    const Number& endmin;

    /// Whether today lies between the days and now between the hours, both ends included.
    bool holds(const Record& row, const QDateTime& now) const;
};

/// The fields of a promotion row that the restaurant's promotion tables (`promotion1` to `promotion5` of
/// `ts`) and the shop's (`promotion1` and `promotion2` of `st`) both hold; each adds the keys of what it
/// promotes.
struct PromotionTable : Table {
    PromotionTable(const QString& database, const QString& name);
    Date begdate{this, "begdate"};
    Date enddate{this, "enddate"};
    Number beghour{this, "beghour", 2};
    Number begmin{this, "begmin", 2};
    Number endhour{this, "endhour", 2};
    Number endmin{this, "endmin", 2};
    Number promprice{this, "promprice", 14, 4};
    Number promdis{this, "promdis", 8, 4}; ///< per cent of the price
    std::deque<Number> week;               ///< `day1` to `day7`: Monday to Sunday
    Number day10{this, "day10", 1};        ///< 1 = refuse the goods on a failed day test
    Number tradeqty{this, "tradeqty", 13, 3};
    Number tradeqty2{this, "tradeqty2", 13, 3};

    PromotionWindow window() const { return {begdate, enddate, beghour, begmin, endhour, endmin}; }
};

} // namespace pdvex::touch
