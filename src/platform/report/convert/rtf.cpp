/*
 * Writes the report as RTF in which texts are editable table rows, while boxes, pictures and lines
 * are shapes fixed to the page behind them. RtfWriter goes through a page from top to bottom,
 * tracking the height used so far and filling gaps with thin paragraphs. Fonts and colours are
 * numbered as the cells are written, so write() builds the body before the tables that stand ahead
 * of it.
 */
#include "platform/desktop/files.h"
#include "platform/report/convert/convert.h"
#include "platform/report/convert/numbered_list.h"
#include "platform/report/convert/pictures.h"
#include "platform/report/convert/rows.h"
#include "platform/report/typesetting.h"

namespace pdvex::report {
namespace {

/// The least that a paragraph between tables takes up, in millimetres.
constexpr double kThinParagraph = 0.1;

/// A control word with a length.
QString twips(const char* word, double millimetres) {
    return word + QString::number(qRound(millimetres * 1440 / 25.4));
}

QString escaped(const QString& text) {
    QString rtf;
    for (const QChar character : text) {
        if (character == '\n')
            rtf += "\\line ";
        else if (character == '\\' || character == '{' || character == '}')
            rtf.append('\\').append(character);
        else if (character.unicode() > 126)
            rtf += "\\u" + QString::number(qint16(character.unicode())) + "\\'3f";
        else if (character >= u' ')
            rtf += character;
    }
    return rtf;
}

// A negative \sl sets the line height exactly, and the one-point font keeps the line from needing
// more.
QString thinParagraph(double height, const QString& content = {}) {
    return "\\pard\\plain\\fs2" + twips("\\sl", -height) + "\\slmult0 " + content + "\\par\n";
}

QString property(const char* name, const QString& value) {
    return QString("{\\sp{\\sn %1}{\\sv %2}}").arg(name, value);
}

QString property(const char* name, int value) {
    return property(name, QString::number(value));
}

QString property(const char* name, const QColor& color) {
    return property(name, color.red() | color.green() << 8 | color.blue() << 16);
}

enum class Shape { Rectangle = 1, Line = 20, Picture = 75 };

/// Fixed to the page, behind its text.
QString shape(Shape kind, const QRectF& rect, const Look& look, const QString& more = {}) {
    // Line widths are in these units although places are in twips: 0.2 mm is 7200.
    constexpr int kUnitsPerMillimetre = 36000;
    return "{\\shp{\\*\\shpinst" + twips("\\shpleft", rect.left()) + twips("\\shptop", rect.top()) +
           twips("\\shpright", rect.right()) + twips("\\shpbottom", rect.bottom()) +
           "\\shpbxpage\\shpbypage\\shpwr3\\shpfblwtxt1" + property("shapeType", int(kind)) +
           property("posrelh", 1) + property("posrelv", 1) + property("fBehindDocument", 1) +
           property("fFilled", look.fill.isValid()) + property("fillColor", look.fill) +
           property("fLine", look.lineWidth > 0) + property("lineColor", look.lineColor) +
           property("lineWidth", qRound(look.lineWidth * kUnitsPerMillimetre)) + more + "}}\n";
}

QString shapesOf(const Page& page) {
    QString rtf;
    for (const auto& [rect, look] : page.boxes)
        rtf += shape(Shape::Rectangle, rect, look);
    for (const auto& [rect, image] : picturesOf(page))
        rtf += shape(
            Shape::Picture, rect, {},
            property("pib",
                     QString("{\\pict\\pngblip\\picw%1\\pich%2").arg(image.width()).arg(image.height()) +
                         twips("\\picwgoal", rect.width()) + twips("\\pichgoal", rect.height()) + ' ' +
                         encoded(image).toHex() + '}'));
    // normalized() loses which diagonal the line ran along, so the flip restores it: from (0, 10)
    // to (20, 0), dx times dy is -200 and the shape is flipped.
    for (const auto& [line, look] : page.lines)
        rtf += shape(Shape::Line, QRectF(line.p1(), line.p2()).normalized(), look,
                     property("fFlipV", line.dx() * line.dy() < 0));
    return rtf;
}

/// Each row of a page becomes a table row with cells of its own. It gathers the fonts and colours it meets.
class RtfWriter {
public:
    explicit RtfWriter(const Document& document) : document_(document) {}

    QByteArray write() {
        QString body;
        for (const Page& page : document_.pages)
            body += pageOf(page, body.isEmpty());
        QString fonts;
        for (int number = 0; const QString& font : fonts_)
            fonts += "{\\f" + QString::number(number++) + "\\fswiss\\fcharset0 " + escaped(font) + ";}";
        const QSizeF paper = document_.paper;
        return QString("{\\rtf1\\ansi\\deff0\\uc1\\deflangfe1028{\\fonttbl" + fonts + "}{\\colortbl" +
                       colors_.join(';') + ";}{\\info{\\title " + escaped(document_.name) + "}}\n" +
                       twips("\\paperw", paper.width()) + twips("\\paperh", paper.height()) +
                       (paper.width() > paper.height() ? "\\landscape" : "") +
                       "\\margl0\\margr0\\margt0\\margb0\n" + body + "}\n")
            .toLatin1();
    }

private:
    QString pageOf(const Page& page, bool isFirst) {
        const std::vector<Row> rows = rowsOf(page.texts);
        // y is how far down the page the output has got. The first paragraph fills the space above
        // the first row and carries the page's shapes, so it is needed even on a page without
        // texts.
        double y = std::max(rows.empty() ? 0 : rows.front().top, kThinParagraph);
        QString rtf = thinParagraph(y, (isFirst ? "" : "\\pagebb ") + shapesOf(page));
        for (size_t index = 0; index < rows.size(); ++index) {
            const Row& row = rows[index];
            // Smaller gaps go into the height of the next row, which is counted from y.
            if (row.top - y > 2 * kThinParagraph) {
                rtf += thinParagraph(row.top - y);
                y = row.top;
            }
            // A tall cell may reach beside the rows that follow; the row ends where the next
            // begins, so that those are not pushed down.
            const double bottom =
                index + 1 < rows.size() ? std::min(row.bottom, rows[index + 1].top) : row.bottom;
            double height = bottom - y;
            bool mayGrow = false;
            for (const RowCell& cell : row.cells) {
                height = std::max(height, cell.text->lines.size() * lineHeight(cell.text->look));
                // A text in several lines or cut short may need more room in the word processor,
                // so its row gets a minimum height instead of an exact one.
                mayGrow |= cell.text->lines.size() > 1 || wholeLines(*cell.text) != cell.text->lines;
            }
            rtf += rowOf(row, mayGrow ? height : -height); // a negative height is exact
            // Adds the height given, not the printed one: a row from 10 to 14 whose lines need 6
            // leaves y at 16, and a next row from 15 to 20 gets 4 if its lines fit.
            y += height;
        }
        return rtf + thinParagraph(kThinParagraph);
    }

    QString rowOf(const Row& row, double height) {
        // Every row begins at the paper's edge, since a word processor gives a whole table one indent.
        QString edges = "\\trowd" + twips("\\trgaph", kTextPadding / 2) + twips("\\trrh", height);
        QString cells;
        // \cellx gives right edges alone, so a space before a cell needs an empty cell: a text
        // from 20 to 50 yields edges at 20 and 50. Edges and contents must stay equal in number,
        // and cells must come from left to right.
        for (double x = 0; const RowCell& cell : row.cells) {
            if (cell.rect.left() > x) {
                edges += twips("\\cellx", cell.rect.left());
                cells += "\\pard\\plain\\intbl\\fs2\\cell";
            }
            x = cell.rect.right();
            edges += frameOf(*cell.text) + twips("\\cellx", x);
            cells += paragraphOf(*cell.text) + "\\cell\n";
        }
        return edges + '\n' + cells + "\\row\n";
    }

    // These properties apply to the next \cellx, so rowOf puts them right before it.
    QString frameOf(const PlacedText& text) {
        const Look& look = text.look;
        QString rtf = text.lines.size() > 1 ? "\\clvertalt" : "\\clvertalc";
        if (look.lineWidth > 0)
            for (const char* side : {"\\clbrdrt", "\\clbrdrl", "\\clbrdrb", "\\clbrdrr"})
                rtf += side + twips("\\brdrs\\brdrw", look.lineWidth) + color("\\brdrcf", look.lineColor);
        return look.fill.isValid() ? rtf + color("\\clcbpat", look.fill) : rtf;
    }

    QString paragraphOf(const PlacedText& text) {
        const Look& look = text.look;
        // A semicolon would end the entry in the font table.
        const QString font = QString::number(
            placeIn(fonts_, look.font.isEmpty() ? houseFont() : QString(look.font).remove(';')));
        // \fs counts half points, so 10.5 becomes 21. The whole text is written, not its printed
        // lines, and the word processor breaks it anew.
        return "\\pard\\plain\\intbl" + twips("\\sl", -lineHeight(look)) + "\\slmult0" +
               (look.align == Align::Right    ? "\\qr"
                : look.align == Align::Center ? "\\qc"
                                              : "\\ql") +
               "\\dbch\\af" + font + "\\loch\\f" + font + "\\fs" +
               QString::number(std::max(2, int(look.size * 2))) + (look.bold ? "\\b" : "") +
               (look.italic ? "\\i" : "") + (look.underline ? "\\ul" : "") + color("\\cf", look.color) + ' ' +
               escaped(text.text);
    }

    QString color(const char* word, const QColor& color) {
        const QString entry =
            QString("\\red%1\\green%2\\blue%3").arg(color.red()).arg(color.green()).arg(color.blue());
        return word + QString::number(placeIn(colors_, entry));
    }

    const Document& document_;
    QStringList fonts_{houseFont()};
    QStringList colors_{QString()}; // the first is the automatic colour
};

} // namespace

void writeWordProcessorFile(const Document& document, const QString& path) {
    writeFile(path, RtfWriter(document).write());
}

} // namespace pdvex::report
