#pragma once

#include "core/lines.h"
#include "framework/form.h"
#include "framework/query_modes.h"

namespace pdvex {

/// A screen in the server mode (`psqlview`): one record of a table of the database server, reached on
/// `_xconnectionid` through the remote view of the key shown (`pdispkey`), under the record bar and the
/// navigation bar. The table's declaration gives the columns; the store is never touched.
class ServerRecordForm : public Form {
public:
    struct Options {
        /// `psqlquery`: the screen opens on the greatest key.
        bool loadLast = true;
        /// `pkillmark`: with setting 76 at '1', a delete marks the row (`delmark`, `deldate`).
        bool softDelete = true;
    };

    /// `keys` names the server's table and key and the screen's clause; `table` declares its columns.
    ServerRecordForm(const Opening& opening, const QString& name, const QString& caption, const Table& table,
                     const Field& key, KeyQueries::OnServer keys, Options options);

    void start() override;
    bool holdsEntry() const override { return isEntering(); }

protected:
    void setContent(const Item& content);
    /// Lines of the record in a table of the server (an item view, `psqlitemtable`): the rows whose `key`
    /// holds the record's key, in the order of `order`. Lines in which `essential` is blank are dropped at
    /// save. Call it before setContent(), which shows them in a grid of their own.
    Lines& addServerLines(const Table& table, const QString& serverTable, const Field& key,
                          const Field& order, const Field& essential);

private:
    enum class Edge { None, First, Last };

    /// By value, since it may be the key shown, which this replaces.
    void show(QString key, Edge edge = Edge::None);
    bool found(const KeyQueries::Answer& answer, const QString& none);
    void goToEnd(Edge end);
    void stepTowards(Edge end);
    void startNew();
    void startEdit();
    bool keyTaken(const QString& key) const;
    void save();
    void remove();
    void undo();
    void leave();
    /// After a failed or ended command: the greatest key under the clause, as the record bar asks for it.
    void reposition(bool withWhere);
    QStringList columns(ServerConnection& connection) const;

    struct LineView {
        const Table* table;
        QString serverTable;
        Field key;
        Field order;
        std::unique_ptr<Lines> lines;
    };
    void readLines(LineView& view, const QString& key);
    void writeLines(ServerConnection& connection, const LineView& view, const QString& key) const;

    const Table& table_;
    Field key_;
    std::vector<LineView> lineViews_;
    KeyQueries keys_;
    Options options_;
    QString serverTable_;
    Record record_;
    /// As it was read, for the columns that an update sends.
    Record stored_;
    /// `pdispkey`; empty when nothing is shown.
    QString shown_;
    Edge edge_ = Edge::None;
};

} // namespace pdvex
