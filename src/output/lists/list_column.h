#pragma once

#include "platform/script/script_object.h"

#include <optional>

namespace pdvex {

/// One column of a spreadsheet list, from a descriptor such as "S,2,0012,21,11,01, 金額 ,amount".
struct ListColumn {
    /// Nothing when the descriptor lacks its seventh comma.
    static std::optional<ListColumn> parse(const QString& descriptor);

    bool isSummed() const { return type == u"S" || type == u"T"; }
    bool isHidden() const { return type == u"X"; }
    /// The piece of a row string that shows this value in the column's font.
    QString segment(const QString& value) const { return style + ',' + size + ',' + value; }
    Decimal rounded(const Decimal& number) const { return number.rounded(decimals.toInt()); }

    // As the descriptor spells them, which is how hooks read them.
    QString type;
    QString decimals;
    QString width;
    QString style; ///< a font digit and a style digit
    QString size;
    QString spacing;
    QString caption;
    QString expression;

    Decimal subtotal;
    Decimal total;
};

/// The array of that lower-case name (`afname`, `asubsum`, ...), whose element n describes column n.
/// Undefined for any other name, and while there are no columns.
ScriptValue columnTable(const std::vector<ListColumn>& columns, const QString& name);

} // namespace pdvex
