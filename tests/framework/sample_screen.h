/*
 * Builds a record form on the manucmd tables, with a page of fields and a page with a grid of
 * lines, and a fixture that opens it. The fixture's constructor registers the form under a name,
 * SetUp() stores three work codes for its lookups, and open() then shows the form by that same
 * name. The lines are declared before the grid, which is built on them.
 */
#pragma once

#include "framework/record_form.h"
#include "schema/orders.h"
#include "schema/resources.h"
#include "support/story.h"

namespace pdvex::test {

/// A record screen with one of everything.
class SampleScreen : public RecordForm {
public:
    explicit SampleScreen(const Opening& opening) : RecordForm(opening, "sample", "範例", db::manucmd_v) {
        using namespace db;
        // A line without goods counts as empty. The lines take their serial numbers in pkno, and
        // the header's imaxno holds the last one.
        Lines& lines = draft().addLines(manucmdi_v, {.isEmpty = without(manucmdi.goodno),
                                                     .serial = &manucmdi.pkno,
                                                     .lastSerial = &manucmd.imaxno,
                                                     .posted = {manucmdi.fneedqty}});
        const Item details = Column{
            Row{key(manucmd.line_no, "工序", "seekwork"),
                shown(workno.workname, "名稱").lookUp(workno.work_no, manucmd.line_no)},
            Row{field(manucmd.pshipqty, "數量").mask({7, 2}), field(manucmd.checkman, "覆核人員").phrases()},
            Row{field(manucmd.datatype, "來源").options({"一般", "重工"}), field(manucmd.badmark, "耗損")},
        };
        const Item materials = grid(
            lines, {field(manucmdi.line_no, "項次").numbersLine(), field(manucmdi.goodno, "材料"),
                    shown(manucmdi.fneedqty, "已領").mask({7, 0}),
                    key(manucmdi.work_no, "製程", "seekwork").carriesDown(), shown(manucmdi.pkno, "序號")});
        setContent(Column{Row{field(manucmd.tradeno, "單號").main(), field(manucmd.datadate, "日期")},
                          Pages{{"資料", details}, {"明細", materials}}},
                   {});
    }
};

class SampleStory : public Story {
protected:
    SampleStory() { screens.addScreen<SampleScreen>("sample"); }

    void SetUp() override {
        Story::SetUp();
        for (const auto& [code, name] : {std::pair("A", "車削"), {"B1", "研磨"}, {"C", "包裝"}})
            given({{db::workno.work_no, code}, {db::workno.workname, name}});
    }
    void open(const Rights& rights = {}) {
        // The lambda copies the rights, since the default argument is a temporary that ends with
        // the call to open().
        perform([=, this] { bench().open("sample", rights); });
    }
    void saveAndStop() {
        press(Qt::Key_F3);
        answer("存檔完畢!是否繼續", "No");
    }
};

} // namespace pdvex::test
