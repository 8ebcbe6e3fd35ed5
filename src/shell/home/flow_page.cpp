/*
 * Draws a flow chart that stretches with its page and puts a button on each box. FlowPage pairs
 * boxes with the lanes they lie on, records the places of both in sheet units, and converts these
 * to page pixels when it is resized or painted. The page paints the lanes and arrows, while each
 * HotSpot paints itself through paintBox(). The painting functions take what they need as
 * arguments and do not depend on a FlowPage.
 */
#include "shell/home/flow_page.h"

#include "framework/messages.h"
#include "framework/workbench.h"
#include "shell/home/flow_charts.h"
#include "shell/home/parts.h"
#include "shell/menu_table.h"

#include <QAbstractButton>
#include <QPainter>

namespace pdvex {
namespace {

using Box = FlowChart::Box;
using Lane = FlowChart::Lane;

constexpr QColor kArrow{0x6b, 0x7c, 0x8a};
constexpr QColor kUnavailable{0x8f, 0x97, 0x9e};

void setType(QPainter& painter, double pixels, bool bold = false) {
    QFont font = painter.font();
    font.setPixelSize(qRound(pixels));
    font.setBold(bold);
    painter.setFont(font);
}

class HotSpot : public QAbstractButton {
public:
    // bar_ is null when the box stands for no menu bar. The tooltip, the click and the look all
    // depend on that test.
    HotSpot(Workbench& bench, const Box& box, const Lane& lane, QWidget* page)
        : QAbstractButton(page), box_(box), lane_(lane), bar_(barAt(box.place)) {
        setObjectName(QString("Container%1").arg(box.number));
        setText(box.caption);
        setToolTip(bar_ ? bar_->prompt : QString());
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_Hover);
        connect(this, &QAbstractButton::clicked, [this, &bench] {
            if (bar_)
                reportingErrors([&] { bench.open(bar_->screen, bar_->place); });
            else
                msgbox("S 此版本不提供此功能!");
        });
    }

    QRectF onSheet() const {
        // The centre is the middle of the box: a centre of (200, 100) and a size of 120 x 60 give
        // a top left corner of (140, 70).
        return {box_.centre - QPointF(lane_.boxSize.width(), lane_.boxSize.height()) / 2, lane_.boxSize};
    }
    int number() const { return box_.number; }

private:
    void paintEvent(QPaintEvent*) override {
        // The steps of the work itself are the largest boxes, and solid.
        const bool isStep = lane_.boxSize.height() > 80;
        QPainter painter(this);
        paintBox(painter, rect(), box_, lane_,
                 {.colour = bar_ ? lane_.colour : kUnavailable,
                  .solid = bar_ && isStep,
                  .dashed = !bar_,
                  .emphasis = isDown()       ? 2
                              : underMouse() ? 1
                                             : 0});
    }

    // This and lane_ refer to elements of the page's chart, so its vectors must not change once
    // the buttons exist.
    const Box& box_;
    const Lane& lane_;
    const MenuBar* bar_;
};

/// Straight across or straight down where that is possible, and otherwise down, across and down.
QPolygonF route(const QRectF& from, const QRectF& to) {
    const QPointF start = from.center();
    const QPointF end = to.center();
    // The target starts above the source's lower edge, so the two count as side by side. The arrow
    // runs level with the target's centre, between the facing edges.
    if (to.top() < from.bottom()) {
        const bool rightwards = start.x() < end.x();
        return QList{QPointF(rightwards ? from.right() : from.left(), end.y()),
                     QPointF(rightwards ? to.left() : to.right(), end.y())};
    }
    // The centre of the narrower one decides, so an arrow can meet a wide lane anywhere along its
    // edge. A box from 100 to 200 above a lane from 0 to 600 gives x = 150, which is inside both,
    // and a straight line.
    if (const double x = from.width() < to.width() ? start.x() : end.x();
        x > std::max(from.left(), to.left()) && x < std::min(from.right(), to.right()))
        return QList{QPointF(x, from.bottom()), QPointF(x, to.top())};
    // The line crosses halfway down the gap: from a lower edge at 100 to an upper edge at 140, it
    // bends at 120.
    const double middle = (from.bottom() + to.top()) / 2;
    return QList<QPointF>{
        {start.x(), from.bottom()}, {start.x(), middle}, {end.x(), middle}, {end.x(), to.top()}};
}

// The path needs at least two points, as the last two give the arrowhead its direction. At scale
// 1, a path going down to y = 100 has its tip at 98, its line ending at 89 and the base of its
// head at 88, so line and head overlap by one unit and leave no gap.
void drawArrow(QPainter& painter, QPolygonF path, double scale) {
    const QLineF last = QLineF(path[path.size() - 2], path.last()).unitVector();
    const QPointF along = QPointF(last.dx(), last.dy()) * scale;
    const QPointF across(-along.y(), along.x());
    const QPointF tip = path.last() - 2 * along;
    path.last() = tip - 9 * along;
    painter.setPen(QPen(kArrow, 2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.drawPolyline(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kArrow);
    painter.drawPolygon(QPolygonF({tip, tip - 10 * along + 5.5 * across, tip - 10 * along - 5.5 * across}));
}

class FlowPage : public QWidget {
public:
    FlowPage(Workbench& bench, FlowChart chart) : chart_(std::move(chart)) {
        // Reads the member, since the parameter has been moved from and the buttons keep
        // references to these elements.
        for (const Lane& lane : chart_.lanes) {
            // Lanes and boxes share this map, which lets an arrow name either; their numbers must
            // therefore differ.
            areas_[lane.number] = lane.area;
            for (const Box& box : chart_.boxes) {
                // The centre alone decides the lane. A box whose centre lies on no lane gets
                // neither a button nor a place.
                if (lane.area.contains(box.centre))
                    areas_[box.number] = spots_.emplace_back(new HotSpot(bench, box, lane, this))->onSheet();
            }
        }
    }

private:
    /// On whole pixels, so that edges stay sharp.
    QRect placeOf(int number) const {
        // Width and height scale separately: on a page of 1500 x 560, boxes become half as wide
        // again but no taller.
        const QTransform toPage = QTransform::fromScale(double(width()) / FlowChart::kSheet.width(),
                                                        double(height()) / FlowChart::kSheet.height());
        return toPage.mapRect(areas_[number]).toRect();
    }

    void resizeEvent(QResizeEvent*) override {
        for (HotSpot* spot : spots_)
            spot->setGeometry(placeOf(spot->number()));
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paintChartGround(
            painter, chart_, [this](int number) { return QRectF(placeOf(number)); }, chartScale(size()));
    }

    const FlowChart chart_;
    QHash<int, QRectF> areas_;
    std::vector<HotSpot*> spots_;
};

} // namespace

QColor paled(QColor colour, double strength) {
    // Strength 1 keeps the colour and 0 gives white. At 0.08, a part of 0 becomes 234 and a part
    // of 255 stays.
    const auto mix = [=](int part) { return int(255 - (255 - part) * strength); };
    return {mix(colour.red()), mix(colour.green()), mix(colour.blue())};
}

double chartScale(QSize page) {
    // The smaller ratio keeps lettering and corners from outgrowing a page that is stretched one
    // way: 1500 x 560 gives 1, not 1.5.
    return std::min(double(page.width()) / FlowChart::kSheet.width(),
                    double(page.height()) / FlowChart::kSheet.height());
}

void paintBox(QPainter& painter, const QRect& area, const Box& box, const Lane& lane, const BoxLook& look) {
    const QColor colour = look.colour;
    const double scale =
        std::min(area.width() / double(lane.boxSize.width()), area.height() / double(lane.boxSize.height()));
    const bool isStep = lane.boxSize.height() > 80;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(look.solid || look.emphasis ? colour : paled(colour, 0.55), 1,
                        look.dashed ? Qt::DashLine : Qt::SolidLine));
    // darker(100) leaves the colour as it is, so a solid box changes only under the mouse (114)
    // and when pressed (128).
    painter.setBrush(look.solid    ? colour.darker(100 + 14 * look.emphasis)
                     : look.opaque ? paled(colour, 0.06 + 0.12 * look.emphasis)
                                   : paled(colour, 0.12 * look.emphasis));
    // The inset of half a pixel puts the one-pixel outline on whole pixels and inside the area,
    // where it is not cut off.
    painter.drawRoundedRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5), 8 * scale, 8 * scale);

    // The font must be set before the caption is measured below.
    setType(painter, (isStep ? 17 : 14) * scale, look.solid);
    const int side = qRound((isStep ? 36 : lane.boxSize.height() > 60 ? 27 : 21) * scale);
    const int gap = qRound(6 * scale);
    QRect picture(0, 0, side, side);
    QRect words(QPoint(), painter.fontMetrics().size(0, box.caption));
    // Taller boxes have the icon above the caption, others beside it. Either way the pair is
    // centred as one block.
    if (lane.boxSize.height() > 60) {
        picture.moveTo(area.left() + (area.width() - side) / 2,
                       area.top() + (area.height() - side - words.height()) / 2);
        words.moveTo(area.left() + (area.width() - words.width()) / 2, picture.bottom() + gap / 2);
    } else {
        picture.moveTo(area.left() + (area.width() - side - gap - words.width()) / 2,
                       area.top() + (area.height() - side) / 2);
        words.moveTo(picture.right() + gap, area.top() + (area.height() - words.height()) / 2);
    }
    pdvex::icon(box.icon, look.solid ? Qt::white : colour).paint(&painter, picture);
    painter.setPen(look.solid ? Qt::white : look.dashed ? kUnavailable : kInk);
    painter.drawText(words, Qt::AlignCenter | Qt::TextDontClip, box.caption);
}

void paintChartGround(QPainter& painter, const FlowChart& chart, const std::function<QRectF(int)>& placeOf,
                      double scale) {
    painter.setRenderHint(QPainter::Antialiasing);
    setType(painter, 14 * scale, true);
    for (const Lane& lane : chart.lanes) {
        const QRectF area = placeOf(lane.number);
        painter.setPen(Qt::NoPen);
        painter.setBrush(paled(lane.colour, 0.08));
        painter.drawRoundedRect(area, 10 * scale, 10 * scale);
        painter.setPen(lane.colour);
        painter.drawText(area.topLeft() + QPointF(16, 25) * scale, lane.title);
    }
    // Arrows come after all the lanes, whose grounds would otherwise cover them.
    for (const auto& [from, to] : chart.arrows)
        drawArrow(painter, route(placeOf(from), placeOf(to)).toPolygon(), scale);
}

QWidget* flowPage(Workbench& bench, FlowChart chart) {
    return new FlowPage(bench, std::move(chart));
}

} // namespace pdvex
