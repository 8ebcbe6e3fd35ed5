#pragma once

#include <QDate>
#include <QString>

#include <optional>

/// Dates are QDate. The empty date is QDate(), which sorts below every other.
namespace pdvex {

enum class DateForm {
    Taiwan,       ///< 113.01.05
    MonthDayYear, ///< 01/05/2024
    YearMonthDay, ///< 2024/01/05
    DayMonthYear, ///< 05/01/2024
};

/// The form in which the whole program shows and reads dates, as a locale would be.
DateForm dateForm();
void setDateForm(DateForm form);

int taiwanYear(QDate date);

/// An empty text for the empty date.
QString formatDate(QDate date, DateForm form = dateForm());
/// Takes the three parts with any separators, or all digits run together. A text without digits is the
/// empty date; an impossible date is nothing.
std::optional<QDate> parseDate(QStringView text, DateForm form = dateForm());

} // namespace pdvex
