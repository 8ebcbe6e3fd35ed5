#pragma once

#include "platform/store/view.h"

namespace pdvex::db {

/// A department.
struct Dept : Table {
    Dept();

    Text deptno{this, "deptno", 2};      ///< department code
    Text deptname{this, "deptname", 14}; ///< department name

    Tag deptn{this, "deptn", {deptno}};
};

/// A project.
struct Case : Table {
    Case();

    Text caseno{this, "caseno", 10};     ///< project code
    Text casename{this, "casename", 20}; ///< project name
    Text remark{this, "remark", 30};     ///< the start of memo, for lists
    Number delmark{this, "delmark", 1};
    Text psalesno{this, "psalesno", 10};
    Number budget{this, "budget", 15, 4};   ///< budget amount
    Number closemark{this, "closemark", 1}; ///< 1 when closed
    Date closedate{this, "closedate"};      ///< date the project was closed
    Text checkman{this, "checkman", 20};    ///< person in charge
    Memo memo{this, "memo"};                ///< description of the project
    Date deldate{this, "deldate"};
    Date datadate{this, "datadate"}; ///< project date

    Tag casen{this, "casen", {caseno}};
};

extern const Dept dept;
extern const Case case_;

extern const View dept_v, dept_sv, case_v, case_sv;

} // namespace pdvex::db
