#pragma once

#include "platform/store/view.h"

namespace pdvex::db {

// Kept for the programs that share the data folder; this one neither fills nor reads these tables.

/// A tax reporting period.
struct Rphead : Table {
    Rphead();

    Text monthno{this, "monthno", 10}; ///< code of the period
    Date rpbdate{this, "rpbdate"};     ///< first day of the period
    Date rpedate{this, "rpedate"};     ///< last day of the period

    Tag rpheadn{this, "rpheadn", {monthno}};
};

/// A line of a reporting period.
struct Rphitem : Table {
    Rphitem();

    Text monthno{this, "monthno", 10};     ///< code of the period the line belongs to
    Date rpbdate{this, "rpbdate"};         ///< first day of the period
    Date rpedate{this, "rpedate"};         ///< last day of the period
    Number line_no{this, "line_no", 5, 1}; ///< line number within the period
    Text taxtype{this, "taxtype", 1};      ///< tax type code
    Text recphead{this, "recphead", 2};    ///< two-character head of receipt numbers
    Text rem{this, "rem", 20};

    Tag rphitemn{this, "rphitemn", {monthno}};
};

/// A payment type.
struct Tpay : Table {
    Tpay();

    Text tpayno{this, "tpayno", 1};      ///< code
    Text tpayname{this, "tpayname", 30}; ///< name

    Tag tpayn{this, "tpayn", {tpayno}};
};

/// A business type.
struct Busitype : Table {
    Busitype();

    Text busitypeno{this, "busitypeno", 1};  ///< code
    Text busitypena{this, "busitypena", 20}; ///< name

    Tag busitypen{this, "busitypen", {busitypeno}};
};

/// A tax area.
struct Taxarea : Table {
    Taxarea();

    Text areano{this, "areano", 10};     ///< code
    Text areaname{this, "areaname", 20}; ///< name

    Tag taxarean{this, "taxarean", {areano}};
};

/// A book of receipt numbers.
struct Recpseq : Table {
    Recpseq();

    Text tradeno{this, "tradeno", 10};    ///< number of the book
    Date datadate{this, "datadate"};      ///< date of the book
    Text titleno{this, "titleno", 10};    ///< company title the receipts are issued under
    Text brecpmoth{this, "brecpmoth", 6}; ///< first month of the book
    Text erecpmoth{this, "erecpmoth", 6}; ///< last month of the book
    Text rphead3{this, "rphead3", 2};     ///< number head, three-part
    Text rphead2{this, "rphead2", 2};     ///< number head, two-part
    Text init3{this, "init3", 8};         ///< first number, three-part
    Text init2{this, "init2", 8};         ///< first number, two-part
    Text final3{this, "final3", 8};       ///< last number, three-part
    Text final2{this, "final2", 8};       ///< last number, two-part
    Text nowcount3{this, "nowcount3", 8}; ///< number reached, three-part
    Text nowcount2{this, "nowcount2", 8}; ///< number reached, two-part
    Text monthno{this, "monthno", 10};    ///< code of the reporting period

    Tag recpseqd{this, "recpseqd", {datadate}};
    Tag recpseqn{this, "recpseqn", {tradeno}};
};

extern const Rphead rphead;
extern const Rphitem rphitem;
extern const Tpay tpay;
extern const Busitype busitype;
extern const Taxarea taxarea;
extern const Recpseq recpseq;

extern const View rphead_v, rphitem_v, recpseq_sv;

} // namespace pdvex::db
