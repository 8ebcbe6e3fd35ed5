/*
 * Provides the supplier criterion that several print dialogs share.
 */
#pragma once

#include "output/print/print_dialog.h"
#include "schema/parties.h"

namespace pdvex {

inline CodeRange supplierRange() {
    return {db::sup.supno, "廠商代號 從", "seeksup"};
}

} // namespace pdvex
