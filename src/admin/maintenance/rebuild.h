#pragma once

#include <QStringList>

#include <functional>

/// The two operations of the rebuild tool. Both leave the linked databases alone, and throw DatabaseInUse
/// before anything else when another workstation is in the system.
namespace pdvex {

class Session;
class Table;

/// How a run reports. Both may be called inside a transaction, so neither may wait for the user.
struct RunWatcher {
    std::function<void(const QString& line)> waitLine = [](const QString&) {};
    /// After each table. The tables of a linked database count as passed.
    std::function<void(int percent)> progress = [](int) {};
};

struct MaintenanceRun {
    /// Empties every table but that of the help texts.
    bool zap = false;
    /// Called before each table is reindexed, outside any transaction.
    std::function<void(const Table&)> atTable = [](const Table&) {};
};

/// Packs and reindexes every table.
void packAndReindex(Session& session, const MaintenanceRun& run = {}, const RunWatcher& watcher = {});

/// Creates the databases anew and reloads their rows, field by field name. `source` is one of:
///
///     BAK\    the data as they are, by way of a copy in that folder
///     SMP\    the sample data
///     NEW     nothing
///
/// or any folder that holds a backup, taken from the data folder. One that holds none is a Refusal.
/// It is all one transaction: after a failure, or a kill, the data are as they were.
void updateStructure(Session& session, const QString& source, const RunWatcher& watcher = {});

/// One database and some of its tables, as a host of the maintenance panel lists them.
struct TableList {
    QString database;
    QStringList tables;
};

/// Packs and reindexes the listed tables of the database. Throws DatabaseInUse before anything else when
/// another workstation uses it.
void packAndReindex(Session& session, const TableList& list, const MaintenanceRun& run,
                    const RunWatcher& watcher = {});

/// Copies the data folder to `bak`, makes the production database anew in its earlier layout, as `_index`
/// does, and reloads the listed tables from `source`: `BAK\` (that copy), `SMP\`, or a folder taken from the
/// data folder. The tables must be among those of the earlier layout. The databases are changed in one
/// transaction.
void updateStructure(Session& session, const TableList& list, const QString& source,
                     const RunWatcher& watcher = {});

} // namespace pdvex
