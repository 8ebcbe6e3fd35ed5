#pragma once

#include "core/settings.h"
#include "schema/master_counters.h"

namespace pdvex {

class Store;

/// How a new customer or supplier gets its code: a serial, as typed, or "?" and a group that a serial
/// follows.
struct PartyNumbering {
    const Text* code;
    const Text* counter;
    const db::GroupCounter* groups;
    PartyNumberingPlaces places;

    bool isSerial(const Settings& settings) const;
    /// The provisional serial code. Empty in the other modes, and when none is left.
    QString peek(Store& store, const Settings& settings) const;
    /// The final code for what stands in the key field. Throws Refusal when there can be none.
    QString take(Store& store, const Settings& settings, const QString& typed) const;
};

extern const PartyNumbering kCustomerNumbering;
extern const PartyNumbering kSupplierNumbering;

} // namespace pdvex
