/*
 * Keeps the tables of one script run by alias, with one of them current, and resolves the script's
 * names against both. Aliases are trimmed and lowercased when a table is opened, found or closed.
 * Exclusive databases are noted as they are locked, and the destructor shares them again.
 */
#include "core/open_tables.h"

#include "schema/databases.h"

namespace pdvex {
namespace {

QString aliasOf(const QString& name) {
    return name.trimmed().toLower();
}

} // namespace

OpenTables::~OpenTables() {
    // Each release has its own try, so a failure neither keeps the other databases locked nor
    // escapes the destructor.
    for (const QString& database : exclusiveDatabases_) {
        try {
            store_.share(database);
        } catch (const StoreError&) {
            // The connection is lost, and its locks with it.
        }
    }
}

OpenTables::TablePtr OpenTables::add(const QString& alias, RowBuffer& rows) {
    return current_ = byAlias_[aliasOf(alias)] = std::make_shared<ScriptTable>(rows);
}

OpenTables::TablePtr OpenTables::hold(const QString& alias, const RowSet& rows) {
    // Each buffer is allocated on its own, so the reference stays good when `held_` grows.
    return add(alias, *held_.emplace_back(std::make_unique<RowBuffer>(rows)));
}

OpenTables::TablePtr OpenTables::openfile(const QString& name, const Value& parameter) {
    const QString alias = aliasOf(name);
    // A view is queried anew at each opening, as its rows depend on the parameter.
    if (const View* view = db::findView(alias))
        byAlias_[alias] = std::make_shared<ScriptTable>(store_, view->query(parameter), view->sendsUpdates());
    else if (!isOpen(alias))
        byAlias_[alias] = std::make_shared<ScriptTable>(store_, from(db::tableNamed(alias)), true);
    return current_ = byAlias_[alias];
}

OpenTables::TablePtr OpenTables::openonly(const QString& name) {
    const QString& database = db::tableNamed(name).databaseName();
    // A second table of a database that this run has locked needs no new lock.
    if (!exclusiveDatabases_.contains(database) && !store_.tryExclusive(database))
        throw Error(QString("其他工作站正在使用 %1").arg(name.trimmed()));
    exclusiveDatabases_.insert(database);
    return openfile(name);
}

bool OpenTables::isOpen(const QString& alias) const {
    return byAlias_.contains(aliasOf(alias));
}

OpenTables::TablePtr OpenTables::find(const QString& alias) const {
    return byAlias_.value(aliasOf(alias));
}

void OpenTables::close(const QString& alias) {
    if (byAlias_.take(aliasOf(alias)) == current_)
        current_.reset();
}

ScriptValue OpenTables::get(const QString& name) {
    // A field of the current table hides an alias of the same name.
    if (const Value* field = current_ ? current_->field(name) : nullptr)
        return *field;
    return byAlias_.value(name);
}

} // namespace pdvex
