#pragma once

#include "platform/store/condition.h"

#include <QDate>

namespace pdvex {

/// From one value to another, both included. A start beyond the end holds nothing.
template <class T>
struct Between {
    T first;
    T last;

    Condition of(const Field& field) const { return between(field, first, last); }
};

using Codes = Between<QString>;
using Period = Between<QDate>;

} // namespace pdvex
