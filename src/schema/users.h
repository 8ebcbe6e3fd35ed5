#pragma once

#include "platform/store/view.h"

namespace pdvex::db {

/// A user.
struct Usermark : Table {
    Usermark();

    Text logno{this, "logno", 20};       ///< user ID
    Text logname{this, "logname", 20};   ///< user's name
    Text logid{this, "logid", 128};      ///< password hash
    Text deptno{this, "deptno", 10};     ///< department
    Text logname2{this, "logname2", 20}; ///< first-level supervisor
    Text logname3{this, "logname3", 20}; ///< second-level supervisor
    Text logname4{this, "logname4", 20}; ///< third-level supervisor
    Text logname5{this, "logname5", 20}; ///< fourth-level supervisor
    Text rem{this, "rem", 120};
    Text address{this, "address", 40};  ///< address
    Text tel{this, "tel", 15};          ///< telephone
    Text flono{this, "flono", 2};       ///< flow number; unused
    Integer costmark{this, "costmark"}; ///< cost switch; unused
    Integer outprimk{this, "outprimk"}; ///< 1 hides the prices on subcontractor receipts

    Tag byUser{this, "by_user", {logno}, Tag::Private};
};

/// One user's rights on one menu function.
struct Useritem : Table {
    Useritem();

    Text logno{this, "logno", 20};     ///< user ID
    Text logid{this, "logid", 128};    ///< copy of the user's password hash
    Text funno{this, "funno", 5};      ///< pad (characters 1-2) and bar (4-5) in the full menu
    Text funname{this, "funname", 30}; ///< function name
    Logical ok0{this, "ok0"};          ///< may open
    Logical ok1{this, "ok1"};          ///< may add
    Logical ok2{this, "ok2"};          ///< may search
    Logical ok3{this, "ok3"};          ///< may edit
    Logical ok4{this, "ok4"};          ///< may delete
    Logical ok5{this, "ok5"};          ///< may print
    Logical ok6{this, "ok6"};          ///< reserved, as are the next three
    Logical ok7{this, "ok7"};
    Logical ok8{this, "ok8"};
    Logical ok9{this, "ok9"};
    Text usright{this, "usright", 10}; ///< the ten flags as '1' and '0'
    Number menucol{this, "menucol", 2};
    Number menurow{this, "menurow", 2};
    Text rem{this, "rem", 25}; ///< the function's remark

    Tag byUser{this, "by_user", {logno, funno}, Tag::Private};
};

extern const Usermark usermark;
extern const Useritem useritem;

extern const View usermark_v, usermark_sv, useritem_v;

} // namespace pdvex::db
