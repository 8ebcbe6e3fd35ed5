#pragma once

#include "output/designer/editing/design.h"

namespace pdvex::designer {

/// All that is evaluated for the item: its text or what the braces of a label hold, and its options.
QStringList expressionsOf(const Item& item);
QStringList expressionsOf(const Band& band);

/// The fields and variables that the expressions read, such as "qty" and "goods.goodname".
QStringList namesIn(const QStringList& expressions);

/// For the user to choose from: the names that the layout reads already, those that every report has, and
/// the other fields of the related tables.
QStringList suggestions(const Design& design);

/// An expression for that very text.
QString quoted(const QString& text);

/// Throws an Error that names the band of the first expression with a syntax error.
void checkExpressions(const Design& design);

} // namespace pdvex::designer
