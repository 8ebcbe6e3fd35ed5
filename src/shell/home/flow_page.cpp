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

QColor paled(QColor colour, double strength) {
    const auto mix = [=](int part) { return int(255 - (255 - part) * strength); };
    return {mix(colour.red()), mix(colour.green()), mix(colour.blue())};
}

void setType(QPainter& painter, double pixels, bool bold = false) {
    QFont font = painter.font();
    font.setPixelSize(qRound(pixels));
    font.setBold(bold);
    painter.setFont(font);
}

class HotSpot : public QAbstractButton {
public:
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
        return {box_.centre - QPointF(lane_.boxSize.width(), lane_.boxSize.height()) / 2, lane_.boxSize};
    }
    int number() const { return box_.number; }

private:
    void paintEvent(QPaintEvent*) override {
        // The steps of the work itself are the largest boxes, and solid.
        const bool isStep = lane_.boxSize.height() > 80;
        const bool solid = bar_ && isStep;
        const QColor colour = bar_ ? lane_.colour : kUnavailable;
        const int emphasis = isDown() ? 2 : underMouse() ? 1 : 0;

        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(
            QPen(solid || emphasis ? colour : paled(colour, 0.55), 1, bar_ ? Qt::SolidLine : Qt::DashLine));
        painter.setBrush(solid ? colour.darker(100 + 14 * emphasis) : paled(colour, 0.12 * emphasis));
        const double scale = std::min(width() / onSheet().width(), height() / onSheet().height());
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8 * scale, 8 * scale);

        setType(painter, (isStep ? 17 : 14) * scale, solid);
        const int side = qRound((isStep ? 36 : lane_.boxSize.height() > 60 ? 27 : 21) * scale);
        const int gap = qRound(6 * scale);
        QRect picture(0, 0, side, side);
        QRect words(QPoint(), painter.fontMetrics().size(0, text()));
        if (lane_.boxSize.height() > 60) {
            picture.moveTo((width() - side) / 2, (height() - side - words.height()) / 2);
            words.moveTo((width() - words.width()) / 2, picture.bottom() + gap / 2);
        } else {
            picture.moveTo((width() - side - gap - words.width()) / 2, (height() - side) / 2);
            words.moveTo(picture.right() + gap, (height() - words.height()) / 2);
        }
        pdvex::icon(box_.icon, solid ? Qt::white : colour).paint(&painter, picture);
        painter.setPen(solid ? Qt::white : bar_ ? kInk : kUnavailable);
        painter.drawText(words, Qt::AlignCenter | Qt::TextDontClip, text());
    }

    const Box& box_;
    const Lane& lane_;
    const MenuBar* bar_;
};

/// Straight across or straight down where that is possible, and otherwise down, across and down.
QPolygonF route(const QRectF& from, const QRectF& to) {
    const QPointF start = from.center();
    const QPointF end = to.center();
    if (to.top() < from.bottom()) {
        const bool rightwards = start.x() < end.x();
        return QList{QPointF(rightwards ? from.right() : from.left(), end.y()),
                     QPointF(rightwards ? to.left() : to.right(), end.y())};
    }
    if (const double x = from.width() < to.width() ? start.x() : end.x();
        x > std::max(from.left(), to.left()) && x < std::min(from.right(), to.right()))
        return QList{QPointF(x, from.bottom()), QPointF(x, to.top())};
    const double middle = (from.bottom() + to.top()) / 2;
    return QList<QPointF>{
        {start.x(), from.bottom()}, {start.x(), middle}, {end.x(), middle}, {end.x(), to.top()}};
}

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
        for (const Lane& lane : chart_.lanes) {
            areas_[lane.number] = lane.area;
            for (const Box& box : chart_.boxes) {
                if (lane.area.contains(box.centre))
                    areas_[box.number] = spots_.emplace_back(new HotSpot(bench, box, lane, this))->onSheet();
            }
        }
    }

private:
    /// On whole pixels, so that edges stay sharp.
    QRect placeOf(int number) const {
        const QTransform toPage = QTransform::fromScale(double(width()) / FlowChart::kSheet.width(),
                                                        double(height()) / FlowChart::kSheet.height());
        return toPage.mapRect(areas_[number]).toRect();
    }

    void resizeEvent(QResizeEvent*) override {
        for (HotSpot* spot : spots_)
            spot->setGeometry(placeOf(spot->number()));
    }

    void paintEvent(QPaintEvent*) override {
        const double scale = std::min(double(width()) / FlowChart::kSheet.width(),
                                      double(height()) / FlowChart::kSheet.height());
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        setType(painter, 14 * scale, true);
        for (const Lane& lane : chart_.lanes) {
            const QRectF area = placeOf(lane.number);
            painter.setPen(Qt::NoPen);
            painter.setBrush(paled(lane.colour, 0.08));
            painter.drawRoundedRect(area, 10 * scale, 10 * scale);
            painter.setPen(lane.colour);
            painter.drawText(area.topLeft() + QPointF(16, 25) * scale, lane.title);
        }
        for (const auto& [from, to] : chart_.arrows)
            drawArrow(painter, route(placeOf(from), placeOf(to)).toPolygon(), scale);
    }

    const FlowChart chart_;
    QHash<int, QRectF> areas_;
    std::vector<HotSpot*> spots_;
};

} // namespace

QWidget* flowPage(Workbench& bench, FlowChart chart) {
    return new FlowPage(bench, std::move(chart));
}

} // namespace pdvex
