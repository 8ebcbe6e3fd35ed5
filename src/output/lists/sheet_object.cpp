/*
 * Lets scripts edit a Workbook through objects that imitate spreadsheet macros. The sheet object
 * hands out range objects, and these hand out font and border objects; each holds a copy of its
 * block and a shared pointer to the book, so writes go straight to the cells. Property names are
 * compared in lower case. Setters return true for a name they handle and false for one they don't,
 * which is why the helpers that edit cells return true.
 */
#include "output/lists/sheet_object.h"

#include "platform/spreadsheet/workbook.h"
#include "platform/values/error.h"

#include <QRect>
#include <QRegularExpression>

namespace pdvex {
namespace {

using Arguments = const ScriptArguments&;
using Border = CellStyle::Border;

// The constants of spreadsheet macros.
enum Edge { kLeftEdge = 7, kTopEdge = 8, kBottomEdge = 9, kRightEdge = 10 };
constexpr int kContinuous = 1;
constexpr int kMedium = -4138;
constexpr int kCentre = -4108;
constexpr int kLeft = -4131;
constexpr int kRight = -4152;
constexpr int kTop = -4160;

/// A block of cells; x is the column and y the row.
struct Range {
    std::shared_ptr<Workbook> book;
    QRect area;

    // Both ends are included, as QRect's right() and bottom() are the last column and row inside
    // it.
    bool change(const std::function<void(Cell&)>& edit) const {
        for (int row = area.top(); row <= area.bottom(); ++row) {
            for (int column = area.left(); column <= area.right(); ++column)
                edit(book->cell(row, column));
        }
        return true;
    }

    // type_identity_t leaves T to be deduced from the member pointer alone, so the value may be of
    // a type that merely converts to it.
    template <class T>
    bool set(T CellStyle::*property, const std::type_identity_t<T>& value) const {
        return change([&](Cell& cell) { cell.style.*property = value; });
    }
};

QPoint placeOf(const QString& address) {
    static const QRegularExpression form(R"(^([A-Z]{1,3})(\d{1,7})$)");
    const auto parts = form.match(address.trimmed().toUpper());
    if (!parts.hasMatch())
        throw Error(QString("「%1」不是儲存格位址").arg(address));
    // Letters count in base 26 from A = 1, without a zero: "AB12" gives 1 * 26 + 2 = 28, thus
    // column 28 and row 12.
    int column = 0;
    for (const QChar letter : parts.captured(1))
        column = column * 26 + letter.unicode() - 'A' + 1;
    return {column, parts.captured(2).toInt()};
}

ScriptObjectPtr writeOnly(std::function<bool(const QString&, const ScriptValue&)> set) {
    return computedObject([](const QString&) { return ScriptValue(); }, std::move(set));
}

ScriptObjectPtr fontObject(const Range& range) {
    return writeOnly([range](const QString& name, const ScriptValue& value) {
        if (name == u"name")
            return range.set(&CellStyle::font, value.text());
        if (name == u"size")
            return range.set(&CellStyle::size, value.number().toDouble());
        // One text sets both flags: "粗斜體" gives bold and italic, and a text with neither character
        // clears both. The && chain goes on because set() returns true.
        return name == u"fontstyle" && range.set(&CellStyle::bold, value.text().contains(u'粗')) &&
               range.set(&CellStyle::italic, value.text().contains(u'斜'));
    });
}

/// The cells along one edge of a range, and which of their borders that is.
std::pair<QRect, Border CellStyle::*> edgeOf(const QRect& area, int edge) {
    // The corners are inclusive, so each result is one cell thick. For B2:D5 the left edge is
    // B2:B5 and the bottom edge B5:D5.
    switch (edge) {
    case kLeftEdge:
        return {QRect(area.topLeft(), area.bottomLeft()), &CellStyle::left};
    case kTopEdge:
        return {QRect(area.topLeft(), area.topRight()), &CellStyle::top};
    case kBottomEdge:
        return {QRect(area.bottomLeft(), area.bottomRight()), &CellStyle::bottom};
    case kRightEdge:
        return {QRect(area.topRight(), area.bottomRight()), &CellStyle::right};
    default:
        throw Error(QString("沒有第 %1 號框線").arg(edge));
    }
}

ScriptObjectPtr borderObject(const Range& whole, int edge) {
    // The edge is resolved when the script asks for the border, so an unknown number throws there
    // and not at a later write.
    const auto [area, side] = edgeOf(whole.area, edge);
    return writeOnly(
        [range = Range{whole.book, area}, side = side](const QString& name, const ScriptValue& value) {
            // Any weight other than medium becomes thin.
            if (name == u"weight")
                return range.set(side, value.integer() == kMedium ? Border::Medium : Border::Thin);
            if (name == u"linestyle" && value.integer() != kContinuous)
                return range.set(side, Border::None);
            // A continuous line raises a side to at least Thin but keeps one that ranks higher, so
            // setting the weight first and the line style second does not lose a medium line.
            if (name == u"linestyle")
                return range.change(
                    [&](Cell& cell) { cell.style.*side = std::max(cell.style.*side, Border::Thin); });
            return name == u"colorindex"; // lines are always in the automatic colour
        });
}

CellStyle::Align alignOf(int constant) {
    using enum CellStyle::Align;
    return constant == kCentre ? Centre : constant == kLeft ? Left : constant == kRight ? Right : General;
}

bool setProperty(const Range& range, const QString& name, const ScriptValue& value) {
    if (name == u"value")
        return range.change([&](Cell& cell) { cell.value = value.value(); });
    if (name == u"numberformatlocal")
        return range.set(&CellStyle::numberFormat, value.text());
    if (name == u"horizontalalignment")
        return range.set(&CellStyle::align, alignOf(value.integer()));
    // Just one flag is kept for vertical alignment: any constant but top clears it.
    if (name == u"verticalalignment")
        return range.set(&CellStyle::alignTop, value.integer() == kTop);
    if (name == u"wraptext")
        return range.set(&CellStyle::wrap, value.logical());
    if (name != u"columnwidth")
        return false;
    // Width belongs to whole columns, so the rows of the range play no part.
    for (int column = range.area.left(); column <= range.area.right(); ++column)
        range.book->setColumnWidth(column, value.number().toDouble());
    return true;
}

ScriptObjectPtr rangeObject(const Range& range) {
    return computedObject(
        [range](const QString& name) -> ScriptValue {
            // Reading a block gives its top left cell alone, and an empty cell gives a default
            // Value. Writing, in contrast, fills every cell of the block.
            if (name == u"value")
                return range.book->cell(range.area.top(), range.area.left()).value.value_or(Value());
            if (name == u"font")
                return fontObject(range);
            // Borders is a function of the edge number, so a script must name the edge before it
            // can set a line.
            if (name == u"borders")
                return [range](Arguments a) { return borderObject(range, a[0].integer()); };
            return {};
        },
        [range](const QString& name, const ScriptValue& value) { return setProperty(range, name, value); });
}

} // namespace

ScriptObjectPtr sheetObject(std::shared_ptr<Workbook> book, bool& visible) {
    const auto cells = [book](Arguments a) {
        // Scripts pass the row first, while QRect takes x, the column, first; hence the swapped
        // indexes.
        return rangeObject({book, QRect(a[1].integer(), a[0].integer(), 1, 1)});
    };
    const auto range = [book](Arguments a) {
        const QStringList corners = a[0].text().split(':');
        // An address without a colon is both first and last corner, giving one cell. span()
        // accepts the corners in either order, so "C3:A1" is the same block as "A1:C3".
        return rangeObject({book, QRect::span(placeOf(corners.first()), placeOf(corners.last()))});
    };
    const auto window = writeOnly([book](const QString& name, const ScriptValue& value) {
        if (name == u"displaygridlines")
            book->showGridLines(value.logical());
        return name == u"displaygridlines";
    });
    const auto members = plainObject({{"cells", cells}, {"range", range}, {"activewindow", window}});
    // The flag is held by reference: the caller's variable must outlive the returned object. It is
    // also the one property of the sheet object itself that can be set; the other members are only
    // read.
    return computedObject(
        [members, &visible](const QString& name) {
            return name == u"visible" ? visible : members->get(name);
        },
        [&visible](const QString& name, const ScriptValue& value) {
            if (name == u"visible")
                visible = value.logical();
            return name == u"visible";
        });
}

} // namespace pdvex
