/*
 * Turns a typeset document into a workbook. writeSpreadsheet takes rows, columns and cells from
 * gridOf, sets column widths and row heights in the sheet's own units, then gives each cell either
 * a value with a style or a picture. Numbers and dates go in as values rather than as their
 * printed text, and the number format is worked out from that text so that the sheet shows them
 * alike.
 */
#include "platform/report/convert/convert.h"
#include "platform/report/convert/grid.h"
#include "platform/report/convert/pictures.h"
#include "platform/report/typesetting.h"
#include "platform/spreadsheet/workbook.h"

namespace pdvex::report {
namespace {

constexpr double kMillimetresPerCharacter = 1.85; // the unit of a sheet's column widths
constexpr double kPointsPerMillimetre = 72 / 25.4;
constexpr double kSlack = 1.2; // the reader's font is not ours, and a number without room shows as ###
constexpr double kTallestRow = 409;

// A number whose text is empty does not count, so valueOf leaves its cell without a value and
// numberFormatOf gives it no format.
bool isNumber(const PlacedText& text) {
    return text.value.kind() == Value::Kind::Number && !text.text.isEmpty();
}

std::optional<Value> valueOf(const PlacedText& text) {
    if (text.text.isEmpty())
        return std::nullopt;
    if (isNumber(text))
        return text.value.number().rounded(text.decimals); // sums in the sheet agree with what it shows
    return text.value.kind() == Value::Kind::Date ? text.value : Value(text.text);
}

QString numberFormatOf(const PlacedText& text) {
    if (!isNumber(text))
        return {};
    // Below 1000 the text cannot tell whether commas are wanted, so the format allows them. With
    // two decimals, "1,234.50" gives #,##0.00 and "1234.50" gives 0.00.
    const bool commas = text.text.contains(',') || text.value.number().abs() < 1000;
    return (commas ? "#,##0" : "0") + (text.decimals > 0 ? '.' + QString(text.decimals, '0') : QString());
}

/// What was shrunk to fit the paper has room again in a sheet.
double typeSize(const Look& look) {
    return std::max(std::round(look.size), Look().size);
}

CellStyle styleOf(const PlacedText& text) {
    const Look& look = text.look;
    const auto border = look.lineWidth > 0 ? CellStyle::Border::Thin : CellStyle::Border::None;
    return {.font = look.font.isEmpty() ? houseFont() : look.font,
            .size = typeSize(look),
            .bold = look.bold,
            .italic = look.italic,
            .align = look.align == Align::Right    ? CellStyle::Align::Right
                     : look.align == Align::Center ? CellStyle::Align::Centre
                                                   : CellStyle::Align::Left,
            .alignTop = true,
            .wrap = wholeLines(text).size() > 1,
            .fill = look.fill.isValid() ? std::optional(look.fill.rgb() & RGB_MASK) : std::nullopt,
            .left = border,
            .right = border,
            .top = border,
            .bottom = border,
            .numberFormat = numberFormatOf(text)};
}

/// A sheet takes a picture's size from the resolution that its file states.
QByteArray pictureOf(const RowCell& cell) {
    QImage image = cell.picture;
    // Pixels times 1000 over millimetres are dots per metre: 300 pixels across 25 mm make 12000.
    image.setDotsPerMeterX(qRound(image.width() * 1000 / cell.rect.width()));
    image.setDotsPerMeterY(qRound(image.height() * 1000 / cell.rect.height()));
    return encoded(image);
}

double widthNeeded(const RowCell& cell) {
    if (!cell.text)
        return cell.rect.width();
    // Measured in the size that styleOf sets, since the printed type may be smaller and would make
    // the column too narrow.
    Look look = cell.text->look;
    look.size = typeSize(look);
    double widest = 0;
    for (const QString& line : wholeLines(*cell.text))
        widest = std::max(widest, widthOf(line, look));
    return widest * kSlack + 2 * kTextPadding;
}

} // namespace

void writeSpreadsheet(const Document& document, const QString& path) {
    const Grid grid = gridOf(document);
    Workbook book;
    book.fitToPageWidth(document.paper.width() > document.paper.height() ? Qt::Horizontal : Qt::Vertical);
    // Columns and rows count from 1 in the book but from 0 in the grid. A width of 185 mm becomes
    // 100 characters.
    for (int column = 0; const double width : widened(grid.widths, grid, widthNeeded))
        book.setColumnWidth(++column, std::min(width / kMillimetresPerCharacter, 255.0));
    for (int number = 0; const Row& row : grid.rows) {
        book.setRowHeight(++number, std::min((row.bottom - row.top) * kPointsPerMillimetre, kTallestRow));
        for (const RowCell& cell : row.cells)
            book.cell(number, cell.column + 1) =
                cell.text
                    ? Cell{.value = valueOf(*cell.text), .style = styleOf(*cell.text), .span = cell.span}
                    : Cell{.picture = pictureOf(cell)};
    }
    book.save(path);
}

} // namespace pdvex::report
