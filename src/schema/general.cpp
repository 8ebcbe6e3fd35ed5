/*
 * Binds departments and projects to ga, each with an edit view and a search view on its code.
 */
#include "schema/general.h"

#include "schema/view_kinds.h"

namespace pdvex::db {

Dept::Dept() : Table("ga", "dept") {}
Case::Case() : Table("ga", "case") {}

const Dept dept;
// The underscore avoids the C++ keyword; the stored table is still named "case".
const Case case_;

const View dept_v = editView("dept_v", dept.deptno);
const View dept_sv = searchView("dept_sv", dept.deptno);
const View case_v = editView("case_v", case_.caseno);
const View case_sv = searchView("case_sv", case_.caseno);

} // namespace pdvex::db
