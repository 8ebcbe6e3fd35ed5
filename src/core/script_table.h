#pragma once

#include "platform/script/script_object.h"
#include "platform/store/row_buffer.h"

namespace pdvex {

/// A table as site programs see it: the fields of one current row, and the methods that
/// docs/customising.md lists. Past the last row the fields read as empty.
class ScriptTable : public ScriptObject {
public:
    /// Changes stay in the buffer, for its owner to write or drop.
    explicit ScriptTable(RowBuffer& rows);
    /// Rows of the store, read when they are first needed. Each change is written at once.
    ScriptTable(Store& store, const Query& query, bool writable);

    /// Of the current row; null when there is no such field.
    const Value* field(const QString& name);
    bool eof();
    /// False when that leaves no current row.
    bool next();
    /// The rows from the first to the last that `where` chose.
    RowSet rows();
    /// Goes to the first of the rows as the program sees them whose fields equal these values, a text
    /// with or without trailing blanks alike; past the last row when none does. Null then.
    const Record* seek(const std::vector<std::pair<QString, Value>>& values);
    /// A row of empty values.
    const Record& blank() const { return blank_; }

    ScriptValue get(const QString& name) override;
    bool set(const QString& name, const ScriptValue& value) override;
    QStringList names() override;

private:
    struct Stored {
        Store& store;
        Query query;
        bool writable;
        RowBuffer read{RowSet()};
    };
    /// Columns with their values.
    using Values = std::vector<std::pair<int, Value>>;

    bool first();
    std::vector<int>& chosen();
    Record& current();
    Values valuesOf(const ScriptValue& object) const;
    void insert(const Values& values);
    void remove();
    /// Null for a buffer. Throws when the rows cannot be changed.
    Store* storeToWrite() const;
    ScriptList describeFields() const;

    std::optional<Stored> stored_;
    RowBuffer& rows_;
    Record blank_;
    Values keys_;
    std::optional<std::vector<int>> chosen_; ///< the places in rows_ of the rows that have these keys
    size_t position_ = 0;
};

} // namespace pdvex
