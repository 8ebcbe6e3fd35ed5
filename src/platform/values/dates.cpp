/*
 * Turns dates into text and back in one of four forms, with a form shared by the whole process as
 * the default. Parsing splits the text into three parts, puts them in the order year, month, day,
 * completes a short year and then lets QDate judge the result.
 */
#include "platform/values/dates.h"

#include <QRegularExpression>

namespace pdvex {
namespace {

constexpr int kTaiwanEpoch = 1911;

DateForm currentForm = DateForm::Taiwan;

bool yearComesFirst(DateForm form) {
    return form == DateForm::Taiwan || form == DateForm::YearMonthDay;
}

} // namespace

DateForm dateForm() {
    return currentForm;
}

void setDateForm(DateForm form) {
    currentForm = form;
}

// 2024 gives 113. 1911 gives 0 and earlier years less, so formatDate tests the year before it uses
// this number.
int taiwanYear(QDate date) {
    return date.year() - kTaiwanEpoch;
}

QString formatDate(QDate date, DateForm form) {
    if (!date.isValid())
        return {};
    const auto [year, month, day] = std::tuple(date.year(), date.month(), date.day());
    switch (form) {
    case DateForm::MonthDayYear:
        return QString::asprintf("%02d/%02d/%04d", month, day, year);
    case DateForm::YearMonthDay:
        return QString::asprintf("%04d/%02d/%02d", year, month, day);
    case DateForm::DayMonthYear:
        return QString::asprintf("%02d/%02d/%04d", day, month, year);
    case DateForm::Taiwan:
        break;
    }
    // A year before the epoch has no Taiwan number; its four digits read back as a calendar year.
    return QString::asprintf("%03d.%02d.%02d", year > kTaiwanEpoch ? taiwanYear(date) : year, month, day);
}

std::optional<QDate> parseDate(QStringView text, DateForm form) {
    static const QRegularExpression separators(R"([./\- ]+)");
    QStringList parts = text.toString().split(separators, Qt::SkipEmptyParts);
    // Blank text or separators alone give the empty date rather than a failure, so an entry can be
    // cleared.
    if (parts.isEmpty())
        return QDate();
    // Digits run together are cut by position. With the year first, the last four are month and
    // day: 1130105 gives 113, 01, 05. Otherwise the year is what follows the first four: 01052024
    // gives 01, 05, 2024.
    if (const QString digits = parts[0]; parts.size() == 1 && digits.size() >= 6) {
        parts = yearComesFirst(form)
                    ? QStringList{digits.chopped(4), digits.right(4).left(2), digits.right(2)}
                    : QStringList{digits.left(2), digits.mid(2, 2), digits.mid(4)};
    }
    if (parts.size() != 3)
        return std::nullopt;

    if (form == DateForm::MonthDayYear)
        parts = {parts[2], parts[0], parts[1]};
    else if (form == DateForm::DayMonthYear)
        parts = {parts[2], parts[1], parts[0]};

    // A part that is not a number becomes 0, which fails the checks below as year, month or day.
    int year = parts[0].toInt();
    if (form == DateForm::Taiwan && year > 0 && year < 1000)
        year += kTaiwanEpoch;
    else if (form != DateForm::Taiwan && parts[0].size() == 2 && parts[0][0].isDigit() &&
             parts[0][1].isDigit())
        year += 2000;
    const QDate date(year, parts[1].toInt(), parts[2].toInt());
    if (!date.isValid() || year < 1000 || year > 9999)
        return std::nullopt;
    return date;
}

} // namespace pdvex
