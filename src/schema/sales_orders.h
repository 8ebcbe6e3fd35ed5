/*
 * Declares the sales order table as a set of members that each register a column or a tag with the
 * table through this. Orders are offered only through a search view, with no edit view beside it.
 */
#pragma once

#include "platform/store/view.h"

namespace pdvex::db {

/// A sales order. Only the purchase-and-sales program writes these.
struct Salc : Table {
    Salc();

    // Has the same width as salcno in outinpp, which holds this number; the two widths have to
    // change together.
    Text salcno{this, "salcno", 10}; ///< order number
    Date datadate{this, "datadate"}; ///< order date
    Text ctmno{this, "ctmno", 10};   ///< customer code
    Number taxmark{this, "taxmark", 1};
    // Declared with 3 decimals, as amount is, while oamount and prepay have 4, so the scales
    // differ when these are compared.
    Number tamount{this, "tamount", 14, 3}; ///< order amount
    Number tax{this, "tax", 10};
    // Bounded to 250, unlike remark below, which is a memo.
    Text rem{this, "rem", 250};
    Text salesno{this, "salesno", 10}; ///< salesman code
    Text payment{this, "payment", 50};
    Number amount{this, "amount", 14, 3};
    Number discrate{this, "discrate", 10, 4};
    Text contacter{this, "contacter", 30};
    Text buyno{this, "buyno", 15};
    Text curtype{this, "curtype", 3};
    Number exrate{this, "exrate", 10, 4};
    Text priterm{this, "priterm", 50};
    Text shipway{this, "shipway", 20};
    Text ordtype{this, "ordtype", 10};
    Number commission{this, "commission", 10, 4};
    Text loadport{this, "loadport", 20};
    Text destport{this, "destport", 20};
    Text agentno{this, "agentno", 10};
    Text installer{this, "installer", 10};
    Memo remark{this, "remark"};
    Date indate{this, "indate"};
    Text shipmark{this, "shipmark", 250};
    Text quotno{this, "quotno", 10};
    Text shipto{this, "shipto", 20};
    Text shipfrom{this, "shipfrom", 20};
    Number prepay{this, "prepay", 14, 4};
    Text dts{this, "dts", 12};
    Text titleno{this, "titleno", 10};
    Text ctmpo{this, "ctmpo", 10};
    Text photopath{this, "photopath", 30};
    Number oamount{this, "oamount", 14, 4};
    // Numbered columns rather than child rows, so an order has room for three of each kind at
    // most.
    Text aitem1{this, "aitem1", 40};
    Text aitem2{this, "aitem2", 40};
    Text aitem3{this, "aitem3", 40};
    Number amt1{this, "amt1", 14, 4};
    Number amt2{this, "amt2", 14, 4};
    Number amt3{this, "amt3", 14, 4};
    Text pitem1{this, "pitem1", 40};
    Text pitem2{this, "pitem2", 40};
    Text pitem3{this, "pitem3", 40};
    Number pamt1{this, "pamt1", 14, 4};
    Number pamt2{this, "pamt2", 14, 4};
    Number pamt3{this, "pamt3", 14, 4};
    Number chaamt{this, "chaamt", 14, 4};

    // Tags follow the fields because members are built in declaration order, and a key list must
    // refer to fields that already exist.
    Tag salcn{this, "salcn", {salcno}};
    // Keyed on ctmpo, not on the customer code ctmno, which has no tag here.
    Tag salcc{this, "salcc", {ctmpo}};
};

extern const Salc salc;

extern const View salc_sv;

} // namespace pdvex::db
