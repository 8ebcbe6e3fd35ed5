#pragma once

#include "platform/store/table.h"

namespace pdvex::db {

/// A currency.
struct Currency : Table {
    Currency();

    Text curtype{this, "curtype", 3};     ///< currency code
    Number exrate{this, "exrate", 10, 4}; ///< rate to NT$ that documents copy
    Date datadate{this, "datadate"};
    Text curname{this, "curname", 10};
    Integer curdec{this, "curdec"};

    Tag curtypen{this, "curtypen", {curtype}};
};

extern const Currency currency;

} // namespace pdvex::db
