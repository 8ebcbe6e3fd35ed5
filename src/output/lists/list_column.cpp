/*
 * Cuts a column descriptor at fixed positions and presents the parsed columns to scripts as
 * arrays. The parts stay text, and numbers are read from them where they are needed.
 */
#include "output/lists/list_column.h"

#include <QHash>

namespace pdvex {

std::optional<ListColumn> ListColumn::parse(const QString& descriptor) {
    constexpr qsizetype kCaptionStart = 18;
    qsizetype comma = -1;
    // Looks for the seventh comma, which ends the caption; later commas belong to the expression.
    // In "S,2,0012,21,11,01, 金額 ,amount" it is at 22, so the caption takes positions 18 to 21.
    for (int count = 0; count < 7; ++count) {
        comma = descriptor.indexOf(',', comma + 1);
        if (comma < 0)
            return std::nullopt;
    }
    // Fields shorter than their places would leave the caption a negative length.
    if (comma < kCaptionStart)
        return std::nullopt;

    ListColumn column{.type = descriptor.mid(0, 1),
                      .decimals = descriptor.mid(2, 1),
                      .width = descriptor.mid(4, 4),
                      .style = descriptor.mid(9, 2),
                      .size = descriptor.mid(12, 2),
                      .spacing = descriptor.mid(15, 2),
                      .caption = descriptor.mid(kCaptionStart, comma - kCaptionStart),
                      .expression = descriptor.mid(comma + 1)};
    // A hidden column keeps its number and is merely made very narrow.
    if (column.isHidden())
        column.width = "0.01";
    else if (Decimal::leading(column.width) <= 0)
        column.width = "8.38";
    return column;
}

ScriptValue columnTable(const std::vector<ListColumn>& columns, const QString& name) {
    using Element = std::function<Value(const ListColumn&)>;
    static const QHash<QString, Element> elements{
        {"afname", &ListColumn::expression}, {"aftype", &ListColumn::type},
        {"afdec", &ListColumn::decimals},    {"afstyle", &ListColumn::style},
        {"afsize", &ListColumn::size},       {"afspace", &ListColumn::spacing},
        {"afcap", &ListColumn::caption},     {"afcolwidth", &ListColumn::width},
        {"afcapstyle", &ListColumn::style},  {"afcapsize", &ListColumn::size},
        {"asubsum", &ListColumn::subtotal},  {"atotsum", &ListColumn::total},
    };
    // An unknown name yields an empty function. That also holds for afcol, which has no member
    // behind it and is filled from the positions below.
    const Element element = elements.value(name);
    if (columns.empty() || (!element && name != u"afcol"))
        return {};

    ScriptList table(1); // columns count from 1, as their descriptors do
    // For afcol the size of the table before the push is the column's number: three columns with
    // the second hidden give 1, false, 3.
    for (const ListColumn& column : columns) {
        if (element)
            table.push_back(element(column));
        else
            table.push_back(column.isHidden() ? Value(false) : Value(table.size()));
    }
    return table;
}

} // namespace pdvex
