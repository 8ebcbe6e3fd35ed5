#pragma once

#include "platform/store/view.h"

namespace pdvex::db {

/// A production line. Its capacities and costs are only shown; nothing calculates with them.
struct Workline : Table {
    Workline();

    Text line_no{this, "line_no", 10};        ///< line code
    Text linename{this, "linename", 30};      ///< line name
    Number manwork{this, "manwork", 13, 3};   ///< daily labour capacity
    Number machwork{this, "machwork", 13, 3}; ///< daily machine capacity
    Number manrate{this, "manrate", 10, 3};   ///< standard labour efficiency, per cent
    Number machrate{this, "machrate", 10, 3}; ///< standard machine load, per cent
    Number avgmark{this, "avgmark", 1};       ///< overhead by 1 labour hours, 2 machine hours, 3 labour cost
    Number mancost{this, "mancost", 14, 4};   ///< standard labour cost
    Number manucost{this, "manucost", 14, 4}; ///< standard manufacturing overhead
    Memo rem{this, "rem"};

    Tag worklinen{this, "worklinen", {line_no}};
};

/// A process step.
struct Workno : Table {
    Workno();

    Text work_no{this, "work_no", 10};   ///< step code
    Text workname{this, "workname", 20}; ///< step name

    Tag worknon{this, "worknon", {work_no}};
};

// Inline, so that it is built before the views of other files that join it.
inline const Workline workline;
extern const Workno workno;

extern const View workline_sv, workno_v, workno_sv;

} // namespace pdvex::db
