/*
 * Writes the report as one HTML file, with a section of the paper's size for every page and
 * everything in it placed absolutely. Looks are gathered as numbered CSS classes shared by all
 * pages, while positions stay inline. Since the sections fill the class list, the style sheet is
 * put together after them, and kFrame takes both at the end.
 */
#include "platform/desktop/files.h"
#include "platform/report/convert/convert.h"
#include "platform/report/convert/numbered_list.h"
#include "platform/report/convert/pictures.h"
#include "platform/report/typesetting.h"

#include <QRegularExpression>

namespace pdvex::report {
namespace {

// white-space:pre keeps the line breaks of the typesetting, and the rule for section+section
// breaks only between pages, so no blank page comes first.
constexpr char kFrame[] = R"(<!DOCTYPE html>
<html lang="zh-Hant">
<head>
<meta charset="utf-8">
<title>%1</title>
<style>
@page{size:%2 %3;margin:0}
body{margin:0;print-color-adjust:exact}
section{position:relative;width:%2;height:%3;margin:auto;background:#fff;overflow:hidden}
section+section{break-before:page}
section>*{position:absolute;box-sizing:border-box;white-space:pre}
@media screen{body{background:#8a9096}section{margin:5mm auto}}
%4</style>
</head>
<body>
%5</body>
</html>
)";

// Rounded to hundredths: 12.3456 becomes "12.35mm".
QString mm(double length) {
    return QString::number(qRound(length * 100) / 100.0) + "mm";
}

QString placeOf(const QRectF& rect) {
    return QString("left:%1;top:%2;width:%3;height:%4")
        .arg(mm(rect.x()), mm(rect.y()), mm(rect.width()), mm(rect.height()));
}

QString shapeStyle(const Look& look) {
    QString style;
    if (look.fill.isValid())
        style += "background:" + look.fill.name() + ';';
    // An outline across the edge, unlike a border, is shared with the neighbour.
    if (look.lineWidth > 0 && look.lineColor.isValid())
        style += QString("outline:%1 solid %2;outline-offset:-%3;")
                     .arg(mm(look.lineWidth), look.lineColor.name(), mm(look.lineWidth / 2));
    return style;
}

QString textStyle(const PlacedText& text) {
    // A quote left in the name would end the CSS string that holds it.
    static const QRegularExpression notOfAName(R"([^\p{L}\p{N} _.-])");
    const Look& look = text.look;
    const QString family = look.font.isEmpty() ? houseFont() : QString(look.font).remove(notOfAName);
    // The fixed line height puts the browser's lines where the typesetting had them. CSS has no
    // negative padding, hence the floor for the inset.
    return shapeStyle(look) +
           QString(
               "font:%1%2%3pt/%4 '%5','Microsoft JhengHei',sans-serif;color:%6;text-align:%7;padding:%8 %9 0%10")
               .arg(look.italic ? "italic " : "", look.bold ? "bold " : "", QString::number(look.size),
                    mm(lineHeight(look)), family, look.color.name(),
                    look.align == Align::Right    ? "right"
                    : look.align == Align::Center ? "center"
                                                  : "left",
                    mm(std::max(text.inset, 0.0)), mm(kTextPadding),
                    look.underline ? ";text-decoration:underline" : "");
}

QString linesOf(const Page& page) {
    QString svg;
    for (const auto& [line, look] : page.lines)
        svg += QString(R"(<line x1="%1" y1="%2" x2="%3" y2="%4" stroke="%5" stroke-width="%6"/>)")
                   .arg(mm(line.x1()), mm(line.y1()), mm(line.x2()), mm(line.y2()),
                        look.lineColor.isValid() ? look.lineColor.name() : "none", mm(look.lineWidth));
    // The drawing covers the whole page, so it must let the pointer through to the text beneath.
    return svg.isEmpty() ? svg
                         : R"(<svg width="100%" height="100%" pointer-events="none">)" + svg + "</svg>\n";
}

QString sectionOf(const Page& page, QStringList& classes) {
    QString html = "<section>\n";
    const auto addBlock = [&](const QString& style, const QRectF& rect, const QString& text) {
        html += QString("<div class=\"s%1\" style=\"%2\">%3</div>\n")
                    .arg(QString::number(placeIn(classes, style)), placeOf(rect), text.toHtmlEscaped());
    };
    // Later elements paint over earlier ones: boxes, then pictures, texts and lines.
    for (const auto& [rect, look] : page.boxes)
        addBlock(shapeStyle(look), rect, {});
    for (const auto& [rect, image] : picturesOf(page))
        html += QString("<img alt=\"\" style=\"%1\" src=\"data:image/png;base64,%2\">\n")
                    .arg(placeOf(rect), encoded(image).toBase64());
    for (const PlacedText& text : page.texts)
        addBlock(textStyle(text), text.rect, text.lines.join('\n'));
    return html + linesOf(page) + "</section>\n";
}

} // namespace

void writeHtml(const Document& document, const QString& path) {
    QStringList classes;
    QString body;
    for (const Page& page : document.pages)
        body += sectionOf(page, classes);
    QString styles;
    for (int number = 0; const QString& style : classes)
        styles += ".s" + QString::number(number++) + '{' + style + "}\n";
    // One call with all arguments fills the frame in a single pass, so a "%1" inside the report's
    // text is not taken for a place to fill.
    writeFile(path, QString(kFrame)
                        .arg(document.name.toHtmlEscaped(), mm(document.paper.width()),
                             mm(document.paper.height()), styles, body)
                        .toUtf8());
}

} // namespace pdvex::report
