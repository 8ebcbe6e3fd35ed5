// Qt's charts, drawn in the look of the reports. A module of its own, which the first chart loads, so that
// starting the program does not load Qt's chart libraries.

#include "output/charts/drawing/chart_drawing.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QHorizontalBarSeries>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QPieSeries>
#include <QStackedBarSeries>
#include <QValueAxis>

namespace pdvex {
namespace {

using ChartShape = ChartKind::Shape;

// The reports print in greys, so the charts do too: series are told apart by shade, and lines by their
// dashes and marks.
const QColor kShades[] = {QColor(0x3a, 0x3a, 0x3a), QColor(0x8c, 0x8c, 0x8c), QColor(0xc4, 0xc4, 0xc4),
                          QColor(0x60, 0x60, 0x60), QColor(0xa8, 0xa8, 0xa8), QColor(0xe0, 0xe0, 0xe0)};
const QColor kGrid(0x80, 0x80, 0x80);
const QColor kFaintGrid(0xd0, 0xd0, 0xd0);
constexpr double kDotsPerInch = 200;
/// What Qt takes a point of type to be on the screen, in which a chart is laid out.
constexpr double kLayoutDotsPerInch = 96;

QColor shade(int series) {
    return kShades[series % std::size(kShades)];
}

QFont houseFont(double points, bool bold = false) {
    QFont font("Noto Sans CJK TC");
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void styleAxis(QAbstractAxis* axis, bool gridLines) {
    axis->setLabelsFont(houseFont(8));
    axis->setLabelsColor(Qt::black);
    axis->setLinePen(QPen(kGrid, 1));
    axis->setGridLineVisible(gridLines);
    axis->setGridLinePen(QPen(kFaintGrid, 1));
    axis->setTitleVisible(false);
}

/// Categories along one edge and values along the other, from 0 and with round steps.
void addAxes(QChart& chart, const DataSheet& sheet, bool sideways, bool stacked) {
    double top = 0, bottom = 0;
    for (int category = 0; category < sheet.categories.size(); ++category) {
        double up = 0, down = 0;
        for (const auto& values : sheet.values) {
            const double value = values[category];
            if (stacked)
                (value < 0 ? down : up) += value;
            else
                up = std::max(up, value), down = std::min(down, value);
        }
        top = std::max(top, up);
        bottom = std::min(bottom, down);
    }
    auto* categories = new QBarCategoryAxis;
    categories->append(sheet.categories);
    categories->setReverse(sideways); // read from the top down, as the table is
    auto* values = new QValueAxis;
    values->setRange(bottom, top > bottom ? top : bottom + 1);
    values->applyNiceNumbers();
    values->setLabelFormat("%.0f");
    styleAxis(categories, false);
    styleAxis(values, true);
    chart.addAxis(categories, sideways ? Qt::AlignLeft : Qt::AlignBottom);
    chart.addAxis(values, sideways ? Qt::AlignBottom : Qt::AlignLeft);
    for (QAbstractSeries* series : chart.series()) {
        series->attachAxis(categories);
        series->attachAxis(values);
    }
}

void addBars(QChart& chart, const DataSheet& sheet, ChartShape shape) {
    QAbstractBarSeries* bars = nullptr;
    if (shape == ChartShape::SideBars)
        bars = new QHorizontalBarSeries;
    else if (shape == ChartShape::StackedBars)
        bars = new QStackedBarSeries;
    else
        bars = new QBarSeries;
    for (int series = 0; series < int(sheet.values.size()); ++series) {
        auto* set = new QBarSet(sheet.series.value(series));
        set->setColor(shade(series));
        set->setBorderColor(Qt::black);
        for (const double value : sheet.values[series])
            set->append(value);
        bars->append(set);
    }
    chart.addSeries(bars);
    addAxes(chart, sheet, shape == ChartShape::SideBars, shape == ChartShape::StackedBars);
}

void addLines(QChart& chart, const DataSheet& sheet, bool areas) {
    const Qt::PenStyle dashes[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine};
    for (int series = 0; series < int(sheet.values.size()); ++series) {
        auto* line = new QLineSeries;
        for (int category = 0; category < int(sheet.values[series].size()); ++category)
            line->append(category, sheet.values[series][category]);
        QAbstractSeries* shown = line;
        if (areas) {
            auto* area = new QAreaSeries(line);
            // An area does not own the line that bounds it.
            line->setParent(area);
            QColor fill = shade(series);
            fill.setAlphaF(0.55);
            area->setBrush(fill);
            area->setPen(QPen(Qt::black, 1.2));
            shown = area;
        } else {
            line->setPen(QPen(Qt::black, 1.6, dashes[series % std::size(dashes)]));
            line->setPointsVisible(true);
            line->setMarkerSize(6);
            line->setColor(shade(series).darker(150));
        }
        shown->setName(sheet.series.value(series));
        chart.addSeries(shown);
    }
    addAxes(chart, sheet, false, false);
}

/// A pie shows the first series, a slice for each category.
void addPie(QChart& chart, const DataSheet& sheet) {
    auto* pie = new QPieSeries;
    pie->setPieSize(0.7);
    const std::vector<double> values = sheet.values.empty() ? std::vector<double>() : sheet.values.front();
    double total = 0;
    for (const double value : values)
        total += std::max(0.0, value);
    for (int category = 0; category < int(values.size()); ++category) {
        const double value = std::max(0.0, values[category]);
        QPieSlice* slice = pie->append(sheet.categories[category], value);
        slice->setBrush(shade(category));
        slice->setBorderColor(Qt::white);
        slice->setLabel(QString("%1 %2%")
                            .arg(sheet.categories[category].trimmed())
                            .arg(total > 0 ? value * 100 / total : 0, 0, 'f', 1));
        slice->setLabelFont(houseFont(8));
        slice->setLabelVisible(value > 0);
        slice->setLabelColor(Qt::black);
    }
    chart.addSeries(pie);
}

QImage draw(const ChartKind& kind, const DataSheet& sheet, QSizeF millimetres) {
    const QSizeF laidOut = millimetres / 25.4 * kLayoutDotsPerInch;
    QGraphicsScene scene;
    auto* chart = new QChart;
    scene.addItem(chart);
    chart->setGeometry(QRectF(QPointF(), laidOut));
    chart->setBackgroundRoundness(0);
    chart->setBackgroundPen(QPen(kGrid, 0.5));
    chart->setDropShadowEnabled(false);
    chart->setMargins(QMargins(6, 4, 6, 4));
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setTitle(kind.title);
    chart->setTitleFont(houseFont(11, true));
    chart->setTitleBrush(Qt::black);

    switch (kind.shape) {
    case ChartShape::Bars:
    case ChartShape::SideBars:
    case ChartShape::StackedBars:
        addBars(*chart, sheet, kind.shape);
        break;
    case ChartShape::Lines:
    case ChartShape::Areas:
        addLines(*chart, sheet, kind.shape == ChartShape::Areas);
        break;
    case ChartShape::Pie:
        addPie(*chart, sheet);
        break;
    }
    QLegend* legend = chart->legend();
    legend->setFont(houseFont(8));
    legend->setLabelColor(Qt::black);
    legend->setAlignment(kind.shape == ChartShape::Pie ? Qt::AlignRight : Qt::AlignBottom);
    // A legend only names series, and a pie's slices are labelled already.
    const bool named =
        std::ranges::any_of(sheet.series, [](const QString& name) { return !name.trimmed().isEmpty(); });
    legend->setVisible(kind.shape != ChartShape::Pie && named);

    // A chart lays itself out when the event loop gets round to it; here it is drawn at once.
    chart->layout()->activate();

    const double scale = kDotsPerInch / kLayoutDotsPerInch;
    QImage picture((laidOut * scale).toSize(), QImage::Format_RGB32);
    picture.setDotsPerMeterX(qRound(kDotsPerInch / 0.0254));
    picture.setDotsPerMeterY(qRound(kDotsPerInch / 0.0254));
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    scene.render(&painter, QRectF(QPointF(), picture.size()), QRectF(QPointF(), laidOut));
    return picture;
}

} // namespace
} // namespace pdvex

extern "C" Q_DECL_EXPORT void pdvexDrawChart(const pdvex::ChartKind& kind, const pdvex::DataSheet& sheet,
                                             QSizeF millimetres, QImage& picture) {
    picture = pdvex::draw(kind, sheet, millimetres);
}
