#pragma once

#include "platform/report/layout_keys.h"

#include <QJsonArray>
#include <QJsonObject>

#include <optional>
#include <type_traits>

/// Strict reading of layout JSON, which people write by hand: whatever is amiss throws an Error that
/// quotes it.
namespace pdvex::report {

[[noreturn]] void reject(const QJsonValue& json, const QString& expected);

void read(const QJsonValue& json, QString& text);
void read(const QJsonValue& json, bool& flag);
void read(const QJsonValue& json, double& length);
void read(const QJsonValue& json, int& number);
void read(const QJsonValue& json, std::optional<int>& number);
void read(const QJsonValue& json, QColor& color);
void read(const QJsonValue& json, QSizeF& paper);
void read(const QJsonValue& json, QRectF& rect);
void read(const QJsonValue& json, QMarginsF& margins);
void read(const QJsonValue& json, QJsonArray& array);
void read(const QJsonValue& json, QJsonObject& object);

template <class Enum>
requires std::is_enum_v<Enum>
void read(const QJsonValue& json, Enum& choice) {
    const qsizetype index = wordsFor(choice).indexOf(json.toString());
    if (index < 0)
        reject(json, wordsFor(choice).join(", "));
    choice = Enum(index);
}

template <class T>
T as(const QJsonValue& json) {
    T value{};
    read(json, value);
    return value;
}

/// An object whose keys are taken one by one.
class ObjectReader {
public:
    explicit ObjectReader(const QJsonValue& json) : rest_(as<QJsonObject>(json)) {}

    bool has(const QString& key) const { return rest_.contains(key); }
    /// Leaves `target` as it is when the key is absent.
    void operator()(const QString& key, auto& target) {
        if (has(key))
            read(rest_.take(key), target);
    }
    template <class T>
    T take(const QString& key, T fallback = {}) {
        (*this)(key, fallback);
        return fallback;
    }
    /// Throws when a key is left over, as a misspelt one is.
    void finish() const;

private:
    QJsonObject rest_;
};

/// Reads the style and the options of an item into it, and finishes the reader.
void readItemOptions(ObjectReader& reader, const Layout& layout, Item& item);

} // namespace pdvex::report
