/*
 * Sets the report as one table of characters on the grid that gridOf makes of all pages. Column
 * widths come from the texts, and setRow then aligns the lines of each cell within them. Pictures
 * leave blank room.
 */
#include "platform/desktop/files.h"
#include "platform/report/convert/convert.h"
#include "platform/report/convert/grid.h"
#include "platform/values/text.h"

#include <numeric>

namespace pdvex::report {
namespace {

constexpr int kGap = 2;

QStringList linesOf(const RowCell& cell) {
    return cell.text ? wholeLines(*cell.text) : QStringList();
}

double charactersNeeded(const RowCell& cell) {
    int widest = 0;
    for (const QString& line : linesOf(cell))
        widest = std::max(widest, textWidth(line));
    return widest + kGap;
}

QStringList setRow(const Row& row, const std::vector<double>& widths) {
    const auto startOf = [&](int column) {
        return int(std::accumulate(widths.begin(), widths.begin() + column, 0.0));
    };
    QStringList lines;
    for (const RowCell& cell : row.cells) {
        // The gap is kept free at the right: a column of 10 from 0 ends at 8, so a right-aligned
        // text of width 5 starts at 3.
        const int left = startOf(cell.column), right = startOf(cell.column + cell.span) - kGap;
        for (int number = 0; const QString& line : linesOf(cell)) {
            const int spare = right - left - textWidth(line);
            const Align align = cell.text->look.align;
            const int indent = align == Align::Right ? spare : align == Align::Center ? spare / 2 : 0;
            if (number == lines.size())
                lines << QString();
            // Cells come from left to right, so padding the line built so far reaches this cell's
            // start.
            lines[number] = padToWidth(lines[number], left + indent) + line;
            ++number;
        }
    }
    return lines;
}

} // namespace

void writePlainText(const Document& document, const QString& path) {
    const Grid grid = gridOf(document);
    // Starts from zero, so the printed millimetres play no part and the widths count characters.
    const auto widths = widened(std::vector<double>(grid.widths.size()), grid, charactersNeeded);
    QString content(QChar::ByteOrderMark);
    for (const Row& row : grid.rows)
        for (const QString& line : setRow(row, widths))
            content += trimmedRight(line) + "\r\n";
    writeFile(path, content.toUtf8());
}

} // namespace pdvex::report
