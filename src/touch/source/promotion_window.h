#pragma once

#include "platform/store/table.h"

#include <QDateTime>

/// The time window of a promotion row, which the restaurant's and the shop's promotion tables both hold.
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

} // namespace pdvex::touch
