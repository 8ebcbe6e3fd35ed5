/*
 * Maintains departments in an editable grid over dept_v and registers the "seekdept" window, which
 * lists code and name from dept_sv for picking one.
 */
#include "framework/grid_form.h"
#include "framework/pick_list.h"
#include "products/screens/screens.h"
#include "schema/general.h"

namespace pdvex {
namespace {

using namespace db;

class DepartmentsScreen : public GridForm {
public:
    explicit DepartmentsScreen(const Opening& opening)
        : GridForm(opening, "dept", "部門資料建立", dept_v, dept.deptno) {
        setColumns({field(dept.deptno, "部門代號"), field(dept.deptname, "部 門 名 稱").width(24)});
    }

private:
    // The code is what identifies a department, so a code entered twice is refused under the
    // caption the user sees.
    void checkStored() override { refuseRepeated(dept.deptno, "部門代號"); }
};

} // namespace

void registerDepartments(Registry& registry) {
    registry.addScreen<DepartmentsScreen>("dept");
    addPicker(registry, "seekdept", "部門選擇視窗", dept_sv, [](const Settings&) {
        return Entries{shown(dept.deptno, "部門代號"), shown(dept.deptname, "部  門  名  稱")};
    });
}

} // namespace pdvex
