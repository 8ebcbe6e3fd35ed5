#include "framework/pick_list.h"
#include "masters/screens/screens.h"
#include "schema/general.h"

namespace pdvex {

using namespace db;

void registerProjects(Registry& registry) {
    addPicker(registry, "seekcase", "專案選擇視窗", case_sv, [](const Settings&) {
        return Entries{shown(case_.caseno, "專案代號"), shown(case_.casename, "專案名稱"),
                       shown(case_.remark, "說                       明")};
    });
}

} // namespace pdvex
