/*
 * Maintains process steps in an editable grid over workno_v and registers the "seekwork" window
 * for picking one from workno_sv. Codes are entered in upper case, so "a1" and "A1" cannot become
 * two steps here.
 */
#include "framework/grid_form.h"
#include "framework/pick_list.h"
#include "products/screens/screens.h"
#include "schema/resources.h"

namespace pdvex {
namespace {

using namespace db;

class ProcessStepsScreen : public GridForm {
public:
    explicit ProcessStepsScreen(const Opening& opening)
        : GridForm(opening, "workno", "加工工序資料建立", workno_v, workno.work_no) {
        setColumns({field(workno.work_no, "工序代號 ").upperCase().width(14),
                    field(workno.workname, "名   稱").width(30)});
    }

private:
    // Refuses a step code that occurs more than once, naming the column in the message.
    void checkStored() override { refuseRepeated(workno.work_no, "工序代號"); }
};

} // namespace

void registerProcessSteps(Registry& registry) {
    registry.addScreen<ProcessStepsScreen>("workno");
    addPicker(registry, "seekwork", "工序選擇視窗", workno_sv, [](const Settings&) {
        return Entries{shown(workno.work_no, "工序代號"), shown(workno.workname, "工 序 名 稱")};
    });
}

} // namespace pdvex
