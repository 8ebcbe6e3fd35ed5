#include "admin/maintenance/layout_reset.h"

#include "platform/desktop/files.h"
#include "platform/values/error.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

namespace pdvex {
namespace {

constexpr char kPrinter[] = "printer";

/// Where the members of the outermost object begin and end: the positions of its braces and of the commas
/// between its members.
std::vector<qsizetype> memberBounds(const QByteArray& json) {
    std::vector<qsizetype> bounds;
    int depth = 0;
    bool inString = false;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (depth++ == 0)
                bounds.push_back(i);
        } else if (c == '}' || c == ']') {
            if (--depth == 0)
                bounds.push_back(i);
        } else if (c == ',' && depth == 1) {
            bounds.push_back(i);
        }
    }
    return bounds;
}

bool isPrinterMember(const QByteArray& member) {
    const QByteArray text = member.trimmed();
    return text.startsWith('"' + QByteArray(kPrinter) + '"');
}

/// The layout's text without its printer block; the same text when it has none. Throws an Error when it
/// is no layout's JSON.
QByteArray withoutPrinter(const QByteArray& layout) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(layout, &error);
    if (!document.isObject())
        throw Error("不是版面的格式" +
                    (error.error == QJsonParseError::NoError ? QString() : ": " + error.errorString()));
    QJsonObject object = document.object();
    if (!object.contains(kPrinter))
        return layout;

    const std::vector<qsizetype> bounds = memberBounds(layout);
    QByteArray cut = layout;
    for (size_t i = 0; i + 1 < bounds.size(); ++i) {
        const qsizetype from = bounds[i] + 1, to = bounds[i + 1];
        const QByteArray member = layout.mid(from, to - from);
        if (!isPrinterMember(member))
            continue;
        // A member goes with the comma behind it, and the last one with the comma before it, but not with
        // the line break that ends it.
        if (i + 2 < bounds.size()) {
            cut.remove(from, to + 1 - from);
        } else {
            qsizetype end = member.size();
            while (end > 0 && QChar(member[end - 1]).isSpace())
                --end;
            const qsizetype start = i == 0 ? from : bounds[i];
            cut.remove(start, from + end - start);
        }
        break;
    }
    object.remove(kPrinter);
    if (QJsonDocument::fromJson(cut).object() != object)
        throw Error("無法移除印表機設定");
    return cut;
}

} // namespace

std::vector<UnresetLayout> resetPrinterSetups(const QString& folder,
                                              const std::function<void(const QString&)>& waitLine) {
    std::vector<UnresetLayout> unreset;
    const QDir layouts(folder);
    for (const auto& [pattern, line] :
         {std::pair("*.frx", "整理報表中...請稍候!"), {"*.lbx", "整理標籤中...請稍候!"}}) {
        int number = 0;
        for (const QString& name : layouts.entryList({pattern}, QDir::Files, QDir::Name)) {
            waitLine(line + QString::number(++number).rightJustified(10));
            const QString path = layouts.filePath(name);
            try {
                const QByteArray before = readFile(path);
                if (const QByteArray after = withoutPrinter(before); after != before)
                    writeFile(path, after);
            } catch (const Error& failure) {
                unreset.push_back({name, failure.message()});
            }
        }
    }
    return unreset;
}

} // namespace pdvex
