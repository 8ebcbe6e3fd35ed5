#pragma once

#include "platform/store/view.h"

namespace pdvex::db {

/// The bill of materials of a product.
struct Bom : Table {
    Bom();
    /// The same table under another name, such as a host program's server twin of it.
    Bom(const QString& database, const QString& name);

    Text prodno{this, "prodno", 20};      ///< finished product
    Date datadate{this, "datadate"};      ///< date the bill was created
    Number stdqty{this, "stdqty", 10, 4}; ///< base quantity
    Number tcost{this, "tcost", 14, 4};   ///< sum of bomqty * unitcost over the lines
    Memo rem{this, "rem"};

    Tag bomn{this, "bomn", {prodno}};
};

/// A component in a bill of materials.
struct Bitem : Table {
    Bitem();
    /// The same table under another name, such as a host program's server twin of it.
    Bitem(const QString& database, const QString& name);

    Text prodno{this, "prodno", 20};          ///< finished product
    Text goodno{this, "goodno", 20};          ///< component
    Number bomqty{this, "bomqty", 10, 6};     ///< standard quantity
    Number unitcost{this, "unitcost", 14, 4}; ///< unit cost of the component
    Text desc2{this, "desc2", 40};            ///< note
    Number badrate{this, "badrate", 10, 4};   ///< loss rate, per cent
    Number line_no{this, "line_no", 5, 1};    ///< line number within the bill
    Number bomlevel{this, "bomlevel", 2};     ///< level, on the copies that an explosion makes
    Text bomfinal{this, "bomfinal", 1};       ///< "*" on such a copy that is not exploded further

    Tag bitemn{this, "bitemn", {prodno}};
    Tag bitemng{this, "bitemng", {prodno, goodno}};
};

extern const Bom bom;
extern const Bitem bitem;

extern const View bom_v, bom_sv, bitem_v;

} // namespace pdvex::db
