/*
 * Builds a Layout from JSON text. parseLayout parses the text and hands its object to readLayout,
 * which reads the settings first, since items look up their styles there, and then the bands and
 * groups from top to bottom. Each object has its own ObjectReader, finished once its keys are
 * taken, so that an unknown key is an error at any depth. Errors met on the way are caught in
 * parseLayout and thrown again with the file's name.
 */
#include "platform/desktop/files.h"
#include "platform/report/json_reader.h"
#include "platform/report/layout_file.h"
#include "platform/report/shorthands.h"
#include "platform/values/error.h"

#include <QDir>
#include <QJsonDocument>

namespace pdvex::report {
namespace {

Item readItem(const QJsonValue& json, const Layout& layout) {
    ObjectReader reader(json);
    const QStringList kinds = wordsFor(Item::Kind());
    // The kind is itself a key, as in {"label": "Total", "at": [0, 0, 40, 6]} or {"line": [0, 6,
    // 190, 0]}. When an item has two such keys, the earlier in the list counts and the other makes
    // finish() throw.
    const auto word = std::ranges::find_if(kinds, [&](const QString& kind) { return reader.has(kind); });
    if (word == kinds.end())
        reject(json, kinds.join(", "));

    Item item = layout.newItem(Item::Kind(word - kinds.begin()), {}, {});
    if (hasText(item.kind)) {
        if (!reader.has("at"))
            reject(json, "有 \"at\" 的項目");
        reader(*word, item.text);
        reader("at", item.rect);
    } else {
        reader(*word, item.rect);
    }
    readItemOptions(reader, layout, item);
    return item;
}

Band readBand(ObjectReader& parent, const QString& key, const Layout& layout) {
    ObjectReader reader(parent.take<QJsonObject>(key));
    Band band;
    for (const QJsonValue& item : reader.take<QJsonArray>("items")) {
        band.items.push_back(readItem(item, layout));
        // Without a "height" the band reaches down to its lowest item: bottoms at 6 and 11 give
        // 11. An absent band has no items and so no height.
        band.height = std::max(band.height, band.items.back().rect.bottom());
    }
    reader("height", band.height);
    reader("when", band.when);
    reader.finish();
    if (band.height < 0)
        reject(band.height, "0 以上的高度");
    return band;
}

void readSettings(ObjectReader& reader, Layout& layout) {
    reader("name", layout.name);

    paperKeys(reader, layout.paper);
    layout.paper.requireRoom();

    ObjectReader printer(reader.take<QJsonObject>("printer"));
    printerKeys(printer, layout.printer);
    printer.finish();

    const auto styles = reader.take<QJsonObject>("styles");
    for (const QString& name : styles.keys()) {
        ObjectReader style(styles[name]);
        // A house style keeps what the file does not mention; a new name starts from a plain Look.
        lookKeys(style, layout.styles[name]);
        style.finish();
    }
}

Layout readLayout(const QJsonObject& json) {
    ObjectReader reader(json);
    Layout layout;
    readSettings(reader, layout);
    const Shorthands shorthands(reader, layout);

    layout.title = readBand(reader, "title", layout);
    layout.pageHeader = shorthands.pageHeader(readBand(reader, "pageHeader", layout));
    for (const QJsonValue& entry : reader.take<QJsonArray>("groups")) {
        ObjectReader keys(entry);
        Group group;
        groupKeys(keys, group);
        // The shorthands are given `keys` as well, so finish() has to wait until header and footer
        // are both done.
        group.header = shorthands.groupHeader(keys, readBand(keys, "header", layout));
        group.footer = shorthands.groupFooter(keys, readBand(keys, "footer", layout));
        keys.finish();
        layout.groups.push_back(group);
    }
    layout.detail = shorthands.detail(readBand(reader, "detail", layout));
    layout.summary = shorthands.summary(readBand(reader, "summary", layout));
    layout.pageFooter = readBand(reader, "pageFooter", layout);
    reader.finish();
    return layout;
}

} // namespace

Error layoutError(const QString& fileName, const Error& cause) {
    return Error(QString("報表格式檔 %1 有誤: %2").arg(QDir::toNativeSeparators(fileName), cause.message()));
}

Layout parseLayout(const QByteArray& json, const QString& fileName) {
    try {
        QJsonParseError fault;
        const QJsonDocument document = QJsonDocument::fromJson(json, &fault);
        if (!document.isObject())
            throw Error(QString("第 %1 行不是正確的 JSON").arg(json.left(fault.offset).count('\n') + 1));
        return readLayout(document.object());
    } catch (const Error& error) {
        throw Error(
            QString("報表格式檔 %1 有誤: %2").arg(QDir::toNativeSeparators(fileName), error.message()));
    }
}

Layout loadLayout(const QString& path) {
    return parseLayout(readFile(path), path);
}

} // namespace pdvex::report
