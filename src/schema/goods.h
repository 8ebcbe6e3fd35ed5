#pragma once

#include "platform/store/view.h"

namespace pdvex::db {

// Fields without a comment are mostly those of the purchase-and-sales program, whose tables these may be.

/// A product or a material.
struct Goods : Table {
    Goods();
    /// The same table under another name, such as a host program's server twin of it.
    Goods(const QString& database, const QString& name);

    Text goodno{this, "goodno", 20};            ///< goods code
    Text goodname{this, "goodname", 40};        ///< goods name
    Text spec{this, "spec", 40};                ///< specification
    Number quantity{this, "quantity", 13, 3};   ///< stock over all stock rooms
    Number safeqty{this, "safeqty", 13, 3};     ///< safety stock
    Text stocks{this, "stocks", 15};            ///< storage place
    Number listprice{this, "listprice", 14, 4}; ///< price of dealer grade 0
    Text cur_c{this, "cur_c", 3};
    Number cost{this, "cost", 14, 4}; ///< unit cost
    Text cur_s{this, "cur_s", 3};
    Text unit{this, "unit", 4}; ///< unit of measure
    Text unitf{this, "unitf", 4};
    Text supno{this, "supno", 10};   ///< main supplier
    Text kindno{this, "kindno", 10}; ///< goods kind
    Number initqty{this, "initqty", 13, 3};
    Number pquan{this, "pquan", 10, 4};
    Number pquan1{this, "pquan1", 10, 4}; ///< conversion factor of the large unit
    Text punit1{this, "punit1", 4};       ///< large unit
    Number pquan2{this, "pquan2", 10, 4}; ///< conversion factor of the middle unit
    Text punit2{this, "punit2", 4};       ///< middle unit
    Memo desc1{this, "desc1"};
    Memo desc2{this, "desc2"};     ///< product description
    Date lastout{this, "lastout"}; ///< date of the last issue
    Date lastin{this, "lastin"};   ///< date of the last receipt
    Memo rem{this, "rem"};
    Number nw{this, "nw", 8, 3};
    Number gw{this, "gw", 8, 3};    ///< unit weight
    Text gwunit{this, "gwunit", 4}; ///< unit of the weight
    Number gweight{this, "gweight", 8, 3};
    Number meas{this, "meas", 8, 3};
    Text photopath{this, "photopath", 50};        ///< path of the picture
    Number discrate{this, "discrate", 10, 4};     ///< prices are multiplied by this per cent; 0 for none
    Number listprice1{this, "listprice1", 14, 4}; ///< prices of dealer grades 1 to 5
    Number listprice2{this, "listprice2", 14, 4};
    Number listprice3{this, "listprice3", 14, 4};
    Number listprice4{this, "listprice4", 14, 4};
    Number listprice5{this, "listprice5", 14, 4};
    Text sgoodno{this, "sgoodno", 30};        ///< maker's part number
    Text gbarcode{this, "gbarcode", 25};      ///< barcode number
    Number poday{this, "poday", 10};          ///< lead time in days
    Number poqty{this, "poqty", 13, 3};       ///< economic order quantity
    Number lowqty{this, "lowqty", 13, 3};     ///< minimum order quantity
    Number upqty{this, "upqty", 13, 3};       ///< order multiple
    Number lastpri{this, "lastpri", 14, 4};   ///< last purchase price
    Number lastcost{this, "lastcost", 14, 4}; ///< last unit cost
    Number artcost{this, "artcost", 14, 4};   ///< material cost
    Number mancost{this, "mancost", 14, 4};   ///< labour cost
    Number manucost{this, "manucost", 14, 4}; ///< manufacturing overhead
    Number oemcost{this, "oemcost", 14, 4};   ///< outsourcing cost
    Number levelman{this, "levelman", 14, 4}; ///< labour cost of this level
    Number levelmau{this, "levelmau", 14, 4}; ///< manufacturing overhead of this level
    Number leveloem{this, "leveloem", 14, 4}; ///< outsourcing cost of this level
    Text model{this, "model", 10};
    Text size1{this, "size1", 10}; ///< size
    Text mark1{this, "mark1", 10};
    Text cur_li{this, "cur_li", 3};
    Text cur_lc{this, "cur_lc", 3};
    Number totcost{this, "totcost", 14, 4};
    Number totlevel{this, "totlevel", 14, 4};
    Number grate{this, "grate", 10, 4};
    Text packing{this, "packing", 40};
    Text dts{this, "dts", 12};
    Date datadate{this, "datadate"};
    Number measunit{this, "measunit", 10, 4};
    Number scost{this, "scost", 14, 4}; ///< standard cost
    Number pkqty{this, "pkqty", 13, 4};
    Number stopmark{this, "stopmark", 1}; ///< 1 when no longer used
    Memo desc11{this, "desc11"};
    Memo desc12{this, "desc12"};
    Text packing2{this, "packing2", 40};
    Number pdcost{this, "pdcost", 14, 3};   ///< artcost + mancost + manucost + oemcost
    Number pdcost1{this, "pdcost1", 14, 3}; ///< levelman + levelmau + leveloem
    Text udcname1{this, "udcname1", 20};    ///< user-defined fields
    Text udcname2{this, "udcname2", 20};
    Text udcname3{this, "udcname3", 20};
    Text udcname4{this, "udcname4", 20};
    Text udcname5{this, "udcname5", 20};
    Text udcname6{this, "udcname6", 20};
    Text udcname7{this, "udcname7", 20};
    Text udcname8{this, "udcname8", 20};
    Text udcname9{this, "udcname9", 20};
    Text udcname10{this, "udcname10", 20};
    Text udcname11{this, "udcname11", 20};
    Text udcname12{this, "udcname12", 20};
    Text udcname13{this, "udcname13", 20};
    Text udcname14{this, "udcname14", 20};
    Text udcname15{this, "udcname15", 20};
    Number unitgw{this, "unitgw", 14, 4};
    Text ugwexpress{this, "ugwexpress", 50};
    Number limitprice{this, "limitprice", 14, 4};
    Text udcname16{this, "udcname16", 20}; ///< user-defined fields 16 to 30
    Text udcname17{this, "udcname17", 20};
    Text udcname18{this, "udcname18", 20};
    Text udcname19{this, "udcname19", 20};
    Text udcname20{this, "udcname20", 20};
    Text udcname21{this, "udcname21", 20};
    Text udcname22{this, "udcname22", 20};
    Text udcname23{this, "udcname23", 20};
    Text udcname24{this, "udcname24", 20};
    Text udcname25{this, "udcname25", 20};
    Text udcname26{this, "udcname26", 20};
    Text udcname27{this, "udcname27", 20};
    Text udcname28{this, "udcname28", 20};
    Text udcname29{this, "udcname29", 20};
    Text udcname30{this, "udcname30", 20};

    Tag goodn{this, "goodn", {goodno}};
    Tag goodna{this, "goodna", {goodname}};
    Tag goodbc{this, "goodbc", {gbarcode}};
};

/// A kind of goods.
struct Kind : Table {
    Kind();

    Text kindno{this, "kindno", 25};  ///< name of the kind
    Text line_no{this, "line_no", 5}; ///< serial that identifies the kind
    Text cname1{this, "cname1", 20};
    Text cname2{this, "cname2", 20};
    Text cname3{this, "cname3", 20};
    Text cname4{this, "cname4", 20};
    Text cname5{this, "cname5", 20};
    Text cname6{this, "cname6", 20};
    Text cname7{this, "cname7", 20};
    Text cname8{this, "cname8", 20};
    Text cname9{this, "cname9", 20};
    Text cname10{this, "cname10", 20};
    Text cname11{this, "cname11", 20};
    Text cname12{this, "cname12", 20};
    Text cname13{this, "cname13", 20};
    Text cname14{this, "cname14", 20};
    Text cname15{this, "cname15", 20};
    Text cfun1{this, "cfun1", 150};
    Text cfun2{this, "cfun2", 150};
    Text cfun3{this, "cfun3", 150};
    Text cfun4{this, "cfun4", 150};
    Text cfun5{this, "cfun5", 150};
    Text cfun6{this, "cfun6", 150};
    Text cfun7{this, "cfun7", 150};
    Text cfun8{this, "cfun8", 150};
    Text cfun9{this, "cfun9", 150};
    Text cfun10{this, "cfun10", 150};
    Text cfun11{this, "cfun11", 150};
    Text cfun12{this, "cfun12", 150};
    Text cfun13{this, "cfun13", 150};
    Text cfun14{this, "cfun14", 150};
    Text cfun15{this, "cfun15", 150};
    Text calfun{this, "calfun", 100};   ///< calculation formula
    Number rrate{this, "rrate", 10, 4}; ///< commission rate
    Text mkindno{this, "mkindno", 25};  ///< middle kind
    Text bkindno{this, "bkindno", 25};  ///< big kind
    Date datadate{this, "datadate"};    ///< date created
    Integer sortno{this, "sortno"};     ///< sort order
    Text sgroupno{this, "sgroupno", 10};

    Tag kindn{this, "kindn", {line_no}};
    Tag kindk{this, "kindk", {kindno}};
};

extern const Goods goods;
extern const Kind kind;

extern const View goods_sv, kind_v, kind_sv, kind_sv2, kind_tv;

} // namespace pdvex::db
