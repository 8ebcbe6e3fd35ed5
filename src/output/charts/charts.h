#pragma once

#include "platform/store/row_set.h"

#include <QImage>
#include <QSizeF>

#include <vector>

/// Charts drawn from the rows of a table, for site programs (`Gengraph`).
namespace pdvex {

class SiteProgram;

/// One kind of chart of the template, which its row's number chooses.
struct ChartKind {
    enum class Shape { Bars, SideBars, StackedBars, Lines, Areas, Pie };
    /// As the template writes it.
    static QString word(Shape shape);

    QString name;
    Shape shape = Shape::Bars;
    /// Above the chart; none when empty.
    QString title;
};

/// `graphxy`: the charts that a call of `Gengraph` may draw, and their size on paper in millimetres.
struct ChartTemplate {
    static constexpr char kFile[] = "graphxy.json";

    QString name;
    QSizeF size{160, 90};
    std::vector<ChartKind> kinds;
};

/// Throws an Error that says what is amiss, as a layout does.
ChartTemplate loadChartTemplate(const QString& path);

/// What a chart is drawn from: a line of series names, then a line for each category with a value for
/// each series. Each line ends with a carriage return and a line feed, and its cells are parted by tabs.
struct DataSheet {
    QStringList series;
    QStringList categories;
    /// For each series, a value for each category.
    std::vector<std::vector<double>> values;

    /// Cells that are missing or not numbers count as 0.
    static DataSheet read(const QString& text);
};

/// The data sheet that `Gengraph` hands every chart: a blank and the x name, then the category of each
/// row as stored and its series rounded to whole numbers. Throws Error for a field that the rows lack.
QString chartDataSheet(const RowSet& rows, const QString& xName, const QString& category,
                       const QStringList& series);

/// The series fields that `Gengraph` is given as one text: with one series the whole text, else the texts
/// between its commas, the last one taking the rest.
QStringList seriesNames(const QString& list, int count);

/// In the look of the reports, at 200 dots to the inch.
QImage drawChart(const ChartKind& kind, const DataSheet& sheet, QSizeF millimetres);

/// Offers `Gengraph`.
void offerChartProcedures(SiteProgram& program);

} // namespace pdvex
