/*
 * Builds table declarations: a tag adds itself to its table, and looking up an unknown field name
 * throws.
 */
#include "platform/store/table.h"

#include "platform/values/error.h"

namespace pdvex {

Tag::Tag(Table* table, QString name, Fields key, Kind kind)
    : name_(std::move(name)), key_(std::move(key)), kind_(kind) {
    // The table keeps a copy, so later changes to this object do not reach it.
    table->tags_.push_back(*this);
}

Table::Table(QString database, QString name)
    : database_(std::move(database)),
      name_(std::move(name)),
      shape_(std::make_shared<Shape>(Fields(), this)) {}

const Field& Table::field(const QString& name) const {
    const int index = shape_->find(name);
    if (index < 0)
        throw Error(QString("資料表 %1 沒有欄位 %2").arg(name_, name));
    return fields()[index];
}

} // namespace pdvex
