#pragma once

#include "platform/report/block.h"
#include "platform/report/row_values.h"

namespace pdvex::report {

/// Fills bands with the values of the current row.
class Composer {
public:
    /// Gives the value of an item that has a total, which depends on where the report has got to.
    using TotalOf = std::function<Decimal(const Item& item)>;

    Composer(RowValues& values, const Feed& feed) : values_(values), feed_(feed) {}

    /// Of no height when the band is not printed.
    Block compose(const Band& band, BandKind kind, const TotalOf& totalOf);

private:
    PlacedText textOf(const Item& item, const TotalOf& totalOf);
    QString format(const Value& value, const Item& item);
    QString fillIn(const Item& label);
    QImage picture(const Item& item);

    RowValues& values_;
    const Feed& feed_;
    std::map<std::pair<const Item*, QString>, QImage> pictures_;
};

} // namespace pdvex::report
