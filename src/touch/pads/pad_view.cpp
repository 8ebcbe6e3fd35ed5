#include "touch/pads/pad_view.h"

#include "framework/screen_colour.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace pdvex::touch {

namespace {

/// How far a key's body lies inside its place.
constexpr int kInset = 2;
/// The size of a caption that names no size of its own.
constexpr int kCaptionSize = 12;

} // namespace

/// One key, painted from its description: the caption wrapped in the middle, the price and the note
/// below, a check mark in the corner, raised or sunken.
class PadView::KeyView : public QWidget {
public:
    KeyView(PadView& pad, int number) : QWidget(&pad), pad_(pad), number_(number) {
        setObjectName(pad.host_.pad(pad.container_).prefix + QString::number(number));
        setMinimumSize(96, 72);
        // A hidden key keeps its place, so that the others stay where the fingers know them.
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        policy.setRetainSizeWhenHidden(true);
        setSizePolicy(policy);
        setCursor(Qt::PointingHandCursor);
    }

    const Key& key() const { return pad_.host_.pad(pad_.container_).key(number_); }

protected:
    void paintEvent(QPaintEvent*) override {
        const Key& k = key();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF body = QRectF(rect()).adjusted(kInset, kInset, -kInset, -kInset);
        const QColor back = k.backColour ? colourOfNumber(k.backColour) : palette().button().color();
        painter.setPen(QPen(k.sunken ? back.darker(160) : back.darker(125), k.sunken ? 3 : 1.5));
        painter.setBrush(k.sunken ? back.darker(110) : back);
        painter.drawRoundedRect(body, 8, 8);
        QFont font(k.fontName.isEmpty() ? this->font().family() : k.fontName);
        font.setPointSize(k.fontSize > 0 ? k.fontSize : kCaptionSize);
        painter.setFont(font);
        painter.setPen(colourOfNumber(k.foreColour));
        // A key with a foot leaves it as much room above the caption as below, so that the captions of
        // a row stay on one line whether or not their keys show a price.
        const bool lower = !k.priceText.isEmpty() || !k.noteText.isEmpty();
        const qreal margin = lower ? 22 : 4;
        const QRectF caption = body.adjusted(6, margin, -6, -margin);
        painter.drawText(caption, Qt::AlignCenter | Qt::TextWordWrap, k.caption);
        QFont small = this->font();
        small.setPointSize(10);
        painter.setFont(small);
        painter.setPen(k.noteColour ? colourOfNumber(k.noteColour) : QColor(90, 90, 90));
        const QRectF foot = body.adjusted(8, body.height() - 22, -8, -4);
        painter.drawText(foot, Qt::AlignRight | Qt::AlignVCenter, k.priceText);
        painter.drawText(foot, Qt::AlignLeft | Qt::AlignVCenter, k.noteText);
        if (k.checked) {
            painter.setPen(QPen(QColor(20, 130, 60), 3));
            const QPointF at = body.topRight() + QPointF(-20, 8);
            painter.drawPolyline(
                QList<QPointF>{at + QPointF(0, 6), at + QPointF(5, 11), at + QPointF(13, 0)});
        }
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton)
            return;
        if (pad_.onTouch)
            pad_.onTouch(number_);
    }

private:
    PadView& pad_;
    int number_;
};

PadView::PadView(PadHost& host, QString container, int columns, QWidget* parent)
    : QWidget(parent), host_(host), container_(std::move(container)) {
    setObjectName(container_);
    auto* grid = new QGridLayout(this);
    grid->setSpacing(6);
    grid->setContentsMargins(6, 6, 6, 6);
    const Pad& pad = host_.pad(container_);
    for (int number = 1; number <= pad.size(); ++number) {
        auto* key = new KeyView(*this, number);
        keys_.push_back(key);
        grid->addWidget(key, (number - 1) / columns, (number - 1) % columns);
    }
    pager_ = new QWidget(this);
    pager_->setObjectName("point1");
    auto* buttons = new QHBoxLayout(pager_);
    // In line with the bodies of the keys, which lie as far inside their places.
    buttons->setContentsMargins(kInset, kInset, kInset, kInset);
    for (const auto& [name, caption, direction] :
         {std::tuple{"backbtn", "上頁", Turn::Back}, std::tuple{"nextbtn", "下頁", Turn::Next}}) {
        auto* button = new QPushButton(caption, pager_);
        button->setObjectName(name);
        button->setMinimumHeight(60);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        connect(button, &QPushButton::clicked, this, [this, direction] {
            if (onPage)
                onPage(direction);
        });
        buttons->addWidget(button);
    }
    if (pad.size() > 0)
        grid->addWidget(pager_, (pad.size() - 1) / columns, (pad.size() - 1) % columns);
    refreshKeys();
}

void PadView::refreshKeys() {
    const Pad& pad = host_.pad(container_);
    for (int number = 1; number <= pad.size(); ++number) {
        KeyView* key = keys_[number - 1];
        // The last key's place is the pager's while the pager is shown.
        key->setVisible(pad.key(number).visible && !(number == pad.size() && pad.pagerShown));
        key->update();
    }
    pager_->setVisible(pad.pagerShown);
    for (const auto& [name, caption] :
         {std::pair{"backbtn", pad.backCaption}, {"nextbtn", pad.nextCaption}}) {
        auto* button = pager_->findChild<QPushButton*>(name);
        button->setText(caption);
        // The English captions are bold Arial.
        // As large as the captions of the keys beside it.
        QFont font = this->font();
        font.setPointSize(kCaptionSize);
        if (caption.startsWith("Pg")) {
            font.setFamily("Arial");
            font.setBold(true);
        }
        button->setFont(font);
    }
    if (pad.pagerShown)
        pager_->raise();
}

} // namespace pdvex::touch
