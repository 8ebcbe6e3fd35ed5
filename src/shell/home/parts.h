#pragma once

#include "framework/theme.h"

#include <QLabel>

#include <functional>

/// What the main-menu form is put together from. None of it takes the keyboard from the screens above.
namespace pdvex {

class Form;

inline constexpr QColor kNavy{0x14, 0x32, 0x4b};
inline constexpr QColor kMist{0xa9, 0xc4, 0xd8};

void setInk(QWidget* widget, QColor ink);
QLabel* textLabel(const QString& text, const QString& name = {}, QColor ink = kInk, int pixels = 14);
/// A flat button with its icon beside the caption.
QWidget* flatButton(const QString& name, const QIcon& picture, const QString& caption,
                    std::function<void()> action, QColor ink = kInk);

/// A text or picture that is clicked; a text is underlined under the mouse.
class Link : public QLabel {
public:
    Link(const QString& text, const QString& name, std::function<void()> action, QColor ink = kInk);

    void setIcon(const QIcon& picture, int pixels);

private:
    bool event(QEvent* event) override;

    std::function<void()> action_;
};

/// A panel of one colour.
class Card : public QWidget {
public:
    explicit Card(QColor colour = Qt::white, int radius = 8) : colour_(colour), radius_(radius) {}

    void setColour(QColor colour);

private:
    void paintEvent(QPaintEvent*) override;

    QColor colour_;
    int radius_;
};

/// The four pictures that a site can replace, by where the settings keep their file names.
enum class SitePicture { Logo, Header, Home, Company };

/// The site's picture, when it uses its own and the file can be read; otherwise `ours`.
QWidget* pictureOr(const Form& form, SitePicture which, const QString& name, QWidget* ours);
/// The drawing of the home page. It fills whatever room it gets.
QWidget* factoryPicture();

} // namespace pdvex
