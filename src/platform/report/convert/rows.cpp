#include "platform/report/convert/rows.h"

#include "platform/report/typesetting.h"

namespace pdvex::report {
namespace {

constexpr double kTolerance = 0.3;
constexpr double kNarrowest = 1;

/// The cell's rectangle, narrowed to what is written in it.
QRectF inkOf(const RowCell& cell) {
    if (!cell.text || cell.text->lines.size() != 1)
        return cell.rect;
    const QRectF line = lineRect(*cell.text, 0);
    return {line.left() - kTextPadding, cell.rect.top(), line.width() + 2 * kTextPadding, cell.rect.height()};
}

/// A layout may let items overlap where their texts do not, as a centred title and a date beside it do.
void separate(std::vector<RowCell>& cells) {
    const auto sortFromLeft = [&] {
        std::ranges::stable_sort(cells, {}, [](const RowCell& cell) { return cell.rect.left(); });
    };
    sortFromLeft();
    for (size_t next = 1; next < cells.size(); ++next)
        if (cells[next].rect.left() < cells[next - 1].rect.right() - kTolerance)
            for (RowCell* cell : {&cells[next - 1], &cells[next]})
                cell->rect = inkOf(*cell);
    sortFromLeft();
    for (double taken = 0; RowCell & cell : cells) {
        if (cell.rect.left() < taken + kTolerance)
            cell.rect.moveLeft(taken);
        cell.rect.setWidth(std::max(cell.rect.width(), kNarrowest));
        taken = cell.rect.right();
    }
}

} // namespace

std::vector<Row> rowsOf(const std::vector<PlacedText>& texts, const std::vector<PlacedPicture>& pictures) {
    std::vector<RowCell> cells;
    for (const PlacedText& text : texts)
        cells.push_back({.rect = text.rect, .text = &text});
    for (const auto& [rect, image] : pictures)
        cells.push_back({.rect = rect, .picture = image});
    std::ranges::stable_sort(cells, {}, [](const RowCell& cell) { return cell.rect.top(); });

    std::vector<Row> rows;
    QRectF shortest; // of the last row: a tall memo must not draw in the rows that stand beside it
    for (const RowCell& cell : cells) {
        const QRectF& rect = cell.rect;
        const bool joins =
            !rows.empty() && rect.top() + std::min(rect.height(), shortest.height()) / 2 < shortest.bottom();
        if (!joins)
            rows.push_back({.top = rect.top()});
        if (!joins || rect.bottom() < shortest.bottom())
            shortest = rect;
        rows.back().bottom = std::max(rows.back().bottom, rect.bottom());
        rows.back().cells.push_back(cell);
    }
    for (Row& row : rows)
        separate(row.cells);
    return rows;
}

QStringList wholeLines(const PlacedText& text) {
    const bool cut = text.lines.isEmpty() || text.lines.last().endsWith(u'…');
    return cut ? text.text.split('\n') : text.lines;
}

} // namespace pdvex::report
