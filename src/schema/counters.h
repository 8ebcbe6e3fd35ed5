#pragma once

#include "platform/store/table.h"

namespace pdvex::db {

/// One row: the last continuous number of each document type, head character included.
struct Mseqno : Table {
    Mseqno();

    Text cmdno{this, "cmdno", 10};         ///< manufacturing orders
    Text mopno{this, "mopno", 10};         ///< picking and return slips
    Text inpseqno{this, "inpseqno", 10};   ///< finished-goods receipts
    Text chkseqno{this, "chkseqno", 10};   ///< inspection returns
    Text outwno{this, "outwno", 10};       ///< outsourcing notices
    Text outmopno{this, "outmopno", 10};   ///< material issues
    Text outinpno{this, "outinpno", 10};   ///< subcontractor receipts
    Text outsseqno{this, "outsseqno", 10}; ///< deductions
    Text cashdno{this, "cashdno", 10};     ///< settlements
};

/// The last dated number of each day or month, a row for each, without a head character.
struct PeriodCounter : Table {
    explicit PeriodCounter(const QString& name);

    Text seqno{this, "seqno", 10}; ///< the period's stamp, then the sequence

    Tag byNumber{this, "by_number", {seqno}, Tag::Private};
};

extern const Mseqno mseqno;
extern const PeriodCounter oseqno;   ///< manufacturing orders, notices and inspection returns alike
extern const PeriodCounter mopseqno; ///< picking and return slips
extern const PeriodCounter inpseqno; ///< finished-goods receipts
extern const PeriodCounter omseqno;  ///< material issues
extern const PeriodCounter oiseqno;  ///< subcontractor receipts
extern const PeriodCounter otsseqno; ///< deductions

} // namespace pdvex::db
