#pragma once

#include "platform/script/scope.h"
#include "platform/store/row_set.h"

#include <functional>

namespace pdvex {
class Store;
}

namespace pdvex::report {

/// Rows that a layout reaches from its current row, as in `goods.goodname`.
class Relation {
public:
    /// The first of `rows` whose `key` is exactly the current row's `from`.
    Relation(QString alias, const Field& from, RowSet rows, const Field& key);

    const QString& alias() const { return alias_; }
    const Fields& fields() const { return rows_.fields(); }
    /// A blank row when none is related.
    const Record& of(const Record& row) const;

private:
    QString alias_;
    Field from_;
    RowSet rows_; ///< with the blank row at its end
    QHash<QString, int> byKey_;
};

/// All that a layout is run on.
struct Feed {
    RowSet rows;
    Scope variables;
    std::vector<Relation> relations;
    /// From a picture's name to its file. Without it the name is the path.
    std::function<QString(const QString& name)> findPicture;
    /// Off, `nTotpage` is whatever `variables` say.
    bool countPages = true;

    /// Reads at once the rows of `key`'s table that `rows` name in `from`; call it once they are complete.
    /// The alias is the table's name unless one is given.
    Feed& relate(Store& store, const Field& from, const Field& key, const QString& alias = {});
};

} // namespace pdvex::report
