#pragma once

#include "platform/store/table.h"

namespace pdvex::db {

/// One row: the last serial codes of master data, head character included.
struct Baseqno : Table {
    Baseqno();

    Text ctmseqno{this, "ctmseqno", 10};   ///< customers
    Text supseqno{this, "supseqno", 10};   ///< suppliers
    Text goodseqno{this, "goodseqno", 20}; ///< unused
    Text kindseqno{this, "kindseqno", 10}; ///< goods kinds
};

/// One row: the document counters of the purchase-and-sales program.
struct Seqno : Table {
    Seqno();

    Text outseqno{this, "outseqno", 10};
    Text ocashseqno{this, "ocashseqno", 10};
    Text inpseqno{this, "inpseqno", 10};
    Text icashseqno{this, "icashseqno", 10};
    Text ordseqno{this, "ordseqno", 10};
    Text poseqno{this, "poseqno", 10};
    Text quoseqno{this, "quoseqno", 10};
    Text transeqno{this, "transeqno", 10};
    Text stranseqno{this, "stranseqno", 10};
    Text borroseqno{this, "borroseqno", 10};
    Text outbseqno{this, "outbseqno", 10};
    Text inpbseqno{this, "inpbseqno", 10};
    Text retseqno{this, "retseqno", 10};
    Text chaseqno{this, "chaseqno", 10};
    Text chkstockno{this, "chkstockno", 10};
    Text bmgseqno{this, "bmgseqno", 10};
    Text reqseqno{this, "reqseqno", 10};
    Text smopseqno{this, "smopseqno", 10};
    Text ctmpseqno{this, "ctmpseqno", 10};
    Text inseqno{this, "inseqno", 10};
    Text ppseqno{this, "ppseqno", 10};
    Text tcashseqno{this, "tcashseqno", 10};
    Text bmcseqno{this, "bmcseqno", 10};
    Text instockno{this, "instockno", 10};
    Text recpseqno{this, "recpseqno", 10};
};

/// The last serial of each group, for codes made of a group code and a serial.
struct GroupCounter : Table {
    GroupCounter(const QString& name, int width);

    Text ckno;  ///< group code
    Text seqno; ///< last serial, padded with zeros

    Tag byGroup; ///< stored as the table's name with a final "n"
};

extern const Baseqno baseqno;
extern const Seqno seqno;
extern const GroupCounter ctmkseq;  ///< customers
extern const GroupCounter supkseq;  ///< suppliers
extern const GroupCounter goodkseq; ///< unused

} // namespace pdvex::db
