/*
 * Lets a site program walk and change rows through a cursor over either a caller's buffer or a
 * query on the store. Everything goes through chosen(), which reads and filters the rows lazily
 * and keeps their places in the buffer, while position_ counts within those places. Changes go to
 * the store first, when there is one, and then to the buffer. first() and `where` drop the chosen
 * places, so the next access reads and filters again.
 */
#include "core/script_table.h"

#include "platform/values/text.h"

namespace pdvex {

ScriptTable::ScriptTable(RowBuffer& rows) : rows_(rows), blank_(std::make_shared<Shape>(rows.shape())) {}

// stored_ has to be declared ahead of rows_, because rows_ is bound to the buffer inside it.
ScriptTable::ScriptTable(Store& store, const Query& query, bool writable)
    : stored_(Stored{store, query, writable}), rows_(stored_->read), blank_(query.shape()) {}

// The pointer leads into the current row or the blank one, so it must not be kept across a move
// that reads the rows again.
const Value* ScriptTable::field(const QString& name) {
    const int column = blank_.shape().find(name);
    return column < 0 ? nullptr : &(eof() ? blank_ : current()).at(column);
}

bool ScriptTable::eof() {
    return position_ >= chosen().size();
}

bool ScriptTable::next() {
    // Adds 1 or 0, so the position stops at the number of chosen rows however often this is
    // called.
    position_ += !eof();
    return !eof();
}

RowSet ScriptTable::rows() {
    std::vector<Record> rows;
    for (const int place : chosen())
        rows.push_back(rows_[place]);
    return RowSet(blank_.sharedShape(), std::move(rows));
}

const Record* ScriptTable::seek(const std::vector<std::pair<QString, Value>>& values) {
    const auto plain = [](const Value& value) {
        return value.kind() == Value::Kind::Text ? Value(trimmedRight(value.text())) : value;
    };
    Values wanted;
    bool holdable = true;
    for (const auto& [name, value] : values) {
        const int column = blank_.shape().find(name);
        if (column < 0)
            throw Error("資料表沒有欄位 " + name);
        // Each value is converted to the kind of its column first, so that the comparison below is
        // between like kinds.
        try {
            wanted.emplace_back(column, plain(ScriptValue(value).value(blank_.at(column).kind())));
        } catch (const Error&) {
            holdable = false; // such as a text for a number field, which no row holds
        }
    }
    // Unlike first(), this keeps the chosen places, so a search neither reads the store again nor
    // loses changes in the buffer.
    position_ = 0;
    const auto matches = [&](const Record& row) {
        return holdable && std::ranges::all_of(wanted, [&](const auto& key) {
                   return plain(row.at(key.first)) == key.second;
               });
    };
    while (!eof() && !matches(current()))
        ++position_;
    return eof() ? nullptr : &current();
}

ScriptValue ScriptTable::get(const QString& name) {
    using Arguments = const ScriptArguments&;
    // Fields come before methods: a column named `count` hides the method of that name.
    if (const Value* value = field(name))
        return *value;
    if (name == u"first")
        return [this](Arguments) { return first(); };
    if (name == u"next")
        return [this](Arguments) { return next(); };
    if (name == u"eof")
        return [this](Arguments) { return eof(); };
    if (name == u"count")
        return [this](Arguments) { return chosen().size(); };
    if (name == u"insert")
        return [this](Arguments a) { insert(valuesOf(a[0])); };
    if (name == u"remove")
        return [this](Arguments) { remove(); };
    if (name == u"fields")
        return [this](Arguments) { return describeFields(); };
    if (name == u"where") {
        return [this](Arguments a) {
            // Without an argument the keys become empty, which chooses all rows again.
            keys_ = valuesOf(a[0]);
            return first();
        };
    }
    throw Error("資料表沒有欄位 " + name);
}

bool ScriptTable::set(const QString& name, const ScriptValue& value) {
    const int column = blank_.shape().find(name);
    if (column < 0)
        return false;
    // The change is made on a copy. If the conversion or the store throws, the current row keeps
    // its old values.
    Record changed = current();
    changed.setAt(column, value.value(blank_.at(column).kind()));
    if (Store* store = storeToWrite())
        store->update(current(), changed);
    // The places are not worked out again, so a row whose key field was changed stays chosen until
    // first() or `where` runs.
    current() = changed;
    return true;
}

QStringList ScriptTable::names() {
    QStringList names;
    for (const Field& field : blank_.shape().fields())
        names << field.name();
    return names;
}

bool ScriptTable::first() {
    chosen_.reset();
    position_ = 0;
    return !eof();
}

std::vector<int>& ScriptTable::chosen() {
    if (chosen_)
        return *chosen_;
    if (stored_) {
        Query query = stored_->query;
        for (const auto& [column, value] : keys_)
            query.where(blank_.shape().fields()[column] == value);
        rows_ = RowBuffer(stored_->store.select(query));
    }
    // Set after the select, so a read that throws leaves nothing chosen and the next access tries
    // again.
    chosen_.emplace();
    for (int place = 0; place < rows_.size(); ++place) {
        if (std::ranges::all_of(keys_,
                                [&](const auto& key) { return rows_[place].at(key.first) == key.second; }))
            chosen_->push_back(place);
    }
    return *chosen_;
}

Record& ScriptTable::current() {
    if (eof())
        throw Error("資料表沒有目前記錄");
    return rows_[chosen()[position_]];
}

ScriptTable::Values ScriptTable::valuesOf(const ScriptValue& given) const {
    if (given.isUndefined())
        return {};
    const ScriptObjectPtr object = given.asObject();
    if (!object)
        throw Error("此處須為 {欄位: 值}");
    Values values;
    for (const QString& name : object->names()) {
        const int column = blank_.shape().find(name);
        if (column < 0)
            throw Error("資料表沒有欄位 " + name);
        const Value value = object->get(name).value(blank_.at(column).kind());
        values.emplace_back(column, value.kind() == Value::Kind::Text ? trimmedRight(value.text()) : value);
    }
    return values;
}

void ScriptTable::insert(const Values& values) {
    Record row = blank_;
    for (const auto& [column, value] : values)
        row.setAt(column, value);
    // The places already chosen are left alone here, so a program that has begun reading meets the
    // new row after its next first() or `where`.
    if (Store* store = storeToWrite())
        store->insert(row);
    else
        rows_.append() = row;
}

void ScriptTable::remove() {
    const Record& removed = current();
    if (Store* store = storeToWrite())
        store->remove(removed);
    // The buffer closes the gap, so later places move down by one. With places 1, 4, 6 and
    // position 1, row 4 goes and 1, 5 remain; the position then points at the row that followed.
    rows_.remove(chosen()[position_]);
    for (auto later = chosen_->erase(chosen_->begin() + position_); later != chosen_->end(); ++later)
        --*later;
}

Store* ScriptTable::storeToWrite() const {
    if (stored_ && !stored_->writable)
        throw Error("此檢視表不可修改");
    return stored_ ? &stored_->store : nullptr;
}

ScriptList ScriptTable::describeFields() const {
    // Indexed by the number of Field::Type, so the letters must stay in the order of that
    // enumeration.
    constexpr const char* kTypeLetters[] = {"C", "N", "I", "D", "L", "M"};
    ScriptList list;
    for (const Field& field : blank_.shape().fields()) {
        list.push_back(plainObject({{"name", field.name()},
                                    {"type", kTypeLetters[int(field.type())]},
                                    {"width", field.width()},
                                    {"decimals", field.decimals()}}));
    }
    return list;
}

} // namespace pdvex
