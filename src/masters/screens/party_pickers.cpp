/*
 * Registers the two pick lists from which other windows fetch a customer or supplier code. The
 * names given here are the ones that code boxes and code ranges ask for.
 */
#include "framework/pick_list.h"
#include "masters/screens/screens.h"
#include "schema/parties.h"

namespace pdvex {

using namespace db;

void registerPartyPickers(Registry& registry) {
    addPicker(registry, "seekctm", "客戶查詢視窗", ctm_sv, [](const Settings&) {
        return Entries{shown(ctm.ctmno, "客戶代號"), shown(ctm.ctmname, "客  戶  名  稱").width(36),
                       shown(ctm.outside, "*")};
    });
    addPicker(registry, "seeksup", "廠商選擇視窗", sup_sv, [](const Settings&) {
        return Entries{shown(sup.supno, "廠商代號"), shown(sup.supname, "廠  商  名  稱").width(36)};
    });
}

} // namespace pdvex
