/*
 * Makes document numbers by adding one to the last number that a counter row holds. The settings
 * choose the mode: `next` then calls getbotno for one running serial, or getbotn for a serial to
 * each day or month, and both leave the reading and storing to `advance`. Peek and take follow the
 * same path, but only a take opens a transaction and stores its number. A serial that outgrows its
 * digits, or a dated mode without a usable date, ends in a Refusal, which peek turns into an empty
 * number.
 */
#include "core/numbering.h"

#include "core/language.h"
#include "platform/store/store.h"

namespace pdvex {
namespace {

using Mode = Numbering::Mode;

/// Reads the counter row that `rowOf` picks, and gives the number that `next` makes of its value.
/// A take reads only once it has the turn to write.
QString advance(Store& store, const Field& counter, Draw draw, const auto& rowOf, const auto& next) {
    // Spans both the read and the write: two takes that each read 41 before either had written
    // would both issue 42.
    std::optional<Transaction> transaction;
    if (draw == Draw::Take)
        transaction.emplace(store);
    const std::optional<Record> stored = rowOf();
    Record row = stored.value_or(Record(*counter.table()));
    // A Refusal from `next` leaves here, before the row is touched, so a refused take stores
    // nothing.
    const QString number = next(row.value(counter).text());
    if (transaction) {
        row.set(counter, number);
        store.updateOrInsert(stored, row);
        transaction->commit();
    }
    return number;
}

// In Taiwan years 2024 is 113, and a date before their year 1 is refused like a missing one.
QString stampOf(QDate date, Mode mode, const Settings& settings) {
    const int year = settings.numbersInTaiwanYears() ? taiwanYear(date) : date.year();
    if (!date.isValid() || year < 1)
        throw Refusal(
            bilingual("日期未輸入或不正確,無法編號", "A number cannot be made without a valid date"));
    // 7 May 2024 gives 20240507 by day and 2405 by month; in Taiwan years, 01130507 and 1305.
    return mode == Mode::ByDay ? QString::asprintf("%04d%02d%02d", year, date.month(), date.day())
                               : QString::asprintf("%02d%02d", year % 100, date.month());
}

QString next(const Numbering& numbering, Store& store, const Settings& settings, QDate date, Draw draw) {
    const QString prefix = settings.at(numbering.places.prefix());
    switch (const Mode mode = numbering.mode(settings)) {
    case Mode::Continuous:
        return getbotno(store, *numbering.counter, prefix, draw, numbering.digits);
    case Mode::ByDay:
        return getbotn(store, *numbering.period, {}, draw, stampOf(date, mode, settings), 2);
    case Mode::ByMonth:
        return getbotn(store, *numbering.period, numbering.fixedHead ? QChar(numbering.fixedHead) : prefix,
                       draw, stampOf(date, mode, settings), 4);
    case Mode::Typed:
        break;
    }
    return {};
}

} // namespace

QString numberAfter(const QString& start, const QString& last, int digits) {
    // With start 2405, last 0041 and four digits this gives 24050042; after 9999 the serial would
    // be 10000, five digits, and is refused.
    const QString serial = QString::number(std::max<qint64>(Decimal::leading(last).toInt(), 0) + 1);
    if (serial.size() > digits)
        throw Refusal(bilingual("流水號已用完(%1),無法再編號", "The serial numbers are used up (%1)")
                          .arg(start + last));
    return start + serial.rightJustified(digits, u'0');
}

QString getbotno(Store& store, const Field& counter, const QString& prefix, Draw draw, int digits) {
    return advance(
        store, counter, draw, [&] { return store.first(from(*counter.table())); },
        // The prefix always fills one place, or the serial could not be read back.
        [&](const QString& last) {
            // With prefix B, a stored A00041 gives B00042. A longer prefix is cut to its first
            // character.
            return numberAfter(prefix.leftJustified(1, u' ', true), last.mid(1, digits), digits);
        });
}

QString getbotn(Store& store, const Field& counter, const QString& head, Draw draw, const QString& stamp,
                int digits) {
    const auto periodRow = [&]() -> std::optional<Record> {
        // A day's number can begin with a month's stamp, so the length must match too.
        const Query rows =
            from(*counter.table()).where(beginsWith(counter, stamp)).orderBy({descending(counter)});
        // The month stamp 2024 (April 2020) also begins the day number 2024050701, but that has 10
        // characters, not the 4 + 4 of a month's number.
        for (const Record& row : store.select(rows)) {
            if (row.value(counter).text().size() == stamp.size() + digits)
                return row;
        }
        return std::nullopt;
    };
    // The head goes on after the number is stored, so that the period's row can still be found by
    // its stamp.
    return head + advance(store, counter, draw, periodRow, [&](const QString& last) {
               return numberAfter(stamp, last.mid(stamp.size()), digits);
           });
}

Mode Numbering::mode(const Settings& settings) const {
    const QString mark = settings.at(places.mode());
    if (mark == u"0")
        return Mode::Continuous;
    // Marks are compared as texts: "1" is Typed, and whatever sorts after "2" is ByMonth.
    if (!period || mark < u"2")
        return Mode::Typed;
    return mark == u"2" ? Mode::ByDay : Mode::ByMonth;
}

bool Numbering::isDated(const Settings& settings) const {
    return mode(settings) == Mode::ByDay || mode(settings) == Mode::ByMonth;
}

QString Numbering::peek(Store& store, const Settings& settings, QDate date) const {
    try {
        // Holds no claim on the number: another workstation may take it first, so the saved one
        // can differ.
        return next(*this, store, settings, date, Draw::Peek);
    } catch (const Refusal&) {
        // The entry can go on; take() says why when it is saved.
        return {};
    }
}

QString Numbering::take(Store& store, const Settings& settings, QDate date) const {
    return next(*this, store, settings, date, Draw::Take);
}

} // namespace pdvex
