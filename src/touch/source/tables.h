#pragma once

#include "platform/store/table.h"
#include "platform/store/view.h"
#include "schema/goods.h"
#include "schema/parties.h"
#include "touch/source/promotion_window.h"

#include <deque>

/// The tables that the ordering controls read. They belong to the restaurant program that hosts the
/// controls: its own databases, and its server's tables in server mode. This program declares them only to
/// read and write them; its own databases never hold them.
namespace pdvex::touch {

/// Where a set of twins lives: the host's local databases, or the tables of its server.
enum class Side { Local, Server };

// The widths of keys are the host's: menu numbers 10, group codes 20, serials up to 5 digits, goods numbers
// 20, table numbers 20, areas 10. Colours are colour numbers (red + 256 × green + 65536 × blue).

/// `tsmenu`: a menu.
struct Menus : Table {
    Menus(const QString& database, const QString& name) : Table(database, name) {}
    Text tsmno{this, "tsmno", 10}; ///< menu number
    Text tsmname{this, "tsmname", 40};
    Number tsmcolor{this, "tsmcolor", 10};
    Number tsmbcolor{this, "tsmbcolor", 10};
    Text tsmfont{this, "tsmfont", 40}; ///< font text: name, size, further text
    Number showmk{this, "showmk", 1};  ///< 1 = on the two-pad screen
    Number tindex{this, "tindex", 5};  ///< order on the two-pad screen
};

/// `tsmenui`: an item of a menu of the two-pad screen.
struct MenuItems : Table {
    MenuItems(const QString& database, const QString& name) : Table(database, name) {}
    Text tsmno{this, "tsmno", 10};
    Number pkno{this, "pkno", 5};
    Number tiindex{this, "tiindex", 5};
    Text goodname{this, "goodname", 40};
    Text goodno{this, "goodno", 20};
    Number goodtype{this, "goodtype", 1}; ///< 1 seasoned goods, 2 set meal
    Number saleprice{this, "saleprice", 14, 4};
    Number cost{this, "cost", 14, 4};
    Date probdate{this, "probdate"}; ///< promotion from
    Date proedate{this, "proedate"}; ///< promotion to
    Number proprice{this, "proprice", 14, 4};
    Number nodismk{this, "nodismk", 1};       ///< not discountable
    Number weightmk{this, "weightmk", 1};     ///< local tables: 1 = sold by weight
    Number mebprice{this, "mebprice", 14, 4}; ///< server tables: member price
    Number tsgcolor{this, "tsgcolor", 10};
    Number tsgbcolor{this, "tsgbcolor", 10};
    Text tsgfont{this, "tsgfont", 40};
};

/// `tsmmk`: a kind of a menu.
struct MenuKinds : Table {
    MenuKinds(const QString& database, const QString& name) : Table(database, name) {}
    Text tsmno{this, "tsmno", 10};
    Number pkno{this, "pkno", 5}; ///< kind serial
    Number line_no{this, "line_no", 6, 1};
    Text mkdname{this, "mkdname", 40};
    Number tstqty{this, "tstqty", 5}; ///< above 0: the kind's seasonings apply
    Number tskcolor{this, "tskcolor", 10};
    Number tskbcolor{this, "tskbcolor", 10};
    Text tskfont{this, "tskfont", 40};
};

/// `tsmmg`: a goods of a kind of a menu.
struct MenuGoods : Table {
    MenuGoods(const QString& database, const QString& name) : Table(database, name) {}
    Text tsmno{this, "tsmno", 10};
    Number kpkno{this, "kpkno", 5}; ///< kind serial
    Number pkno{this, "pkno", 5};   ///< goods serial
    Number line_no{this, "line_no", 6, 1};
    Text goodno{this, "goodno", 20};
    Text goodname2{this, "goodname2", 40};
    Number listprice{this, "listprice", 14, 4};
    Number cost{this, "cost", 14, 4};
    Number pakmark{this, "pakmark", 1};   ///< 1 = set meal
    Number tstqty{this, "tstqty", 5};     ///< above 0: has seasonings
    Number sizeqty{this, "sizeqty", 5};   ///< above 0: has sizes
    Number pakqty{this, "pakqty", 5};     ///< above 0: the set meal has item groups
    Number stopmark{this, "stopmark", 1}; ///< 1 = sale stopped
    Number kbmark{this, "kbmark", 1};     ///< 1 = quantity keypad after the press
    Number nosmark{this, "nosmark", 1};   ///< no service charge
    Number notdis{this, "notdis", 1};     ///< not discountable
    Number tsgcolor{this, "tsgcolor", 10};
    Number tsgbcolor{this, "tsgbcolor", 10};
    Text tsgfont{this, "tsgfont", 40};
};

/// `tsmmgp`, `tsmmgt`: the set-meal groups and the seasoning groups of a goods.
struct GoodsGroups : Table {
    GoodsGroups(const QString& database, const QString& name) : Table(database, name) {}
    Text tsmno{this, "tsmno", 10};
    Number kpkno{this, "kpkno", 5};
    Number gpkno{this, "gpkno", 5};
    Number line_no{this, "line_no", 6, 1};
    Text gtstno{this, "gtstno", 20}; ///< group code
    Text pkname{this, "pkname", 40}; ///< name of a set-meal group
};

/// `tsmmkt`: the seasoning groups of a kind.
struct KindGroups : Table {
    KindGroups(const QString& database, const QString& name) : Table(database, name) {}
    Text tsmno{this, "tsmno", 10};
    Number kpkno{this, "kpkno", 5};
    Number line_no{this, "line_no", 6, 1};
    Text gtstno{this, "gtstno", 20};
};

/// `tsmmgs`: the sizes of a goods.
struct GoodsSizes : Table {
    GoodsSizes(const QString& database, const QString& name) : Table(database, name) {}
    Text tsmno{this, "tsmno", 10};
    Number kpkno{this, "kpkno", 5};
    Number gpkno{this, "gpkno", 5};
    Number line_no{this, "line_no", 6, 1};
    Number pkno{this, "pkno", 5};
    Text sizename{this, "sizename", 20};
    Number listprice{this, "listprice", 14, 4};
};

/// `tstst`: the seasoning groups.
struct SeasoningGroups : Table {
    SeasoningGroups(const QString& database, const QString& name) : Table(database, name) {}
    Text gtstno{this, "gtstno", 20};
    Text gtstname{this, "gtstname", 40};
};

/// `tststm`, `tststgi`: the items of a seasoning group, and of a set-meal group.
struct GroupItems : Table {
    GroupItems(const QString& database, const QString& name) : Table(database, name) {}
    Text gtstno{this, "gtstno", 20};
    Number pkno{this, "pkno", 5};
    Number line_no{this, "line_no", 6, 1};
    Text tstname{this, "tstname", 60};       ///< seasoning items
    Text pkgoodname{this, "pkgoodname", 60}; ///< set-meal items
    Text goodno{this, "goodno", 20};         ///< set-meal items
    Number addprice{this, "addprice", 14, 4};
    Number oneflag{this, "oneflag", 1}; ///< one choice in the group
    Number maxflag{this, "maxflag", 3}; ///< most choices on the pad; 0 = no limit
    Number qtyflag{this, "qtyflag", 1}; ///< 1 = ask the quantity of a set-meal item
    Number bbackcolor{this, "bbackcolor", 10};
    Text gfontname{this, "gfontname", 40}; ///< font text
    Number gfontcolor{this, "gfontcolor", 10};
};

/// `tststg`: a set-meal group's header, and the set-meal items of an item of the two-pad screen's menus.
struct SetMealGroups : Table {
    SetMealGroups(const QString& database, const QString& name) : Table(database, name) {}
    Text gtstno{this, "gtstno", 20};
    Number addmark{this, "addmark", 1};     ///< 1 = add-prices count per unit of quantity
    Number taddpri{this, "taddpri", 14, 4}; ///< fixed add-price of the group
    Text tsmno{this, "tsmno", 10};          ///< the menu item that the row is an item of
    Number pkno{this, "pkno", 5};
    Text goodname{this, "goodname", 40};
    Number saleprice{this, "saleprice", 14, 4};
};

/// `tsfset`: the flavour sets of an item of the two-pad screen's menus.
struct FlavourSets : Table {
    FlavourSets(const QString& database, const QString& name) : Table(database, name) {}
    Text tsmno{this, "tsmno", 10};
    Number pkno{this, "pkno", 5};
    Text fsetno{this, "fsetno", 10};
};

/// `taste`: a taste with its surcharge.
struct Tastes : Table {
    Tastes(const QString& database, const QString& name) : Table(database, name) {}
    Text tasteno{this, "tasteno", 10};
    Text taname{this, "taname", 40};
    Number taprice{this, "taprice", 14, 4};
    Number tstcolor{this, "tstcolor", 10};
    Text tstfont{this, "tstfont", 40};
    Number tstbcolor{this, "tstbcolor", 10};
};

/// `tstable`: a dining table of the table map.
struct DiningTables : Table {
    DiningTables(const QString& database, const QString& name) : Table(database, name) {}
    Text areano{this, "areano", 10};
    Number pkno{this, "pkno", 5}; ///< key within the area
    Number line_no{this, "line_no", 6, 1};
    Text tableno{this, "tableno", 20}; ///< unique over all areas
    Text tablename{this, "tablename", 40};
    Number tbtype{this, "tbtype", 2}; ///< corner curvature, 0 to 99
    Number tbpamt{this, "tbpamt", 3}; ///< seats
    Number tbcolor{this, "tbcolor", 10};
    Text tbfont{this, "tbfont", 40};
    Number tbtop{this, "tbtop", 12, 4};
    Number tbleft{this, "tbleft", 12, 4};
    Number tbwidth{this, "tbwidth", 12, 4};
    Number tbHeight{this, "tbheight", 12, 4};
    Number acttop{this, "acttop", 12, 4};
    Number actleft{this, "actleft", 12, 4};
    Number actWidth{this, "actwidth", 12, 4};
    Number actheight{this, "actheight", 12, 4};
    Text nowcond{this, "nowcond", 10}; ///< state text
    Text intime{this, "intime", 5};    ///< opening time hh:mm
    Number inpeople{this, "inpeople", 4};
    Number tamount{this, "tamount", 14, 4};
    Number prncond{this, "prncond", 1};
    Number usetime{this, "usetime", 5};     ///< allowed minutes
    Number tablebind{this, "tablebind", 1}; ///< 0 single, 1 merged, 2 split piece
    Text btableno{this, "btableno", 20};
    Number kvmark{this, "kvmark", 1};
    Number sonmark{this, "sonmark", 1};
    Number mpkno{this, "mpkno", 5};
    Text mtableno{this, "mtableno", 20};
    Number savemark{this, "savemark", 1};
    Number opmark{this, "opmark", 1}; ///< the order lock
    Text opuser{this, "opuser", 40};
    Number paylock{this, "paylock", 1}; ///< server tables: the pay lock
};

/// `tsarea`: an area of the table map.
struct Areas : Table {
    Areas(const QString& database, const QString& name) : Table(database, name) {}
    Text areano{this, "areano", 10};
    Text areaname{this, "areaname", 20};
    Number imaxno{this, "imaxno", 5}; ///< highest table key given out
};

/// `toutp`: an open order at a table.
struct OpenOrders : Table {
    OpenOrders(const QString& database, const QString& name) : Table(database, name) {}
    Text tradeno{this, "tradeno", 12};
    Text deskno{this, "deskno", 20}; ///< the table's number
};

/// `psusermark`: a user's salesperson number.
struct UserMarks : Table {
    UserMarks(const QString& database, const QString& name) : Table(database, name) {}
    Text logno{this, "logno", 10};
    Text salesno{this, "salesno", 10};
};

/// `promotion1` to `promotion5`: the promotion rules of a goods. Each rule reads the fields its table has.
struct Promotions : Table {
    Promotions(const QString& database, const QString& name) : Table(database, name) {}
    Text tsmno{this, "tsmno", 10};
    Number gpkno{this, "gpkno", 5};
    Text promno{this, "promno", 10};
    Number line_no{this, "line_no", 6, 1};
    Date begdate{this, "begdate"};
    Date enddate{this, "enddate"};
    Number beghour{this, "beghour", 2};
    Number begmin{this, "begmin", 2};
    Number endhour{this, "endhour", 2};
    Number endmin{this, "endmin", 2};
    Number promprice{this, "promprice", 14, 4};
    Number promdis{this, "promdis", 8, 4}; ///< per cent of the price
    Text gsize{this, "gsize", 40};
    Number day1{this, "day1", 1};
    Number day2{this, "day2", 1};
    Number day3{this, "day3", 1};
    Number day4{this, "day4", 1};
    Number day5{this, "day5", 1};
    Number day6{this, "day6", 1};
    Number day7{this, "day7", 1};
    Number day8{this, "day8", 1};   ///< 1 = not on holidays
    Number day9{this, "day9", 1};   ///< 1 = also on holidays
    Number day10{this, "day10", 1}; ///< 1 = refuse the goods on a failed day test
    Text tsmno2{this, "tsmno2", 10};
    Number gpkno2{this, "gpkno2", 5};
    Number tradeqty{this, "tradeqty", 13, 3};
    Number tradeqty2{this, "tradeqty2", 13, 3};
    Number dstype{this, "dstype", 1};
    Number setamo{this, "setamo", 14, 4};
    Text goodname2{this, "goodname2", 40};
    Text mkdname{this, "mkdname", 40};
    Number saleprice{this, "saleprice", 14, 4};

    PromotionWindow window() const { return {begdate, enddate, beghour, begmin, endhour, endmin}; }
};

/// `holitem`: a holiday.
struct Holidays : Table {
    Holidays(const QString& database, const QString& name) : Table(database, name) {}
    Date holdate{this, "holdate"};
};

/// `tstable` of the lighter table map: one row for each area, with the columns of each of its tables
/// (key n = 1 to kTables): opening time, diners, amount and own colour.
struct AreaRows : Table {
    static constexpr int kTables = 30;
    AreaRows(const QString& database, const QString& name);
    Text areano{this, "areano", 10};
    Number usetime{this, "usetime", 5}; ///< the allowed minutes of every table of the area
    std::deque<Text> ttime;             ///< hh:mm; blank = free
    std::deque<Number> tmqty;           ///< diners
    std::deque<Number> tamo;            ///< amount
    std::deque<Number> tabcolor;        ///< the table's own colour; 0 or less = none
};

/// Every table of one side under the name that side knows it by.
struct Tables {
    explicit Tables(Side side);
    Tables(const Tables&) = delete;

    /// The database of the local tables. The goods and the customers are in the master data's `st`.
    static constexpr const char* kLocalDatabase = "ts";
    /// The database under which the server's twins are declared. A server knows them by their names alone.
    static constexpr const char* kServerDatabase = "tss";
    /// The local database of the lighter table map, whose `tstable` is laid out by areas.
    static constexpr const char* kLightDatabase = "tsk";

    Side side;
    Menus tsmenu;
    MenuItems tsmenui;
    MenuKinds tsmmk;
    MenuGoods tsmmg;
    GoodsGroups tsmmgp;
    GoodsGroups tsmmgt;
    KindGroups tsmmkt;
    GoodsSizes tsmmgs;
    SeasoningGroups tstst;
    GroupItems tststm;
    GroupItems tststgi;
    SetMealGroups tststg;
    FlavourSets tsfset;
    Tastes taste;
    DiningTables tstable;
    Areas tsarea;
    OpenOrders toutp;
    UserMarks psusermark;
    Promotions promotion1;
    Promotions promotion2;
    Promotions promotion3;
    Promotions promotion4;
    Promotions promotion5;
    Holidays holitem;
    db::Goods goods;   ///< the master data's goods (`goods`, tag `goodn`), or its server twin
    db::Ctm ctm;       ///< the master data's customers (`ctm`, tag `ctmn`), or its server twin
    AreaRows areaRows; ///< the lighter table map's `tstable` (server `ts_tstable`)

    const Promotions& promotion(int rule) const;
    /// The tables of this side's own database, for a host or a test that creates them; without `goods`
    /// and `ctm` on the local side, which are the master data's.
    Database database() const;
    /// The local database of the lighter table map; nothing on the server side, where its table is in
    /// database().
    Database lightDatabase() const;
};

const Tables& localTables();
const Tables& serverTables();

/// The order that the ordering screen holds open (`outp_v`) and its lines (`opitem_v`). The host keeps and
/// saves them; the controls change them in memory.
struct OrderHeader : Table {
    OrderHeader() : Table({}, "outp_v") {}
    Text tradeno{this, "tradeno", 12};
    Text ctmno{this, "ctmno", 10};
    Number taxrate{this, "taxrate", 5, 2};
    Number imaxno{this, "imaxno", 5};             ///< the highest line serial handed out
    Number bmaxno{this, "bmaxno", 5};             ///< the highest press serial
    Number taxamount{this, "taxamount", 14, 4};   ///< the taxable amount of a sale
    Number taxamount0{this, "taxamount0", 14, 4}; ///< its zero-rated amount
};

struct OrderLines : Table {
    OrderLines() : Table({}, "opitem_v") {}
    Text goodno{this, "goodno", 20};
    Text goodname2{this, "goodname2", 40};
    Text mkdname{this, "mkdname", 40};
    Number tradeqty{this, "tradeqty", 13, 3};
    Number tradeqty2{this, "tradeqty2", 13, 3};
    Number listprice{this, "listprice", 14, 4};
    Number saleprice2{this, "saleprice2", 14, 4}; ///< base price
    Number saleprice{this, "saleprice", 14, 4};   ///< base price and add-prices, after discounts
    Number cost{this, "cost", 14, 4};
    Number pkno{this, "pkno", 5};   ///< line serial
    Number bpkno{this, "bpkno", 5}; ///< press serial
    Number line_no{this, "line_no", 6};
    Text smemo{this, "smemo", 10};
    Text sizerem{this, "sizerem", 40};
    Text omemo{this, "omemo", 250};
    Text orem{this, "orem", 250};
    Number oaddpri{this, "oaddpri", 14, 4};
    Text pmemo{this, "pmemo", 250};
    Text pgrem{this, "pgrem", 250};
    Number paddpri{this, "paddpri", 14, 4};
    Text rem{this, "rem", 250};
    Text tsmno{this, "tsmno", 10};
    Number tskno{this, "tskno", 5};
    Number tsgno{this, "tsgno", 5};
    Number notdis{this, "notdis", 1};
    Number nosmark{this, "nosmark", 1};
    Text okind{this, "okind", 6};      ///< '' goods, 附 attached, 促 promotion, 折 discount, 刪 cancelled
    Text gnote15{this, "gnote15", 13}; ///< Y = used up by a quantity or combination promotion
    Text gnote2{this, "gnote2", 20};
    Number prtmark{this, "prtmark", 1};
    Text prodno{this, "prodno", 20};          ///< the product of a component line
    Number stax{this, "stax", 14, 4};         ///< special tax per unit
    Number discrate{this, "discrate", 10, 4}; ///< per cent
    Number rate1{this, "rate1", 8, 4};        ///< commission shares
    Number rate2{this, "rate2", 8, 4};
    Number rate3{this, "rate3", 8, 4};
    Number rate4{this, "rate4", 8, 4};
    Number rate5{this, "rate5", 8, 4};
    Number peopleqty{this, "peopleqty", 5};   ///< number of people of a ticket
    Number pointqty{this, "pointqty", 13, 3}; ///< points per unit
    Number tunitqty{this, "tunitqty", 13, 3}; ///< minutes per unit
    Number gamount{this, "gamount", 14, 4};   ///< the line's amount
    Text pklist1{this, "pklist1", 250};       ///< the chosen process steps
    Text pklist2{this, "pklist2", 250};
    Text pklist3{this, "pklist3", 250};
};

/// The rental that a rental screen holds open (`rent_v`) and its lines (`rentitem_v`).
struct RentalHeader : Table {
    RentalHeader() : Table({}, "rent_v") {}
    Text rentno{this, "rentno", 12};
    Number imaxno{this, "imaxno", 5};
    Number taxamount{this, "taxamount", 14, 4};
};

struct RentalLines : Table {
    RentalLines() : Table({}, "rentitem_v") {}
    Number line_no{this, "line_no", 6};
    Text goodno{this, "goodno", 20};
    Text goodname2{this, "goodname2", 40};
    Number rentqty{this, "rentqty", 13, 3};
    Number tradeqty{this, "tradeqty", 13, 3};
    Number saleprice{this, "saleprice", 14, 4};
    Number pkno{this, "pkno", 5};
    Text unitp{this, "unitp", 10}; ///< the goods' pricing unit
};

const OrderHeader& orderHeader();
const OrderLines& orderLines();
const RentalHeader& rentalHeader();
const RentalLines& rentalLines();

} // namespace pdvex::touch
