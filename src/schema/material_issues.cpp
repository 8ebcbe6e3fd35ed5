/*
 * Defines the tables of material issues in pd and the views that open an issue with its two sets
 * of lines. Both line views follow outmop_v by mopno. Tables stand above views, and outmop_v above
 * its line views, because objects in one source file are constructed in the order written.
 */
#include "schema/material_issues.h"

#include "schema/view_kinds.h"

namespace pdvex::db {

Outmop::Outmop() : Table("pd", "outmop") {}
Outmopi::Outmopi() : Table("pd", "outmopi") {}
Outmopp::Outmopp() : Table("pd", "outmopp") {}
Ssgoods::Ssgoods() : Table("pd", "ssgoods") {}

const Outmop outmop;
const Outmopi outmopi;
const Outmopp outmopp;
const Ssgoods ssgoods;

const View outmop_v = editView("outmop_v", outmop.mopno);
const View outmop_sv = searchView("outmop_sv", outmop.mopno);
const View outmopi_v = View("outmopi_v", from(outmopi).orderBy({outmopi.mopno, outmopi.line_no}))
                           .linesOf(outmop_v, outmop.mopno, outmopi.mopno)
                           .updatable({outmopi.line_no, outmopi.mopno});
// An issue names one notice, so sorting by tradeno first still leaves its lines in line_no order.
const View outmopp_v = View("outmopp_v", from(outmopp).orderBy({outmopp.tradeno, outmopp.line_no}))
                           .linesOf(outmop_v, outmop.mopno, outmopp.mopno)
                           .updatable({outmopp.line_no, outmopp.mopno});

} // namespace pdvex::db
