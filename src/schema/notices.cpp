/*
 * Defines the notice header, its product lines and its material lines, with views in which both
 * sets of lines follow outwork_v by tradeno.
 */
#include "schema/notices.h"

#include "schema/view_kinds.h"

namespace pdvex::db {

Outwork::Outwork() : Table("pd", "outwork") {}
Outworkp::Outworkp() : Table("pd", "outworkp") {}
Outworki::Outworki() : Table("pd", "outworki") {}

const Outwork outwork;
const Outworkp outworkp;
const Outworki outworki;

const View outwork_v = editView("outwork_v", outwork.tradeno);
const View outwork_sv = searchView("outwork_sv", outwork.tradeno);
// Rows are keyed by pkno, not line_no, so a line renumbered from 2 to 3 keeps its identity.
const View outworkp_v = View("outworkp_v", from(outworkp).orderBy({outworkp.tradeno, outworkp.line_no}))
                            .linesOf(outwork_v, outwork.tradeno, outworkp.tradeno)
                            .updatable({outworkp.tradeno, outworkp.pkno});
const View outworkp_sv = View("outworkp_sv", from(outworkp.outworkin)).startingAt(outworkp.tradeno);
// Material serials are counted in imaxno2 and product serials in imaxno, so pkno 1 can occur in
// both tables of one notice.
const View outworki_v = View("outworki_v", from(outworki).orderBy({outworki.tradeno, outworki.line_no}))
                            .linesOf(outwork_v, outwork.tradeno, outworki.tradeno)
                            .updatable({outworki.tradeno, outworki.pkno});

} // namespace pdvex::db
