#pragma once

#include "platform/store/view.h"

namespace pdvex::db {

/// A help topic.
struct Helpkv : Table {
    Helpkv();

    Number context{this, "context", 6, 1}; ///< index number
    Text topic{this, "topic", 40};         ///< title
    Memo details{this, "details"};         ///< the text
    Text helpno{this, "helpno", 10};       ///< topic number

    Tag helpkvn{this, "helpkvn", {helpno}};
};

extern const Helpkv helpkv;

extern const View helpkv_sv;

} // namespace pdvex::db
