/*
 * Turns a finished report into XML and reads it back. An overloaded pair, written and parse,
 * handles the attribute types, while placedKeys and pageKeys name the attributes and elements once
 * and are run with a writing or a reading callback, so the two directions cannot drift apart.
 * Values equal to those of a default-constructed object are left out and come back as that
 * default. Bad numbers and a wrong outline of elements end in an Error.
 */
#include "platform/report/convert/document_xml.h"

#include "platform/report/convert/pictures.h"
#include "platform/report/layout_keys.h"
#include "platform/values/error.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace pdvex::report {
namespace {

constexpr double kLongest = 10'000; // millimetres or points: more is no report

// An attribute's text for each kind of member, and back.

QString written(QString text) {
    return text.removeIf(
        [](QChar c) { return (c < u' ' && c != '\n') || c.unicode() >= 0xFFFE; }); // not in XML
}
QString written(double number) {
    return QString::number(number, 'g', QLocale::FloatingPointShortest);
}
QString written(bool flag) {
    return flag ? "true" : "false";
}
QString written(Align align) {
    // The enum's value is the place in the word list, so the list must keep the order of Align.
    return wordsFor(align).at(int(align));
}
QString written(const QColor& color) {
    return color.isValid() ? color.name() : "none";
}
QString written(const QRectF& rect) {
    return QStringList{written(rect.x()), written(rect.y()), written(rect.width()), written(rect.height())}
        .join(' ');
}
QString written(const QLineF& line) {
    // A line that runs up or left gets a negative height or width: from (10, 20) to (5, 30) is "10
    // 20 -5 10", and the rectangle's corners give both ends back.
    return written(QRectF(line.p1(), line.p2()));
}
QString written(const QStringList& lines) {
    return written(lines.join('\n'));
}
QString written(const QImage& image) {
    return image.isNull() ? QByteArray() : encoded(image).toBase64();
}
QString written(const QBitArray& bits) {
    QString digits;
    for (qsizetype bit = 0; bit < bits.size(); ++bit)
        digits += bits[bit] ? '1' : '0';
    return digits;
}

void parse(const QString& text, QString& target) {
    target = text;
}
void parse(const QString& text, double& number) {
    bool valid = false;
    number = text.toDouble(&valid);
    if (!valid || !(qAbs(number) <= kLongest))
        throw Error("數字不正確: " + text.left(20));
}
void parse(const QString& text, bool& flag) {
    flag = text == "true";
}
void parse(const QString& text, Align& align) {
    // An unknown word has index -1 and falls back to the first alignment.
    align = Align(std::max<qsizetype>(wordsFor(align).indexOf(text), 0));
}
void parse(const QString& text, QColor& color) {
    color = QColor::fromString(text);
}
void parse(const QString& text, QRectF& rect) {
    const QStringList parts = text.split(' ');
    double numbers[4];
    // A missing part is read as empty text, which the number's parse refuses with an Error.
    for (int part = 0; double& number : numbers)
        parse(parts.value(part++), number);
    rect = {numbers[0], numbers[1], numbers[2], numbers[3]};
}
void parse(const QString& text, QLineF& line) {
    QRectF rect;
    parse(text, rect);
    line = {rect.topLeft(), rect.bottomRight()};
}
void parse(const QString& text, QStringList& lines) {
    lines = text.split('\n');
}
void parse(const QString& text, QImage& image) {
    image = QImage::fromData(QByteArray::fromBase64(text.toLatin1()), "PNG");
}
void parse(const QString& text, QBitArray& bits) {
    bits.resize(text.size());
    for (qsizetype bit = 0; bit < bits.size(); ++bit)
        bits.setBit(bit, text[bit] == '1');
}

/// The attributes of any placed thing, listed once for both directions as a layout's keys are.
void placedKeys(auto&& each, auto& placed, auto&... usual) {
    // usual is one default object when writing and nothing when reading, so the callback gets
    // three arguments or two. Members are found by name at compile time: a new kind of placed
    // thing that has some of them needs no code here.
    if constexpr (requires { placed.line; })
        each("at", placed.line, usual.line...);
    else
        each("at", placed.rect, usual.rect...);
    if constexpr (requires { placed.look; })
        lookKeys(each, placed.look, usual.look...);
    if constexpr (requires { placed.text; })
        each("text", placed.text, usual.text...);
    if constexpr (requires { placed.lines; }) {
        each("lines", placed.lines, usual.lines...);
        each("inset", placed.inset, usual.inset...);
    }
    if constexpr (requires { placed.image; })
        each("png", placed.image, usual.image...);
    if constexpr (requires { placed.modules; })
        each("modules", placed.modules, usual.modules...);
}

void pageKeys(auto&& each, auto& page) {
    each("box", page.boxes);
    each("picture", page.pictures);
    each("text", page.texts);
    each("barcode", page.barcodes);
    each("line", page.lines);
}

void writePage(QXmlStreamWriter& xml, const Page& page) {
    const auto attribute = [&](const char* key, const auto& value, const auto& usual) {
        if (value != usual)
            xml.writeAttribute(key, written(value));
    };
    xml.writeStartElement("page");
    pageKeys(
        [&]<class Placed>(const char* name, const std::vector<Placed>& things) {
            // The defaults of the struct are part of the format: change one, and stored reports
            // that left the value out read back differently.
            const Placed usual;
            for (const Placed& placed : things) {
                xml.writeEmptyElement(name);
                placedKeys(attribute, placed, usual);
            }
        },
        page);
    xml.writeEndElement();
}

Page readPage(QXmlStreamReader& xml) {
    Page page;
    while (xml.readNextStartElement()) {
        // Copied now, since the reader moves on. A target whose key is missing keeps its default.
        const auto attribute = [attributes = xml.attributes()](const char* key, auto& target) {
            if (attributes.hasAttribute(key))
                parse(attributes.value(key).toString(), target);
        };
        pageKeys(
            [&](const char* name, auto& things) {
                if (xml.name() == QLatin1String(name))
                    placedKeys(attribute, things.emplace_back());
            },
            page);
        // Goes to the element's end, whether its name was known or not; otherwise the next call
        // would meet that end and stop the page early.
        xml.skipCurrentElement();
    }
    return page;
}

} // namespace

QByteArray documentXml(const Document& document) {
    QByteArray content;
    QXmlStreamWriter xml(&content);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement("report");
    xml.writeAttribute("name", written(document.name));
    xml.writeAttribute("paper", written(QRectF({}, document.paper)));
    for (const Page& page : document.pages)
        writePage(xml, page);
    xml.writeEndDocument();
    return content;
}

Document parseDocumentXml(const QByteArray& content) {
    const Error damaged("內容不是完整的報表");
    QXmlStreamReader xml(content);
    if (!xml.readNextStartElement() || xml.name() != u"report")
        throw damaged;
    QRectF paper;
    parse(xml.attributes().value("paper").toString(), paper);
    Document document{.name = xml.attributes().value("name").toString(), .paper = paper.size()};
    while (xml.readNextStartElement() && xml.name() == u"page")
        document.pages.push_back(readPage(xml));
    // After a well-formed report the reader stands on its end tag. A foreign element stops the
    // loop on a start tag, and broken XML, even inside a page, leaves an invalid token, so both
    // are refused here.
    if (!xml.isEndElement() || document.pages.empty() || paper.width() < 1 || paper.height() < 1)
        throw damaged;
    return document;
}

} // namespace pdvex::report
