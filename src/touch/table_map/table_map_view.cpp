/*
 * Paints the host's table buttons and turns a mouse press into the key of the table under it.
 * Painting and hit testing both read the host's map afresh and share bodyOf and barOf, so what is
 * drawn and what can be touched stay in step. The view keeps no copy of a button and only refers
 * to the host, which must outlive it.
 */
#include "touch/table_map/table_map_view.h"

#include "framework/screen_colour.h"

#include <QMouseEvent>
#include <QPainter>

namespace pdvex::touch {

TableMapView::TableMapView(TableMapHost& host, QWidget* parent) : QWidget(parent), host_(host) {
    setObjectName("tablectn");
    setMinimumSize(560, 300);
}

QRectF TableMapView::bodyOf(const TableButton& b) const {
    return {b.left.toDouble(), b.top.toDouble(), b.width.toDouble(), b.height.toDouble()};
}

QRectF TableMapView::barOf(const TableButton& b) const {
    const QRectF body = bodyOf(b);
    // Past its time the bar is wider than its table, which shows only the part that lies on it.
    return QRectF(body.left(), body.bottom() - 8, b.barWidth.toDouble(), 6).intersected(body);
}

int TableMapView::tableAt(QPoint point) const {
    int found = 0;
    for (const auto& [pkno, button] : host_.tableButtons) {
        // The keys run upwards as in paintEvent, so where two tables overlap the later match wins,
        // which is also the one painted on top.
        if (!button.visible || !bodyOf(button).contains(point))
            continue;
        // A bar without width gives an empty rectangle, which contains no point, so such a table
        // takes touches over its whole body.
        if (barOf(button).contains(point))
            return 0; // the bar lies over the table and takes the touch
        found = pkno;
    }
    return found;
}

QPoint TableMapView::centreOf(int pkno) const {
    // The key must be on the map: at() throws for an unknown one.
    return bodyOf(host_.tableButtons.at(pkno)).center().toPoint();
}

void TableMapView::mousePressEvent(QMouseEvent* event) {
    // Key 0 stands for no table, and an owner that has set no handler gets no call.
    if (const int pkno = tableAt(event->position().toPoint()); pkno != 0 && onTouch)
        onTouch(pkno);
}

void TableMapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(245, 242, 235));
    for (const auto& [pkno, b] : host_.tableButtons) {
        if (!b.visible)
            continue;
        const QRectF body = bodyOf(b);
        // The curvature runs from square corners (0) to an ellipse (99).
        const double radius = std::min(body.width(), body.height()) / 2 * b.curvature / 99.0;
        QPen outline(Qt::NoPen);
        if (b.outline == TableButton::Outline::Layout)
            outline = QPen(Qt::red, 2);
        else if (b.outline == TableButton::Outline::Pick)
            outline = QPen(Qt::blue, 3);
        else if (b.outline == TableButton::Outline::Member)
            outline = QPen(Qt::green, 3);
        // A table without a mark still gets a thin grey edge, which sets it off from the ground.
        painter.setPen(outline.style() == Qt::NoPen ? QPen(QColor(120, 120, 120), 1) : outline);
        painter.setBrush(colourOfNumber(b.colour));
        // For a body of 80 by 60 the radius can reach 30; a curvature of 33 gives 30 * 33 / 99 =
        // 10.
        painter.drawRoundedRect(body, radius, radius);
        QFont font(b.fontName.isEmpty() ? this->font().family() : b.fontName);
        // Qt takes only point sizes above zero, so an unset size falls back to 12.
        font.setPointSize(b.fontSize > 0 ? b.fontSize : 12);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::black);
        const QRectF caption = b.compact ? QRectF(body.left() + 5, body.top() + 3, body.width() - 10, 22)
                                         : QRectF(body.left(), body.top() + 4, body.width(), 24);
        painter.drawText(caption, b.compact ? Qt::AlignLeft : Qt::AlignHCenter, b.caption);
        QFont small = this->font();
        small.setPointSize(10);
        painter.setFont(small);
        const double line = 18;
        // In the full form the three lines start 30, 48 and 66 below the top, under the caption.
        // The compact form has only the opening time, moved up to 14.
        double y = body.top() + (b.compact ? 14 : 30);
        painter.drawText(QRectF(body.left(), y, body.width(), line), Qt::AlignHCenter, b.intime.trimmed());
        if (!b.compact) {
            painter.drawText(QRectF(body.left(), y + line, body.width(), line), Qt::AlignHCenter, b.people);
            painter.drawText(QRectF(body.left(), y + 2 * line, body.width(), line), Qt::AlignHCenter,
                             b.state.trimmed());
        }
        if (b.barWidth > 0) {
            painter.setPen(Qt::NoPen);
            // The bar changes colour with the first light, not by its own width.
            painter.setBrush(b.firstLight ? QColor(220, 60, 40) : QColor(60, 150, 80));
            painter.drawRect(barOf(b));
        }
        // The helper leaves its pen and brush in the painter; whatever is drawn next must set its
        // own, as the print mark and the next table do.
        const auto light = [&](bool on, QPointF at, QColor colour) {
            if (!on)
                return;
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            painter.drawEllipse(at, 6, 6);
        };
        light(b.firstLight, body.topRight() + QPointF(-10, 10), QColor(250, 160, 0));
        // The centres lie 16 apart and the radius is 6, so both lights show side by side with a
        // gap of 4.
        light(b.secondLight, body.topRight() + QPointF(-26, 10), QColor(230, 30, 30));
        if (b.printLight) {
            painter.setPen(QPen(QColor(60, 60, 160), 1.5));
            painter.setBrush(Qt::white);
            painter.drawRect(QRectF(body.left() + 6, body.top() + 6, 10, 13));
        }
    }
}

} // namespace pdvex::touch
