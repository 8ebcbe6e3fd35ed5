#pragma once

#include "platform/report/look.h"
#include "platform/report/printer_block.h"

#include <QMarginsF>
#include <QRectF>

#include <vector>

/// A report or label layout as plain values; docs/layouts.md describes it. Lengths are millimetres.
namespace pdvex::report {

/// What becomes of a text that is too long for its item. Numbers and dates always shrink, without limit.
enum class Overflow {
    Shrink,  ///< one line, in smaller type; what still does not fit is cut
    Wrap,    ///< as many lines as the item holds, likewise
    Stretch, ///< the item grows, and its band with it
};

enum class Total { None, Sum, Count };

struct Item {
    enum class Kind { Label, Field, Line, Box, Picture, Barcode };

    Kind kind = Kind::Label;
    /// A label's text, in which `{expression}` stands for its value and `{{` for a brace.
    /// For a field, a picture (its path) and a barcode: an expression.
    QString text;
    /// From the band's top and the left margin. A line runs from the top left to the bottom right.
    QRectF rect;
    QString style = "text"; ///< a file notes only where `look` differs from this style
    Look look;
    QString when; ///< printed only when this expression holds; empty: always
    Overflow overflow = Overflow::Shrink;
    /// An expression such as "2" or "cqtydec", which also brings thousands commas. Empty: as the number is.
    QString decimals;
    bool blankZero = false;
    /// Over the rows so far, which makes it a running total in the detail band.
    Total total = Total::None;
    /// Where the total starts again: "report", "page" or a group's `by`. Empty: as its band suggests.
    QString per;

    bool operator==(const Item&) const = default;
};

/// A band of no height is not printed.
struct Band {
    double height = 0;
    QString when;
    std::vector<Item> items;

    bool operator==(const Band&) const = default;
};

/// A run of rows for which the expression `by` gives the same value.
struct Group {
    QString by;
    bool newPage = false;
    bool repeatHeader = true; ///< on every page that the group runs on to
    Band header;
    Band footer;

    bool operator==(const Group&) const = default;
};

struct Paper {
    QSizeF size{210, 297}; ///< as it is read: wider than high is landscape
    QMarginsF margins{10, 10, 10, 10};
    int across = 1; ///< detail bands side by side, for labels
    double gap = 0; ///< between them

    double bodyWidth() const { return size.width() - margins.left() - margins.right(); }
    double bodyHeight() const { return size.height() - margins.top() - margins.bottom(); }
    double detailWidth() const { return (bodyWidth() - gap * (across - 1)) / across; }
    /// Throws Refusal when margins and gaps leave nothing to print on.
    void requireRoom() const;

    bool operator==(const Paper&) const = default;
};

struct Layout {
    QString name; ///< of the print job and the PDF document
    Paper paper;
    PrinterBlock printer;
    Styles styles = houseStyles();

    Band title; ///< once, above the first page header
    Band pageHeader;
    std::vector<Group> groups; ///< the outermost first
    Band detail;
    Band summary;
    Band pageFooter;

    /// An item in one of this layout's styles; without a style, in the usual one for its kind.
    /// Throws Error when there is no such style.
    Item newItem(Item::Kind kind, const QString& text, const QRectF& rect, const QString& style = {}) const;

    bool operator==(const Layout&) const = default;
};

/// "rule" for lines and boxes, else "text".
QString usualStyle(Item::Kind kind);

} // namespace pdvex::report
