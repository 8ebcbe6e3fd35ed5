#include "touch/tiles/tile_view.h"

#include "framework/screen_colour.h"
#include "platform/values/dates.h"

#include <QMouseEvent>
#include <QPainter>

namespace pdvex::touch {

namespace {

void setUp(QWidget& view) {
    view.setMinimumSize(120, 96);
    view.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    view.setCursor(Qt::PointingHandCursor);
}

void box(QPainter& painter, const QRectF& area, const QString& text, Qt::Alignment align, int size) {
    painter.setPen(QColor(200, 200, 200));
    painter.setBrush(QColor(250, 250, 250));
    painter.drawRect(area);
    QFont font = painter.font();
    font.setPointSize(size);
    painter.setFont(font);
    painter.setPen(QColor(40, 40, 40));
    painter.drawText(area.adjusted(4, 0, -4, 0), align | Qt::AlignVCenter, text);
}

} // namespace

TileView::TileView(const Tile& tile, QWidget* parent) : QWidget(parent), goods_(&tile) {
    setUp(*this);
}

TileView::TileView(const TextTile& tile, QWidget* parent) : QWidget(parent), text_(&tile) {
    setUp(*this);
}

TileView::TileView(const LendingTile& tile, QWidget* parent) : QWidget(parent), lending_(&tile) {
    setUp(*this);
    setMinimumSize(200, 130);
}

void TileView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (goods_)
        paintGoods(painter, *goods_);
    else if (text_)
        paintText(painter, *text_);
    else if (lending_)
        paintLending(painter, *lending_);
}

void TileView::paintGoods(QPainter& painter, const Tile& t) {
    // A tile that shows none of its members leaves its place empty.
    if (!(t.imageShown || t.captionShown || t.priceBackShown || t.priceShown || t.nameBackShown ||
          t.nameShown))
        return;
    const QRectF body = QRectF(rect()).adjusted(3, 3, -3, -3);
    painter.setPen(QColor(190, 200, 210));
    painter.setBrush(QColor(236, 242, 248));
    painter.drawRoundedRect(body, 6, 6);
    const qreal foot = 26;
    QRectF image = body.adjusted(4, 4, -4, -4);
    if (t.nameBackShown)
        image.setBottom(image.bottom() - foot);
    if (t.priceBackShown)
        image.setBottom(image.bottom() - foot);
    if (t.imageShown)
        painter.drawImage(image, QImage(t.picture));
    if (t.captionShown) {
        QFont font = painter.font();
        font.setPointSize(13);
        painter.setFont(font);
        painter.setPen(QColor(20, 30, 40));
        painter.drawText(image, Qt::AlignCenter | Qt::TextWordWrap, t.caption);
    }
    // The price box at the foot, the name box above it; each one's text only when it is shown.
    qreal bottom = body.bottom() - 4;
    const auto footBox = [&](const QColor& back, bool textShown, const QString& text, Qt::Alignment align) {
        const QRectF area(body.left() + 4, bottom - foot + 2, body.width() - 8, foot - 2);
        painter.setPen(Qt::NoPen);
        painter.setBrush(back);
        painter.drawRect(area);
        if (textShown)
            box(painter, area.adjusted(2, 2, -2, -2), text, align, 11);
        bottom -= foot;
    };
    if (t.priceBackShown)
        footBox(QColor(255, 236, 200), t.priceShown, priceMask.format(t.priceValue), Qt::AlignRight);
    if (t.nameBackShown)
        footBox(QColor(210, 226, 240), t.nameShown, t.nameValue, Qt::AlignHCenter);
}

void TileView::paintText(QPainter& painter, const TextTile& t) {
    if (!t.shown)
        return;
    const QRectF body = QRectF(rect()).adjusted(3, 3, -3, -3);
    painter.setPen(QColor(190, 200, 210));
    painter.setBrush(QColor(244, 240, 252));
    painter.drawRoundedRect(body, 6, 6);
    QFont font = painter.font();
    font.setPointSize(13);
    painter.setFont(font);
    painter.setPen(QColor(20, 30, 40));
    painter.drawText(body.adjusted(6, 4, -6, -30), Qt::AlignCenter | Qt::TextWordWrap, t.caption);
    const QRectF foot(body.left() + 4, body.bottom() - 28, body.width() - 8, 24);
    const QRectF left(foot.left(), foot.top(), foot.width() / 2 - 2, foot.height());
    const QRectF right(foot.center().x() + 2, foot.top(), foot.width() / 2 - 2, foot.height());
    box(painter, left, t.unitText, Qt::AlignRight, 11);
    box(painter, right, t.priceText, Qt::AlignRight, 11);
}

void TileView::paintLending(QPainter& painter, const LendingTile& t) {
    const QRectF body = QRectF(rect()).adjusted(3, 3, -3, -3);
    // A tile that shows neither its goods nor its member shows nothing at all, not even its edge.
    if (!t.opaque && !t.goodsShown && !t.memberShown)
        return;
    painter.setPen(QColor(190, 200, 210));
    painter.setBrush(t.opaque ? QBrush(colourOfNumber(t.backColour)) : QBrush(Qt::NoBrush));
    painter.drawRoundedRect(body, 6, 6);
    const qreal row = (body.height() - 8) / 4;
    const auto line = [&](int n, const QString& label, const QString& text) {
        const QRectF area(body.left() + 4, body.top() + 4 + n * row, body.width() - 8, row - 2);
        QFont font = painter.font();
        font.setPointSize(10);
        painter.setFont(font);
        painter.setPen(QColor(60, 60, 60));
        painter.drawText(QRectF(area.left(), area.top(), 70, area.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         label);
        box(painter, area.adjusted(72, 0, 0, 0), text, Qt::AlignLeft, 11);
    };
    if (t.goodsShown) {
        line(0, t.codeLabel, t.codeText);
        line(1, t.nameLabel, t.nameText);
    }
    if (t.memberShown) {
        line(2, t.memberLabel, t.memberText);
        line(3, t.dateLabel, t.dateValue.isValid() ? formatDate(t.dateValue) : QString());
    }
}

void TileView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && onTouch)
        onTouch();
}

} // namespace pdvex::touch
