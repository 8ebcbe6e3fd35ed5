#pragma once

#include "core/lines.h"
#include "framework/form.h"

namespace pdvex {

/// A small table of the database server kept whole in one grid under the grid bar (`cmdmenu2`), in the
/// server mode (`psqlview`). Its save runs a manual transaction on the connection of its rows, which
/// `_xconnectionid` names meanwhile, and overwrites the rows that it holds, as the last writer.
class ServerGridForm : public Form {
public:
    /// Rows in which `essential` is blank are dropped at save. `table` declares the server's columns.
    ServerGridForm(const Opening& opening, const QString& name, const QString& caption, const Table& table,
                   const Field& essential, const QString& serverTable);

    void start() override;
    bool holdsEntry() const override { return isEntering(); }

protected:
    void setColumns(Entries columns);

private:
    void showStored();
    void save();

    const Table& table_;
    Field essential_;
    QString serverTable_;
    /// The connection of the rows, `_xconnectionid` when they were read.
    int connection_ = 0;
    Lines lines_;
};

} // namespace pdvex
