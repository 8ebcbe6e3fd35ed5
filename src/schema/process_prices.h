#pragma once

#include "platform/store/view.h"

namespace pdvex::db {

/// A supplier that has a list of processing prices.
struct Supprice : Table {
    Supprice();

    Text supno{this, "supno", 10}; ///< supplier

    Tag bySupplier{this, "by_supplier", {supno}, Tag::Private};
};

/// A supplier's price for processing a product. No document takes its price from here.
struct Suppitem : Table {
    Suppitem();

    Text supno{this, "supno", 10};              ///< supplier
    Text goodno{this, "goodno", 20};            ///< product
    Text work_no{this, "work_no", 10};          ///< process step
    Number saleprice{this, "saleprice", 14, 4}; ///< processing price per unit
    Number badprice{this, "badprice", 14, 4};   ///< deduction per damaged unit
    Date checkday{this, "checkday"};            ///< date the price was agreed

    Tag supitemn{this, "supitemn", {supno}};
    Tag supitemng{this, "supitemng", {supno, goodno}};
};

extern const Supprice supprice;
extern const Suppitem suppitem;

extern const View supprice_v, supprice_sv, suppitem_v;

} // namespace pdvex::db
