/*
 * Tests a promotion row's days first, then its hours, which apply anew on each day of the period.
 */
#include "touch/source/promotion_window.h"

#include "platform/store/record.h"

namespace pdvex::touch {
namespace {

// Zero-padding makes text order equal time order: 9 and 5 give "09:05", which sorts before
// "10:00".
QString hoursAndMinutes(const Decimal& hour, const Decimal& minute) {
    return QString("%1:%2").arg(hour.toInt(), 2, 10, QChar('0')).arg(minute.toInt(), 2, 10, QChar('0'));
}

} // namespace

bool PromotionWindow::holds(const Record& row, const QDateTime& now) const {
    const QDate today = now.date();
    if (today < row[begdate] || today > row[enddate])
        return false;
    // Seconds are dropped, so an end of 21:30 still holds at 21:30:59.
    const QString time = now.time().toString("HH:mm");
    return time >= hoursAndMinutes(row[beghour], row[begmin]) &&
           time <= hoursAndMinutes(row[endhour], row[endmin]);
}

} // namespace pdvex::touch
