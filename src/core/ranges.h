#pragma once

#include "platform/script/scope.h"
#include "platform/store/condition.h"

#include <QDate>

namespace pdvex {

/// From one value to another, both included. A start beyond the end holds nothing.
template <class T>
struct Between {
    T first;
    T last;

    Condition of(const Field& field) const { return between(field, first, last); }
    /// The two ends as variables of a layout.
    Scope as(const QString& firstName, const QString& lastName) const {
        return {{firstName, first}, {lastName, last}};
    }
};

using Codes = Between<QString>;
using Period = Between<QDate>;

} // namespace pdvex
