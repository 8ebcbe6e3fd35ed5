#pragma once

#include "core/script_table.h"

#include <QHash>
#include <QSet>

#include <memory>
#include <vector>

namespace pdvex {

/// The tables that one run of a site program has open. The program knows each by its alias, and the
/// fields of the current one by their bare names; those it can only read.
class OpenTables : public ScriptObject {
public:
    using TablePtr = std::shared_ptr<ScriptTable>;

    explicit OpenTables(Store& store) : store_(store) {}
    ~OpenTables() override;

    // Each of these makes its table the current one.

    /// Hands the program rows in memory. It also gets them when it opens that name.
    TablePtr add(const QString& alias, RowBuffer& rows);
    /// Rows in memory that the run keeps until it ends, such as those a server sends.
    TablePtr hold(const QString& alias, const RowSet& rows);
    /// A table in stored order, or a view's rows for the parameter. A table that is open stays as it is.
    TablePtr openfile(const QString& name, const Value& parameter = {});
    /// As openfile(), but no other workstation can use the table's database until the run ends.
    /// Throws Error when one does.
    TablePtr openonly(const QString& name);
    void select(TablePtr table) { current_ = std::move(table); }

    bool isOpen(const QString& alias) const;
    /// Null when it is not open.
    TablePtr find(const QString& alias) const;
    void close(const QString& alias);
    /// Null when there is none.
    const TablePtr& current() const { return current_; }

    ScriptValue get(const QString& name) override;

private:
    Store& store_;
    QHash<QString, TablePtr> byAlias_;
    TablePtr current_;
    QSet<QString> exclusiveDatabases_;
    // A table that the program still holds may outlive its alias.
    std::vector<std::unique_ptr<RowBuffer>> held_;
};

} // namespace pdvex
