#pragma once

#include "support/story.h"

namespace pdvex::test {

/// The firm of the README's first order: DESK, made of one TOP and four LEG, of which order C00001 made ten.
/// Stories of the cycles that follow it begin here.
class ReadmeFirm : public Story {
protected:
    /// The first order of the README, key by key as it is written there.
    void enterTheFirstOrder() {
        const auto save = [this](const char* question) {
            press(Qt::Key_F3);
            answer(question, "No");
        };
        menu("產品資料建立系統");
        for (const char* entry : {"DESK\nDesk", "TOP\nTop", "LEG\nLeg"}) {
            click("新增");
            type(entry);
            save("存檔完畢!是否繼續");
        }
        click("離開");

        menu("產品組立建立系統");
        click("新增");
        type("DESK");
        press(Qt::Key_F6);
        type("TOP\n1");
        press(Qt::Key_Down);
        type("LEG\n4");
        press(Qt::SHIFT | Qt::Key_Backtab);
        save("存檔完畢!是否繼續");
        click("離開");

        menu("製造命令管理系統");
        click("新增");
        type("\n\nDESK\n10\n");
        click("用料明細");
        click("explode");
        save("存檔完畢!是否繼續");
        EXPECT_EQ(text("tradeno"), "C00001");
        click("離開");

        menu("生產領料管理系統");
        click("新增");
        type("\n\nC00001\n");
        EXPECT_EQ(focus(), "fetch");
        type("\n");
        save("存檔完成,是否繼續");
        click("離開");

        menu("生產入庫管理系統");
        click("新增");
        press(Qt::Key_F6);
        EXPECT_EQ(focus(), "line_no");
        type("\nC00001\n");
        save("存檔完成,是否繼續");
        click("離開");
    }
};

} // namespace pdvex::test
