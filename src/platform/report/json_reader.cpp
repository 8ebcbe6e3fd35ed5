/*
 * Checks and converts single JSON values for the layout reader. Each read overload either fills
 * its target or ends in reject, which throws with the value and what was expected in its place.
 * ObjectReader picks the overload by the target's type, and its finish catches the keys that
 * nobody took.
 */
#include "platform/report/json_reader.h"

#include "platform/values/error.h"

#include <QJsonDocument>

namespace pdvex::report {
namespace {

constexpr double kLongest = 5000;

// A value that is no array gives an empty one here, so the count rejects it too.
std::vector<double> lengths(const QJsonValue& json, int count, const QString& expected) {
    if (json.toArray().size() != count)
        reject(json, expected);
    std::vector<double> numbers;
    for (const QJsonValue& number : json.toArray())
        numbers.push_back(as<double>(number));
    return numbers;
}

} // namespace

void reject(const QJsonValue& json, const QString& expected) {
    // QJsonDocument holds only arrays and objects, so the value is wrapped in an array and the
    // brackets are cut off again: 7 becomes [7], then 7.
    const QString quoted = QString::fromUtf8(QJsonDocument(QJsonArray{json}).toJson(QJsonDocument::Compact));
    throw Error(QString("%1 應為 %2").arg(quoted.mid(1).chopped(1).left(120), expected));
}

void read(const QJsonValue& json, QString& text) {
    if (!json.isString() && !json.isDouble())
        reject(json, "文字");
    text = json.isString() ? json.toString() : QString::number(json.toDouble());
}

void read(const QJsonValue& json, bool& flag) {
    if (!json.isBool())
        reject(json, "true, false");
    flag = json.toBool();
}

void read(const QJsonValue& json, double& length) {
    if (!json.isDouble() || qAbs(json.toDouble()) > kLongest)
        reject(json, QString("%1 以內的數字").arg(kLongest));
    length = json.toDouble();
}

void read(const QJsonValue& json, int& number) {
    // toInt falls back to -1 for text and for fractions such as 2.5, so one test rejects these
    // along with negative numbers.
    number = json.toInt(-1);
    if (number < 0)
        reject(json, "整數");
}

void read(const QJsonValue& json, std::optional<int>& number) {
    // An absent key never gets here, which leaves the number unset.
    number = as<int>(json);
}

void read(const QJsonValue& json, QColor& color) {
    color = QColor::fromString(json.toString());
    // "none" is let through as an invalid colour, which stands for no colour.
    if (!color.isValid() && json != "none")
        reject(json, "#rrggbb, none");
}

void read(const QJsonValue& json, QSizeF& paper) {
    // An unknown name, or a value that is no text, gives an invalid size and is then tried as a
    // pair of sides.
    paper = namedPapers().value(json.toString());
    if (paper.isValid())
        return;
    const auto sides = lengths(json, 2, "[寬, 高], " + namedPapers().keys().join(", "));
    paper = {sides[0], sides[1]};
}

void read(const QJsonValue& json, QRectF& rect) {
    const auto numbers = lengths(json, 4, "[左, 上, 寬, 高]");
    rect = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void read(const QJsonValue& json, QMarginsF& margins) {
    const auto numbers = lengths(json, 4, "[左, 上, 右, 下]");
    margins = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void read(const QJsonValue& json, QJsonArray& array) {
    if (!json.isArray())
        reject(json, "[...]");
    array = json.toArray();
}

void read(const QJsonValue& json, QJsonObject& object) {
    if (!json.isObject())
        reject(json, "{...}");
    object = json.toObject();
}

void ObjectReader::finish() const {
    if (!rest_.isEmpty())
        throw Error(QString("不明的項目 \"%1\"").arg(rest_.begin().key()));
}

void readItemOptions(ObjectReader& reader, const Layout& layout, Item& item) {
    // The style comes first, as it replaces the whole look; itemKeys then changes only what the
    // item itself names.
    if (reader.has("style")) {
        const Item styled = layout.newItem(item.kind, {}, {}, reader.take<QString>("style"));
        item.style = styled.style;
        item.look = styled.look;
    }
    itemKeys(reader, item);
    reader.finish();
    if (item.look.size < 1)
        reject(item.look.size, "1 以上的字級");
}

} // namespace pdvex::report
