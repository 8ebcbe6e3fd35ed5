/*
 * Supplies the labels, buttons, links, cards and pictures that the home screen is put together
 * from. The functions return widgets without a parent, so the caller must place them in a layout
 * or otherwise own them. Buttons and links both run their actions through reportingErrors().
 */
#include "shell/home/parts.h"

#include "framework/form.h"
#include "framework/messages.h"
#include "platform/desktop/paths.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QToolButton>

namespace pdvex {
namespace {

// For a size of 200 x 100 in an area of 100 x 100, KeepAspectRatio gives 100 x 50 with bands above
// and below. KeepAspectRatioByExpanding gives 200 x 100, which overhangs by 50 on the left and
// right.
QRectF centred(QSizeF size, const QRectF& area, Qt::AspectRatioMode mode) {
    QRectF place({}, size.scaled(area.size(), mode));
    place.moveCenter(area.center());
    return place;
}

class FilePicture : public QWidget {
public:
    explicit FilePicture(QPixmap picture) : picture_(std::move(picture)) {}

private:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(centred(picture_.size(), rect(), Qt::KeepAspectRatio), picture_, picture_.rect());
    }

    QPixmap picture_;
};

class FactoryPicture : public QWidget {
    void paintEvent(QPaintEvent*) override {
        // The drawing is rendered again only when its size in device pixels changes, through a
        // resize or a screen with another pixel ratio. Other repaints reuse the pixmap.
        if (const QSize pixels = size() * devicePixelRatioF(); drawn_.size() != pixels) {
            drawn_ = QPixmap(pixels);
            QPainter painter(&drawn_);
            QSvgRenderer drawing(QString(":/factory.svg"));
            drawing.render(&painter,
                           centred(drawing.defaultSize(), drawn_.rect(), Qt::KeepAspectRatioByExpanding));
        }
        // Painting with a brush lets the rounded rectangle cut the corners. The transform undoes
        // the pixel ratio: at 2, a pixmap 800 pixels wide covers 400 units.
        QBrush brush(drawn_);
        brush.setTransform(QTransform::fromScale(1 / devicePixelRatioF(), 1 / devicePixelRatioF()));
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(brush);
        painter.drawRoundedRect(rect(), 8, 8);
    }

    QPixmap drawn_;
};

} // namespace

void setInk(QWidget* widget, QColor ink) {
    QPalette colours = widget->palette();
    // Labels take their text colour from WindowText and buttons from ButtonText, so both are set.
    colours.setColor(QPalette::WindowText, ink);
    colours.setColor(QPalette::ButtonText, ink);
    widget->setPalette(colours);
}

QLabel* textLabel(const QString& text, const QString& name, QColor ink, int pixels) {
    auto* label = new QLabel(text);
    label->setObjectName(name);
    // Text from the store is shown as it stands, even if it looks like markup.
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPixelSize(pixels);
    label->setFont(font);
    setInk(label, ink);
    return label;
}

QWidget* flatButton(const QString& name, const QIcon& picture, const QString& caption,
                    std::function<void()> action, QColor ink) {
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setText(caption);
    button->setIcon(picture);
    button->setIconSize({22, 22});
    button->setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(
        QString("QToolButton { color: %1; border: none; border-radius: 6px; padding: 5px 8px; }"
                "QToolButton:hover { background: rgba(120, 170, 210, 70); }")
            .arg(ink.name()));
    QObject::connect(button, &QToolButton::clicked,
                     [action = std::move(action)] { reportingErrors(action); });
    return button;
}

Link::Link(const QString& text, const QString& name, std::function<void()> action, QColor ink)
    : QLabel(text), action_(std::move(action)) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    setInk(this, ink);
}

void Link::setIcon(const QIcon& picture, int pixels) {
    // A QLabel shows either text or a pixmap, so this replaces the link's text. The pixel ratio
    // keeps the icon sharp.
    setPixmap(picture.pixmap(QSize(pixels, pixels), devicePixelRatioF()));
}

bool Link::event(QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Enter || type == QEvent::Leave) {
        QFont underlined = font();
        underlined.setUnderline(type == QEvent::Enter);
        setFont(underlined);
    } else if (type == QEvent::MouseButtonRelease) {
        const auto* click = static_cast<QMouseEvent*>(event);
        // Moving off the link before letting go cancels the click.
        if (click->button() == Qt::LeftButton && rect().contains(click->position().toPoint()))
            reportingErrors(action_);
    }
    // The press must be accepted here: a plain QLabel would let it pass to its parent, and the
    // release would then go there too.
    return type == QEvent::MouseButtonPress || QLabel::event(event);
}

void Card::setColour(QColor colour) {
    colour_ = colour;
    update();
}

void Card::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour_);
    painter.drawRoundedRect(rect(), radius_, radius_);
}

// Takes over `ours` and may delete it, so the caller must use only the returned widget.
QWidget* pictureOr(const Form& form, SitePicture which, const QString& name, QWidget* ours) {
    const Settings& settings = form.settings();
    if (settings.sitePictures()) {
        const QString folder = settings.pictureFolder();
        const QString file = settings.pictureFile(int(which));
        const QPixmap picture(form.session().paths().resolve(folder.isEmpty() ? file : folder + '\\' + file));
        // The picture is null if the file is missing or cannot be read, and `ours` then stays.
        // Otherwise the exchange puts the new widget in its place and hands back the old one for
        // deletion.
        if (!picture.isNull())
            delete std::exchange(ours, new FilePicture(picture));
    }
    // Whichever widget is returned bears the same name, so it can be found without knowing which
    // it is.
    ours->setObjectName(name);
    return ours;
}

QWidget* factoryPicture() {
    return new FactoryPicture;
}

} // namespace pdvex
