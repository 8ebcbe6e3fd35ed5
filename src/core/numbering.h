#pragma once

#include "core/settings.h"
#include "platform/store/field.h"

#include <QDate>

namespace pdvex {

class Store;

/// Peeking stores nothing. Taking stores the number as the last one issued, in a transaction of its own,
/// so no two workstations get the same. A serial that has run out is a Refusal either way.
enum class Draw { Peek, Take };

/// `start` and the serial after `last`. It never starts again, which would issue used numbers.
QString numberAfter(const QString& start, const QString& last, int digits);

/// A continuous number: the prefix and the serial that follows the one in `counter`, a field of a one-row
/// table. The stored prefix is ignored, so a new prefix continues the serial.
QString getbotno(Store& store, const Field& counter, const QString& prefix, Draw draw, int digits = 5);

/// A period's number: head, stamp, and a serial that starts again with every stamp. The table of `counter`
/// has a row for each period, holding its last number without the head.
QString getbotn(Store& store, const Field& counter, const QString& head, Draw draw, const QString& stamp,
                int digits);

/// How one kind of document is numbered:
///
///     const Numbering kNumbering{.places = Settings::kOrderNumberingAt, .counter = &mseqno.cmdno,
///                                .period = &oseqno.seqno, .fixedHead = 'C'};
struct Numbering {
    enum class Mode { Continuous, Typed, ByDay, ByMonth };

    NumberingPlaces places; ///< where the settings keep its mode and prefix
    const Text* counter;
    const Text* period = nullptr; ///< without one, every mode but '0' is Typed
    char fixedHead = 0;           ///< heads ByMonth numbers in place of the prefix
    int digits = 5;               ///< of a continuous serial

    Mode mode(const Settings& settings) const;
    /// Whether the number is made from the document's date.
    bool isDated(const Settings& settings) const;

    /// The provisional number. Empty when there is none to show: typed, no date yet, or none left.
    QString peek(Store& store, const Settings& settings, QDate date = {}) const;
    /// The final number; empty when it is typed. Throws Refusal when the serial has run out, or when a
    /// dated mode has no date.
    QString take(Store& store, const Settings& settings, QDate date = {}) const;
};

} // namespace pdvex
