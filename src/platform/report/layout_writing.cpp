/*
 * Writes a layout as JSON that people can read and edit. The json overloads turn single values
 * into text, ObjectWriter gathers them as entries, and onLines indents nested blocks. Most members
 * are compared with a default or with the item's style and left out when equal, so what is left
 * out must be what the reader fills in by itself. saveLayout parses the result before it writes
 * the file.
 */
#include "platform/desktop/files.h"
#include "platform/report/layout_file.h"
#include "platform/report/layout_keys.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace pdvex::report {
namespace {

// Wrapped in an array so that QJsonDocument does the quoting and escaping; the brackets are then
// cut off.
QString json(const QString& text) {
    return QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact))
        .mid(1)
        .chopped(1);
}

// A bare string literal would land here and not in the QString overload, as a pointer converts to
// bool first. Wrap literals in QString.
QString json(bool flag) {
    return flag ? "true" : "false";
}

QString json(double number) {
    // Rounded to thousandths, so that 0.1 + 0.2 is written as 0.3 and 12.34567 as 12.346.
    return QString::number(qRound64(number * 1000) / 1000.0, 'g', 12);
}

QString json(int number) {
    return QString::number(number);
}

QString json(const std::optional<int>& number) {
    // The number must be set. ObjectWriter skips what equals the usual value, so an unset number
    // stays out while the usual one is unset too.
    return json(*number);
}

QString json(const QColor& color) {
    return json(color.isValid() ? color.name() : QString("none"));
}

QString list(std::initializer_list<double> numbers) {
    QStringList texts;
    for (const double number : numbers)
        texts << json(number);
    return '[' + texts.join(", ") + ']';
}

QString json(const QSizeF& paper) {
    const QString name = namedPapers().key(paper);
    return name.isEmpty() ? list({paper.width(), paper.height()}) : json(name);
}

QString json(const QRectF& rect) {
    return list({rect.x(), rect.y(), rect.width(), rect.height()});
}

QString json(const QMarginsF& margins) {
    return list({margins.left(), margins.top(), margins.right(), margins.bottom()});
}

template <class Enum>
requires std::is_enum_v<Enum> QString json(Enum choice) {
    return json(wordsFor(choice).at(int(choice)));
}

QString onLines(const QStringList& entries, char open, char close) {
    // Every line break gets two more spaces, so a block inside another moves in one step per
    // level. Breaks within texts are already escaped and stay untouched.
    return open + QString('\n' + entries.join(",\n")).replace('\n', "\n  ") + '\n' + close;
}

/// Keeps its keys in the order given, which QJsonObject does not.
class ObjectWriter {
public:
    void add(const QString& key, const QString& written) { entries_ << json(key) + ": " + written; }
    template <class T>
    void operator()(const QString& key, const T& value, const T& usual) {
        if (value != usual)
            add(key, json(value));
    }

    QString onOneLine() const { return '{' + entries_.join(", ") + '}'; }
    QString onManyLines() const { return onLines(entries_, '{', '}'); }

private:
    QStringList entries_;
};

QString itemJson(const Item& item, const Layout& layout) {
    ObjectWriter writer;
    writer.add(wordsFor(item.kind).at(int(item.kind)),
               hasText(item.kind) ? json(item.text) : json(item.rect));
    if (hasText(item.kind))
        writer.add("at", json(item.rect));
    writer("style", item.style, usualStyle(item.kind));
    // The look is compared with that of the item's own style: in a style of size 10, an item of
    // size 12 that differs in nothing else gets only "size": 12. A style that the layout lacks
    // makes newItem throw.
    const Item usual = layout.newItem(item.kind, {}, {}, item.style);
    itemKeys(writer, item, usual);
    return writer.onOneLine();
}

void addBand(ObjectWriter& parent, const QString& key, const Band& band, const Layout& layout) {
    if (band == Band())
        return;
    ObjectWriter writer;
    // Written even when it matches the items, as the reader would otherwise work it out from them:
    // a band of 20 whose lowest item ends at 11 would come back as 11.
    writer.add("height", json(band.height));
    writer("when", band.when, {});
    QStringList items;
    for (const Item& item : band.items)
        items << itemJson(item, layout);
    if (!items.isEmpty())
        writer.add("items", onLines(items, '[', ']'));
    parent.add(key, writer.onOneLine());
}

void addSettings(ObjectWriter& writer, const Layout& layout) {
    const Layout usual;
    writer("name", layout.name, usual.name);
    paperKeys(writer, layout.paper, usual.paper);
    if (layout.printer != usual.printer) {
        ObjectWriter printer;
        printerKeys(printer, layout.printer, usual.printer);
        writer.add("printer", printer.onOneLine());
    }
    if (layout.styles != usual.styles) {
        ObjectWriter styles;
        for (const auto [name, look] : layout.styles.asKeyValueRange()) {
            const Look house = usual.styles.value(name);
            // A style that the house lacks is written even when it equals a plain Look, as {},
            // since items may name it and would not load without it.
            if (usual.styles.contains(name) && look == house)
                continue;
            ObjectWriter style;
            lookKeys(style, look, house);
            styles.add(name, style.onOneLine());
        }
        writer.add("styles", styles.onManyLines());
    }
}

QString groupJson(const Group& group, const Layout& layout) {
    const Group usual;
    ObjectWriter writer;
    groupKeys(writer, group, usual);
    addBand(writer, "header", group.header, layout);
    addBand(writer, "footer", group.footer, layout);
    return writer.onManyLines();
}

} // namespace

QByteArray layoutJson(const Layout& layout) {
    ObjectWriter writer;
    addSettings(writer, layout);
    addBand(writer, "title", layout.title, layout);
    addBand(writer, "pageHeader", layout.pageHeader, layout);
    QStringList groups;
    for (const Group& group : layout.groups)
        groups << groupJson(group, layout);
    if (!groups.isEmpty())
        writer.add("groups", onLines(groups, '[', ']'));
    addBand(writer, "detail", layout.detail, layout);
    addBand(writer, "summary", layout.summary, layout);
    addBand(writer, "pageFooter", layout.pageFooter, layout);
    return writer.onManyLines().toUtf8() + '\n';
}

void saveLayout(const Layout& layout, const QString& path) {
    const QByteArray content = layoutJson(layout);
    // The parsed layout is dropped; only the Error matters, and the bytes checked are the ones
    // written.
    parseLayout(content, path); // a good file is never replaced by one that would not load
    writeFile(path, content);
}

} // namespace pdvex::report
