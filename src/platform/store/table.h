#pragma once

#include "platform/store/record.h"

#include <QString>

#include <vector>

namespace pdvex {

/// A named order of a table's rows, kept as an index.
class Tag {
public:
    enum Kind {
        Plain,
        Unique,
        Private, ///< only there for speed
    };

    Tag(Table* table, QString name, Fields key, Kind kind = Plain);

    const QString& name() const { return name_; }
    const Fields& key() const { return key_; }
    Kind kind() const { return kind_; }
    const Table& table() const { return *key_.front().table(); }

private:
    QString name_;
    Fields key_;
    Kind kind_;
};

/// A table is declared once, as a struct of its fields and tags:
///
///     struct Stock : Table {
///         Stock() : Table("st", "stock") {}
///         Text stno{this, "stno", 10};
///         Tag stockn{this, "stockn", {stno}};
///     };
class Table {
public:
    Table(QString database, QString name);
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    // The names keep clear of those of fields, which share this scope.
    const QString& databaseName() const { return database_; }
    const QString& tableName() const { return name_; }
    const Fields& fields() const { return shape_->fields(); }
    const std::vector<Tag>& tags() const { return tags_; }
    ShapePtr shape() const { return shape_; }

    /// For names that are only known at run time. Throws Error when there is no such field.
    const Field& field(const QString& name) const;

    /// False for a table that a site made on a server with other tools, without the hidden id. It can only
    /// be read whole, in any order, and its rows read with an id of 0.
    bool hasStoredIds() const { return hasStoredIds_; }
    void setWithoutStoredIds() { hasStoredIds_ = false; }

private:
    friend class Field;
    friend class Tag;

    QString database_;
    QString name_;
    std::shared_ptr<Shape> shape_;
    std::vector<Tag> tags_;
    bool hasStoredIds_ = true;
};

class View;

/// The tables and views of one database, in the order of their creation.
struct Database {
    QString name;
    std::vector<const Table*> tables;
    std::vector<const View*> views;
};

} // namespace pdvex
