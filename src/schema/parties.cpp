/*
 * Defines the customer, customer kind, salesman and supplier tables of st and the views that edit,
 * search or list them.
 */
#include "schema/parties.h"

#include "schema/view_kinds.h"

namespace pdvex::db {

Ctm::Ctm() : Table("st", "ctm") {}
// The field initialisers in the class run for this constructor too, so a table under another name
// gets the full customer layout, with fields that belong to that object and not to ctm.
Ctm::Ctm(const QString& database, const QString& name) : Table(database, name) {}
Ctmkind::Ctmkind() : Table("st", "ctmkind") {}
Sales::Sales() : Table("st", "sales") {}
Sup::Sup() : Table("st", "sup") {}

const Ctm ctm;
const Ctmkind ctmkind;
const Sales sales;
const Sup sup;

const View ctm_sv = searchView("ctm_sv", ctm.ctmno, {ctm.ctmno, ctm.ctmname, ctm.outside});
const View ctm_uv = editView("ctm_uv", ctm.ctmno);
const View ctmkind_v = editView("ctmkind_v", ctmkind.line_no);
const View ctmkind_cv = listView("ctmkind_cv", ctmkind.line_no);
const View sales_v = editView("sales_v", sales.salesno);
const View sales_sv = searchView("sales_sv", sales.salesno);
const View sales_cv = listView("sales_cv", sales.salesno);
// The fields are listed by hand, so one added to Sup must be added here as well if the search is
// to have it.
const View sup_sv = searchView(
    "sup_sv", sup.supno,
    {sup.supno,  sup.supname,  sup.shortname, sup.tel1,     sup.tel2,     sup.fax1,      sup.fax2,
     sup.mobtel, sup.email,    sup.addresss,  sup.addressc, sup.addressr, sup.attention, sup.credit,
     sup.debt,   sup.initdebt, sup.areano,    sup.salesno,  sup.esupname, sup.abbrname,  sup.addr1,
     sup.addr2,  sup.addr3,    sup.addr4,     sup.curtype,  sup.datadate, sup.dts});

} // namespace pdvex::db
