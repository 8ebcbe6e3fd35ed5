#include "framework/entry.h"

#include <algorithm>

namespace pdvex {

Entry field(const Field& of, const QString& caption) {
    return {of, caption};
}

Entry key(const Field& of, const QString& caption, const QString& picker) {
    Entry entry(of, caption);
    entry.picker = picker;
    return entry;
}

Entry shown(const Field& of, const QString& caption) {
    return Entry(of, caption).readOnly();
}

Entry& Entry::options(const QStringList& labels, Look style) {
    std::vector<Option> numbered;
    for (const QString& label : labels)
        numbered.push_back({label, numbered.size() + 1});
    return dropDown([numbered] { return numbered; }).set(look, style);
}

Entry& Entry::phrases(const QString& group) {
    return set(phraseBook, Phrases{group});
}

Entry& Entry::serverPhrases(const QString& table, std::function<QString(const Record&)> reference) {
    return set(phraseBook,
               Phrases{.fromServer = true, .serverTable = table, .reference = std::move(reference)});
}

bool Entry::isEnabledFor(const Record& record) const {
    return !isReadOnly && std::ranges::all_of(conditions, [&](const Test& test) { return test(record); });
}

QString Entry::format(const Value& value) const {
    if (listed) {
        for (const Option& option : listed()) {
            if (option.value == value)
                return option.label;
        }
        return value.isEmpty() ? QString() : value.toString();
    }
    return value.kind() == Value::Kind::Number ? effectiveMask().format(value.number()) : value.toString();
}

QString Entry::label() const {
    QString text = caption.simplified();
    while (text.endsWith(u':') || text.endsWith(u'：'))
        text.chop(1);
    // "類    別" is 類別; a blank stays only between two Latin words.
    for (qsizetype at = text.indexOf(u' '); at > 0; at = text.indexOf(u' ', at)) {
        if (text[at - 1].unicode() > 0x7f || text[at + 1].unicode() > 0x7f)
            text.remove(at, 1);
        else
            ++at;
    }
    return text;
}

} // namespace pdvex
