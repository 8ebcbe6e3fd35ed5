/*
 * Gives the application its style, palette, font and icons. applyTheme() installs them once, and
 * icon() can be called for single pictures. An icon carries a name and a colour; when painted, the
 * name is looked up in a table, and the character found there is drawn from the built-in icon
 * font. HouseStyle uses the same icons for message boxes and title bars, and it draws window
 * frames and focus marks itself or adjusts how Fusion draws them. Raw fonts are kept per pixel
 * size and finished pictures in Qt's pixmap cache, so repainting seldom repeats the work.
 */
#include "framework/theme.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QIconEngine>
#include <QLibraryInfo>
#include <QPainter>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QRawFont>
#include <QStyleOption>
#include <QTranslator>

#include <algorithm>
#include <map>
#include <string_view>

namespace pdvex {
namespace {

struct IconCharacter {
    std::string_view name;
    char16_t character;
};

// The entries must be sorted by name in byte order, because paint() searches them by halving. An
// entry out of order may not be found, and its icon would stay blank.
constexpr IconCharacter kIconCharacters[] = {
#include "icon_characters.inc"
};

/// The icon font at one size, read straight from the program's own copy. It is read once: every other size
/// shares that face and its settings.
const QRawFont& iconFont(int pixelSize) {
    // Runs on the first call alone, with the size asked for then. Later sizes start from a copy of
    // this font.
    static const QRawFont first = [pixelSize] {
        QFile file(":/icons.ttf");
        file.open(QIODevice::ReadOnly);
        return QRawFont(file.readAll(), pixelSize, QFont::PreferDefaultHinting);
    }();
    static std::map<int, QRawFont> bySize;
    // Adds a copy of `first` only when the size is new. References into a std::map survive later
    // insertions, so the one returned stays valid as more sizes are added.
    auto [at, isNew] = bySize.try_emplace(pixelSize, first);
    if (isNew)
        at->second.setPixelSize(pixelSize);
    return at->second;
}

/// The icon font draws a name as one glyph.
class GlyphIcon : public QIconEngine {
public:
    // The name is not checked here. An unknown one shows up only as an icon that paints nothing.
    GlyphIcon(QString name, QColor colour) : name_(std::move(name)), colour_(colour) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        const QByteArray latin = name_.toLatin1();
        // A view into `latin`, which must therefore live until the search is over.
        const std::string_view name(latin.constData(), latin.size());
        // The search returns the first entry not less than `name`, which may be a different one or
        // the end, hence both tests that follow.
        const auto* found = std::ranges::lower_bound(kIconCharacters, name, {}, &IconCharacter::name);
        if (found == std::end(kIconCharacters) || name != found->name)
            return;
        // The glyph takes the shorter side, so a 24 by 16 area gets size 16. The lower bound of 1
        // keeps an empty area from asking for size 0.
        const QRawFont& font = iconFont(std::max(1, std::min(rect.width(), rect.height())));
        const QList<quint32> glyphs = font.glyphIndexesForString(QString(QChar(found->character)));
        // Glyph 0 is the font's mark for a missing character. Nothing is drawn in its place.
        if (glyphs.isEmpty() || glyphs.front() == 0)
            return;
        const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
        QGlyphRun run;
        run.setRawFont(font);
        run.setGlyphIndexes(glyphs);
        // The run starts at its own origin and is moved by the baseline. In an area 20 high at y
        // 0, with ascent 20 and descent 4, the baseline lies at (20 - 24) / 2 + 20 = 18, so the
        // line reaches 2 beyond the area above and below.
        run.setPositions({QPointF(0, 0)});
        // Placed as a line of text would be, centred on both axes.
        const QPointF baseline(rect.x() + (rect.width() - advances.front().x()) / 2,
                               rect.y() + (rect.height() - font.ascent() - font.descent()) / 2 +
                                   font.ascent());
        painter->save();
        painter->setPen(mode == QIcon::Disabled ? kRule : colour_);
        painter->drawGlyphRun(baseline, run);
        painter->restore();
    }

    /// Drawn once for each size and mode: a bar paints all its icons again whenever it repaints.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // The key holds what the picture depends on: name, colour with its alpha, size and mode.
        // `state` is left out because paint() ignores it. The leading word sets these entries
        // apart in a cache that the whole application shares.
        const QString key = QString("glyph %1 %2 %3x%4 %5")
                                .arg(name_)
                                .arg(colour_.rgba())
                                .arg(size.width())
                                .arg(size.height())
                                .arg(int(mode));
        QPixmap picture;
        if (QPixmapCache::find(key, &picture))
            return picture;
        picture = QPixmap(size);
        // A new pixmap has undefined content, so it must be cleared before a glyph is drawn on it.
        picture.fill(Qt::transparent);
        {
            // The block ends the painter before the pixmap is copied into the cache, as a pixmap
            // should not be copied while it is being painted.
            QPainter painter(&picture);
            paint(&painter, picture.rect(), mode, state);
        }
        QPixmapCache::insert(key, picture);
        return picture;
    }

    // QIcon calls this when a shared icon needs an engine of its own, and takes ownership of the
    // result.
    QIconEngine* clone() const override { return new GlyphIcon(name_, colour_); }

private:
    QString name_;
    QColor colour_;
};

/// Fusion, with flat frames for the windows inside the main window.
class HouseStyle : public QProxyStyle {
public:
    HouseStyle() : QProxyStyle("Fusion") {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        return metric == PM_TitleBarHeight ? 28 : QProxyStyle::pixelMetric(metric, option, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override {
        // Answering 0 leaves window frames unmasked, disabled text without its etched shadow, the
        // list of a combo box below the box and not over it, and dialog buttons without icons.
        if (hint == SH_WindowFrame_Mask || hint == SH_EtchDisabledText || hint == SH_ComboBox_Popup ||
            hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        if (hint == SH_DialogButtonLayout)
            return 0; // Windows' order: Yes before No
        return QProxyStyle::styleHint(hint, option, widget, result);
    }

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        switch (which) {
        case SP_MessageBoxInformation:
            return icon("info");
        case SP_MessageBoxQuestion:
            return icon("help");
        case SP_MessageBoxWarning:
            return icon("warning", QColor(0xd9, 0x8e, 0x04));
        case SP_MessageBoxCritical:
            return icon("cancel", QColor(0xc0, 0x39, 0x2b));
        // The window and bar buttons too, as Fusion's own would have their pictures read at start.
        case SP_TitleBarMinButton:
            return icon("minimize");
        case SP_TitleBarMaxButton:
            return icon("crop_square");
        case SP_TitleBarCloseButton:
            return icon("close");
        case SP_TitleBarNormalButton:
            return icon("filter_none");
        case SP_ToolBarHorizontalExtensionButton:
            return icon("keyboard_double_arrow_right");
        case SP_ToolBarVerticalExtensionButton:
            return icon("keyboard_double_arrow_down");
        default:
            return QProxyStyle::standardIcon(which, option, widget);
        }
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        // Null when the option is not a button's, so it is tested before the button branch uses
        // it.
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (element == PE_FrameWindow)
            painter->fillRect(option->rect, frameColour(*option));
        else if (element == PE_FrameFocusRect)
            drawFocusRing(option->rect, *painter);
        else if (element == PE_PanelButtonCommand && button) {
            // The option is const, so the changed state goes into a copy that lasts for this one
            // call.
            const QStyleOptionButton shown = focusShown(*button);
            QProxyStyle::drawPrimitive(element, &shown, painter, widget);
        } else
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        if (const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option);
            box && control == CC_ComboBox) {
            const QStyleOptionComboBox shown = focusShown(*box);
            return QProxyStyle::drawComplexControl(control, &shown, painter, widget);
        }
        const auto* bar = qstyleoption_cast<const QStyleOptionTitleBar*>(option);
        if (control != CC_TitleBar || !bar)
            return QProxyStyle::drawComplexControl(control, option, painter, widget);

        painter->fillRect(bar->rect, frameColour(*bar));
        painter->setPen(Qt::white);
        // The text begins 12 from the left and stops 60 before the right edge, to leave room for
        // the buttons: in a bar 300 wide it runs from 12 to 240.
        painter->drawText(bar->rect.adjusted(12, 0, -60, 0), Qt::AlignVCenter, bar->text);
        for (const auto& [button, name] :
             {std::pair(SC_TitleBarMinButton, "minimize"), std::pair(SC_TitleBarMaxButton, "crop_square"),
              std::pair(SC_TitleBarNormalButton, "filter_none")})
            icon(name, Qt::white)
                .paint(painter, subControlRect(control, bar, button, widget).adjusted(2, 2, -2, -2));
    }

private:
    /// Fusion marks the focus of a button or a box only once Tab has moved it there, and that of a tick, an
    /// option or a cell faintly. Here the form moves the focus itself, and it is always marked, as clearly as
    /// a text box marks it.
    template <class Option>
    static Option focusShown(Option option) {
        // `option` is taken by value, so setting the flag does not touch the caller's. The flag
        // makes Fusion believe that the focus came by keyboard; it shows only where the state also
        // has the focus.
        option.state |= State_KeyboardFocusChange;
        return option;
    }
    static void drawFocusRing(const QRect& around, QPainter& painter) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(focusInk(), 1.5));
        painter.setBrush(Qt::NoBrush);
        // The inset of 0.75 is half the pen's width of 1.5, so the whole ring lies inside the
        // rectangle and is not clipped at its edge.
        painter.drawRoundedRect(QRectF(around).adjusted(0.75, 0.75, -0.75, -0.75), 2, 2);
        painter.restore();
    }

    static QColor frameColour(const QStyleOption& option) {
        // The frame of an inactive window turns grey, so the active one stands out.
        return option.state & State_Active ? kAccent : QColor(0x8a, 0x99, 0xa6);
    }
};

QPalette housePalette() {
    // Qt derives the remaining roles from these two colours, for buttons and for the window
    // background. The calls below replace some of them.
    QPalette palette(QColor(0xf4, 0xf3, 0xee), QColor(0xf0, 0xee, 0xe6));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        // Sets the role for all colour groups, the disabled one too, so the paler disabled colour
        // must come after it.
        palette.setColor(role, kInk);
        palette.setColor(QPalette::Disabled, role, QColor(0xa0, 0xa0, 0x9a));
    }
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xf8, 0xf8, 0xf5));
    palette.setColor(QPalette::Highlight, kAccent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, kRule);
    return palette;
}

} // namespace

void applyTheme() {
    // The translator created below also marks that the theme has been applied. It is a child of
    // the application even when its file fails to load, so a second call returns here in either
    // case.
    if (qApp->findChild<QTranslator*>())
        return;
    auto* translator = new QTranslator(qApp);
    if (translator->load("qtbase_zh_TW", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);

    // QApplication takes ownership of the style.
    QApplication::setStyle(new HouseStyle);
    QApplication::setPalette(housePalette());
    // A font that names a second family sorts all installed fonts for its fallbacks when it is first used, so
    // the second is named only where it is installed.
    QStringList families{"Noto Sans CJK TC"};
    if (const QString other = "Microsoft JhengHei UI"; QFontDatabase::families().contains(other))
        families << other;
    QFont font(families);
    font.setPixelSize(14);
    QApplication::setFont(font);
    QApplication::setWindowIcon(icon("precision_manufacturing"));
}

// A factor of 125 divides the colour's brightness by 1.25, which sets the focus ring off from
// areas filled with the accent colour.
QColor focusInk() {
    return kAccent.darker(125);
}

// QIcon takes ownership of the engine. Neither the font nor the table is read until the icon is
// painted.
QIcon icon(const QString& name, QColor colour) {
    return QIcon(new GlyphIcon(name, colour));
}

} // namespace pdvex
