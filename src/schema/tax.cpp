/*
 * Defines the tax tables and the few views over them: periods with their lines, and a search over
 * receipt books. The payment type, business type and tax area tables have no view here.
 */
#include "schema/tax.h"

#include "schema/view_kinds.h"

namespace pdvex::db {

Rphead::Rphead() : Table("tax", "rphead") {}
Rphitem::Rphitem() : Table("tax", "rphitem") {}
Tpay::Tpay() : Table("tax", "tpay") {}
Busitype::Busitype() : Table("tax", "busitype") {}
Taxarea::Taxarea() : Table("tax", "taxarea") {}
Recpseq::Recpseq() : Table("tax", "recpseq") {}

const Rphead rphead;
const Rphitem rphitem;
const Tpay tpay;
const Busitype busitype;
const Taxarea taxarea;
const Recpseq recpseq;

const View rphead_v = editView("rphead_v", rphead.monthno);
// Lines hang on their period by monthno, and line_no tells them apart within it, so the same line
// number can recur in another period.
const View rphitem_v = View("rphitem_v", from(rphitem).orderBy({rphitem.monthno, rphitem.line_no}))
                           .linesOf(rphead_v, rphead.monthno, rphitem.monthno)
                           .updatable({rphitem.monthno, rphitem.line_no});
const View recpseq_sv = searchView("recpseq_sv", recpseq.tradeno);

} // namespace pdvex::db
