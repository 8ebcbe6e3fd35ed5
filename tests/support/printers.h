/*
 * GoogleTest finds these overloads through the namespace of the printed type, so those for Qt's
 * types stand in the global namespace and those for the program's own types in pdvex.
 */
#pragma once

#include "platform/values/value.h"

#include <ostream>

// How failed expectations show our values.

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QDate& date, std::ostream* out) {
    *out << (date.isValid() ? date.toString(Qt::ISODate).toStdString() : "(empty date)");
}

namespace pdvex {

inline void PrintTo(const Decimal& number, std::ostream* out) {
    *out << number.toString().toStdString();
}

inline void PrintTo(const Value& value, std::ostream* out) {
    *out << value.toString().toStdString();
}

} // namespace pdvex
