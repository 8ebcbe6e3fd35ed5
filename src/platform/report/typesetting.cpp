#include "platform/report/typesetting.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <cmath>
#include <map>

namespace pdvex::report {
namespace {

constexpr double kLineSpacing = 1.35;
constexpr double kSmallestShare = 0.6;        // of its size, to which a text shrinks before it is cut
constexpr double kSmallestShareOfCode = 0.75; // likewise, before a code is broken
constexpr double kLargestInset = 1.2;

int dotsOf(const Look& look) {
    return std::max(1, qRound(look.size * 10));
}

/// A font that remembers the widths of its characters: shaping every cell would cost more than drawing it.
class Face {
public:
    explicit Face(const Look& look) : font_(makeFont(look)), metrics_(font_) {}

    const QFont& font() const { return font_; }

    double dots(const QString& line) {
        double sum = 0;
        for (const QChar character : line) {
            if (character.isSurrogate() || character.isMark())
                return metrics_.horizontalAdvance(line);
            auto known = advances_.constFind(character);
            if (known == advances_.cend())
                known = advances_.insert(character, metrics_.horizontalAdvance(QString(character)));
            sum += *known;
        }
        return sum;
    }

private:
    static QFont makeFont(const Look& look) {
        QFont font;
        font.setFamilies({look.font.isEmpty() ? houseFont() : look.font, houseFont(), "Microsoft JhengHei"});
        font.setPixelSize(dotsOf(look));
        font.setBold(look.bold);
        font.setItalic(look.italic);
        font.setUnderline(look.underline);
        font.setHintingPreference(QFont::PreferNoHinting);
        // Without kerning and ligatures a line is as wide as its characters, and a PDF can be searched for
        // them.
        font.setKerning(false);
        font.setStyleStrategy(QFont::PreferNoShaping);
        return font;
    }

    QFont font_;
    QFontMetricsF metrics_;
    QHash<QChar, double> advances_;
};

Face& faceOf(const Look& look) {
    // Never destroyed, because fonts must not outlive the application object.
    static auto& faces = *new std::map<std::tuple<int, bool, bool, bool, QString>, Face>;
    return faces.try_emplace({dotsOf(look), look.bold, look.italic, look.underline, look.font}, look)
        .first->second;
}

QStringList wrapped(const QString& text, const Look& look, double room) {
    QStringList lines;
    for (const QString& paragraph : text.split('\n')) {
        if (widthOf(paragraph, look) <= room) {
            lines << paragraph;
            continue;
        }
        QTextLayout breaker(paragraph, fontOf(look));
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        option.setUseDesignMetrics(true);
        breaker.setTextOption(option);
        breaker.beginLayout();
        for (QTextLine line = breaker.createLine(); line.isValid(); line = breaker.createLine()) {
            line.setLineWidth(room * kDotsPerMillimetre);
            lines << paragraph.mid(line.textStart(), line.textLength());
        }
    }
    return lines;
}

QString elided(const QString& line, const Look& look, double room) {
    return QFontMetricsF(fontOf(look)).elidedText(line, Qt::ElideRight, room * kDotsPerMillimetre);
}

void shrink(PlacedText& placed, double room, bool mayCut) {
    QString line = QString(placed.text).replace('\n', ' ');
    Look& look = placed.look;
    if (const double width = widthOf(line, look); width > room) {
        const double share = std::max(room / width, mayCut ? kSmallestShare : 0);
        look.size = std::max(0.1, std::floor(look.size * share * 10) / 10);
        if (mayCut && widthOf(line, look) > room)
            line = elided(line, look, room);
    }
    placed.lines = {line};
}

/// A code reads better a little smaller than broken in two.
bool isCodeThatNearlyFits(const PlacedText& placed, double room) {
    const auto inCode = [](QChar character) { return character > u' ' && character <= u'~'; };
    const double width = std::ranges::all_of(placed.text, inCode) ? widthOf(placed.text, placed.look) : 0;
    return width > room && width * kSmallestShareOfCode <= room;
}

void wrapWithin(PlacedText& placed, double room) {
    Look& look = placed.look;
    const auto linesHeld = [&] { return std::max(1, int(placed.rect.height() / lineHeight(look))); };
    const double smallest = look.size * kSmallestShare;
    placed.lines = wrapped(placed.text, look, room);
    while (placed.lines.size() > linesHeld() && look.size - 0.5 >= smallest) {
        look.size -= 0.5;
        placed.lines = wrapped(placed.text, look, room);
    }
    if (placed.lines.size() > linesHeld()) {
        placed.lines.resize(linesHeld());
        placed.lines.last() = elided(placed.lines.last() + "…", look, room);
    }
}

} // namespace

QString houseFont() {
    return QStringLiteral("Noto Sans CJK TC");
}

QFont fontOf(const Look& look) {
    return faceOf(look).font();
}

double lineHeight(const Look& look) {
    return dotsOf(look) * kLineSpacing / kDotsPerMillimetre;
}

double widthOf(const QString& line, const Look& look) {
    return faceOf(look).dots(line) / kDotsPerMillimetre;
}

PlacedText fitText(const QString& text, const Value& value, const QRectF& rect, const Look& look,
                   Overflow overflow) {
    PlacedText placed{.rect = rect, .look = look, .text = text, .value = value};
    if (std::ranges::any_of(text, [](QChar character) { return character < u' '; }))
        placed.text.replace("\r\n", "\n").replace('\r', '\n').replace('\t', "    ");
    if (look.align == Align::Auto)
        placed.look.align = value.kind() == Value::Kind::Number ? Align::Right : Align::Left;

    const double room = std::max(rect.width() - 2 * kTextPadding, rect.width() / 2);
    const bool isText = value.kind() == Value::Kind::Text;
    if (!isText || overflow == Overflow::Shrink) {
        shrink(placed, room, isText);
        placed.inset = (rect.height() - lineHeight(placed.look)) / 2;
        return placed;
    }

    if (overflow == Overflow::Wrap)
        wrapWithin(placed, room);
    else if (isCodeThatNearlyFits(placed, room))
        shrink(placed, room, false);
    else
        placed.lines = wrapped(placed.text, look, room);
    const double oneLine = lineHeight(placed.look), allLines = oneLine * placed.lines.size();
    const double spare = rect.height() - (overflow == Overflow::Wrap ? allLines : oneLine);
    placed.inset = std::min(spare / 2, kLargestInset);
    if (overflow == Overflow::Stretch && placed.lines.size() > 1)
        placed.rect.setHeight(std::max(rect.height(), allLines + 2 * placed.inset));
    return placed;
}

QRectF lineRect(const PlacedText& text, int line) {
    const double width = widthOf(text.lines[line], text.look), height = lineHeight(text.look);
    const double padding = std::min(kTextPadding, text.rect.width() / 4);
    const double left = text.look.align == Align::Right    ? text.rect.right() - padding - width
                        : text.look.align == Align::Center ? text.rect.center().x() - width / 2
                                                           : text.rect.left() + padding;
    return {left, text.rect.top() + text.inset + line * height, width, height};
}

} // namespace pdvex::report
