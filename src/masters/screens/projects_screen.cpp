/*
 * Lets the user edit projects in a grid and registers the pick list that gives a project code to
 * other windows. The grid holds its rows in memory as lines, and prepareProjects goes over them
 * before those without a code are dropped.
 */
#include "core/formats.h"
#include "framework/grid_form.h"
#include "framework/pick_list.h"
#include "framework/side_window.h"
#include "masters/rules/projects.h"
#include "masters/screens/screens.h"
#include "schema/general.h"

namespace pdvex {
namespace {

using namespace db;

class ProjectsScreen : public GridForm {
public:
    explicit ProjectsScreen(const Opening& opening)
        : GridForm(opening, "case", "專案資料建立系統", case_v, case_.caseno) {
        // The decimals of a budget follow the site's setting for amounts, so the mask is made when
        // the screen opens.
        const Mask budget = Mask::fromPicture(getpiccomma(15, settings().amountMask().decimals));
        // The memo is edited in a side window on the same row of the grid, as a single column has
        // no room for its twelve lines.
        const auto describe = [this](Record& project) {
            showSideWindow(*this, project, "editcase", "專案說明", field(case_.memo).rows(12));
        };
        setColumns({field(case_.caseno, "專案代號").upperCase(), field(case_.casename, "專案名稱").width(22),
                    field(case_.datadate, "專案日期"), field(case_.budget, "預算金額").mask(budget).width(16),
                    field(case_.closemark, "結案").tick(), field(case_.closedate, "結案日期"),
                    field(case_.checkman, "負責人"), field(case_.memo, "說明").button(describe)},
                   {.barName = "cmdmenu21"});
    }

private:
    // Blank codes repeat too, so the rows are counted before the grid drops those without a code.
    void beforeDroppingEmpty() override { prepareProjects(lines()); }
};

} // namespace

void registerProjects(Registry& registry) {
    registry.addScreen<ProjectsScreen>("case");
    addPicker(registry, "seekcase", "專案選擇視窗", case_sv, [](const Settings&) {
        return Entries{shown(case_.caseno, "專案代號"), shown(case_.casename, "專案名稱").width(20),
                       shown(case_.remark, "說                       明").width(30)};
    });
}

} // namespace pdvex
