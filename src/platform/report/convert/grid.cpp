#include "platform/report/convert/grid.h"

#include "platform/report/convert/pictures.h"

#include <QRegularExpression>

#include <numeric>
#include <set>

namespace pdvex::report {
namespace {

constexpr double kNarrowestColumn = 3;

bool isIn(BandKind band, const Row& row) {
    return std::ranges::any_of(row.cells,
                               [&](const RowCell& cell) { return cell.text && cell.text->band == band; });
}

/// What a band says on a page, apart from the page's number. A header that says more, such as the next
/// slip's number, is no repeat.
QStringList wordingOf(BandKind band, const Page& page) {
    static const QRegularExpression pageNumber(R"(\d+(?=\s*頁)|(?:頁[次碼數]?|[Pp]age)\W*\d+)");
    QStringList wording;
    for (const PlacedText& text : page.texts)
        if (text.band == band)
            wording << QString(text.text).remove(pageNumber);
    return wording;
}

std::vector<Row> rowsWithoutRepeats(const std::vector<Page>& pages) {
    std::vector<Row> rows;
    for (size_t page = 0; page < pages.size(); ++page) {
        const auto sameAsOn = [&](size_t other, BandKind band) {
            return other < pages.size() && wordingOf(band, pages[other]) == wordingOf(band, pages[page]);
        };
        const bool headerRepeats = page > 0 && sameAsOn(page - 1, BandKind::PageHeader);
        const bool footerRepeats = sameAsOn(page + 1, BandKind::PageFooter);
        for (Row& row : rowsOf(pages[page].texts, picturesOf(pages[page])))
            if (!(headerRepeats && isIn(BandKind::PageHeader, row)) &&
                !(footerRepeats && isIn(BandKind::PageFooter, row)))
                rows.push_back(std::move(row));
    }
    return rows;
}

/// Where each column begins, and where the last one ends.
std::vector<double> edgesOf(const std::vector<Row>& rows) {
    const auto isDetail = [](const Row& row) { return isIn(BandKind::Detail, row); };
    const bool hasDetail = std::ranges::any_of(rows, isDetail);
    std::set<double> lefts;
    double right = 0;
    for (const Row& row : rows) {
        right = std::max(right, row.cells.back().rect.right());
        if (!hasDetail || isDetail(row))
            for (const RowCell& cell : row.cells)
                lefts.insert(cell.rect.left());
    }
    std::vector<double> edges;
    for (const double left : lefts)
        if (edges.empty() || left - edges.back() >= kNarrowestColumn)
            edges.push_back(left);
    edges.push_back(right);
    return edges;
}

/// Gives each cell the nearest columns that leave room for its neighbours. A row with more cells than
/// there are columns runs on to the right.
void place(Row& row, const std::vector<double>& edges) {
    const auto nearest = [&](double x) {
        return int(std::ranges::min_element(edges, {}, [&](double edge) { return qAbs(edge - x); }) -
                   edges.begin());
    };
    const int columns = int(edges.size()) - 1;
    for (int free = 0, waiting = int(row.cells.size()); RowCell & cell : row.cells) {
        cell.column = std::max(free, std::min(nearest(cell.rect.left()), columns - waiting--));
        free = cell.column + 1;
    }
    for (int limit = columns, index = int(row.cells.size()); index-- > 0;) {
        RowCell& cell = row.cells[index];
        cell.span = std::max(1, std::min(nearest(cell.rect.right()), limit) - cell.column);
        limit = cell.column;
    }
}

} // namespace

Grid gridOf(const Document& document) {
    Grid grid{.rows = rowsWithoutRepeats(document.pages)};
    const std::vector<double> edges = edgesOf(grid.rows);
    for (size_t edge = 1; edge < edges.size(); ++edge)
        grid.widths.push_back(edges[edge] - edges[edge - 1]);
    for (Row& row : grid.rows) {
        place(row, edges);
        grid.widths.resize(std::max(grid.widths.size(), row.cells.size()), kNarrowestColumn);
    }
    return grid;
}

std::vector<double> widened(std::vector<double> widths, const Grid& grid,
                            const std::function<double(const RowCell&)>& needed) {
    // Plain cells go first: the room that they make may do for those that span them.
    for (const bool spanning : {false, true})
        for (const Row& row : grid.rows)
            for (const RowCell& cell : row.cells)
                if ((cell.span > 1) == spanning) {
                    const auto first = widths.begin() + cell.column, end = first + cell.span;
                    end[-1] += std::max(0.0, needed(cell) - std::accumulate(first, end, 0.0));
                }
    return widths;
}

} // namespace pdvex::report
