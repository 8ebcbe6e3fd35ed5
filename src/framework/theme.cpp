#include "framework/theme.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIconEngine>
#include <QLibraryInfo>
#include <QPainter>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTranslator>

namespace pdvex {
namespace {

/// The icon font draws a name as one glyph.
class GlyphIcon : public QIconEngine {
public:
    GlyphIcon(QString name, QColor colour) : name_(std::move(name)), colour_(colour) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        static const QStringList family =
            QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(":/icons.ttf"));
        QFont font(family);
        font.setPixelSize(std::max(1, std::min(rect.width(), rect.height())));
        font.setStyleStrategy(QFont::NoSubpixelAntialias);
        painter->save();
        painter->setFont(font);
        painter->setPen(mode == QIcon::Disabled ? kRule : colour_);
        painter->drawText(rect, Qt::AlignCenter, name_);
        painter->restore();
    }

    /// Drawn once for each size and mode: a bar paints all its icons again whenever it repaints.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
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
        picture.fill(Qt::transparent);
        {
            QPainter painter(&picture);
            paint(&painter, picture.rect(), mode, state);
        }
        QPixmapCache::insert(key, picture);
        return picture;
    }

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
        default:
            return QProxyStyle::standardIcon(which, option, widget);
        }
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_FrameWindow)
            painter->fillRect(option->rect, frameColour(*option));
        else
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        const auto* bar = qstyleoption_cast<const QStyleOptionTitleBar*>(option);
        if (control != CC_TitleBar || !bar)
            return QProxyStyle::drawComplexControl(control, option, painter, widget);

        painter->fillRect(bar->rect, frameColour(*bar));
        painter->setPen(Qt::white);
        painter->drawText(bar->rect.adjusted(12, 0, -60, 0), Qt::AlignVCenter, bar->text);
        for (const auto& [button, name] :
             {std::pair(SC_TitleBarMinButton, "minimize"), std::pair(SC_TitleBarMaxButton, "crop_square"),
              std::pair(SC_TitleBarNormalButton, "filter_none")})
            icon(name, Qt::white)
                .paint(painter, subControlRect(control, bar, button, widget).adjusted(2, 2, -2, -2));
    }

private:
    static QColor frameColour(const QStyleOption& option) {
        return option.state & State_Active ? kAccent : QColor(0x8a, 0x99, 0xa6);
    }
};

QPalette housePalette() {
    QPalette palette(QColor(0xf4, 0xf3, 0xee), QColor(0xf0, 0xee, 0xe6));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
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
    if (qApp->findChild<QTranslator*>())
        return;
    auto* translator = new QTranslator(qApp);
    if (translator->load("qtbase_zh_TW", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);

    QApplication::setStyle(new HouseStyle);
    QApplication::setPalette(housePalette());
    QFont font({"Noto Sans CJK TC", "Microsoft JhengHei UI"});
    font.setPixelSize(14);
    QApplication::setFont(font);
    QApplication::setWindowIcon(icon("precision_manufacturing"));
}

QIcon icon(const QString& name, QColor colour) {
    return QIcon(new GlyphIcon(name, colour));
}

} // namespace pdvex
