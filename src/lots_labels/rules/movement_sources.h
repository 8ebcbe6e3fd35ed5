#pragma once

#include <QString>

#include <vector>

namespace pdvex {

class Table;

/// One kind of line that moves lot stock. The recompute and the ledger both work from this description.
/// Fields are given by name, since most of the tables are the purchase-and-sales program's.
struct MovementSource {
    enum class Sign {
        In,
        Out,
        ByType, ///< out where `ttype` is "-"
        ByMark, ///< out where `outmark` is true
    };
    /// Whose name the ledger shows.
    enum class Party { None, Customer, CustomerInBrief, Supplier };
    /// What a header whose `stmark` is 1, kept out of stock, does to its lines.
    enum class KeptOut { Counted, Dropped, DroppedIfSetSo };

    /// The three things that lines are read for.
    enum Use { Stock = 1, Period = 2, Opening = 4, Ledger = Period | Opening, All = Stock | Ledger };

    struct Header {
        QString table; ///< empty when the lines say everything
        QString link = "tradeno";
        /// The uses that leave out a line without its header.
        int neededFor = 0;
        bool givesRoom = false;
        /// The uses that take the header's `datadate` for the line's date.
        int givesDateFor = 0;
        bool givesInvoice = false;
        KeptOut keptOut = KeptOut::Counted;
    };

    QString table;
    /// Set when the table is one of our own.
    const Table* own = nullptr;
    Sign sign;
    QString kind;
    /// Of the lines that go out, where lines go both ways.
    QString kindOut;
    QString quantity = "tradeqty";
    QString room = "stno";
    QString date = "tradedate";
    QString number = "tradeno";
    Party party = Party::None;
    Header header;
};

const std::vector<MovementSource>& movementSources();

} // namespace pdvex
