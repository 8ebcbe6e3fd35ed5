/*
 * Plays the outsourcing cycle through the dialogs, one method for each step, and checks on the way
 * what the screen proposes and what the store then holds. The steps build on each other's records
 * and document numbers, so they run in the order master data, notice, issue, receipts. Tests call
 * the steps themselves and then look at stock, at the material held by the subcontractor and at
 * the printed reports.
 */
#pragma once

#include "schema/goods.h"
#include "schema/material_issues.h"
#include "support/balances.h"
#include "support/print_story.h"
#include "support/readme_firm.h"

namespace pdvex::test {

using namespace db;

/// The worked example of the guide's outsourcing cycle, on the README's firm: subcontractor S00001 makes the
/// 40 legs of the desks, each of one TUBE (5 % loss) and one CAP, and sends them back 25, 10 and 5 at a time.
class OutsourcingGuide : public ReadmeFirm {
protected:
    void SetUp() override {
        ReadmeFirm::SetUp();
        enterTheFirstOrder();
    }

    QStringList stock() const { return stored({goods.goodno, goods.quantity}); }
    QStringList held() const { return stored({ssgoods.goodno, ssgoods.quantity}); }

    // The default argument stands for the place of the call, and the trace adds that file and line
    // to a failure, which would otherwise point here whichever step had asked.
    void expectBalanced(Where where = Where::current()) {
        const testing::ScopedTrace trace(where.file_name(), int(where.line()), "");
        EXPECT_THAT(wrongBalances(store()), IsEmpty());
    }

    /// What the dialog of a report prints; the dialog, titled as its bar unless `window` says otherwise, is
    /// then closed.
    Printout report(const QString& bar, const QString& picture, const QString& window = {}) {
        menu(bar);
        EXPECT_EQ(title(), window.isEmpty() ? bar : window);
        screenshot(picture + "-dialog");
        const Printout printout = printOut(*this, bench(), picture);
        click("結束離開");
        return printout;
    }

    // Enters what the later steps look up: the subcontractor, the two materials and the parts list
    // of LEG. Without that list the explosions in the notice and the receipts would have nothing
    // to work from. LEG itself must already exist.
    void enterMasterData() {
        menu("廠商資料建立系統");
        EXPECT_EQ(title(), "廠商基本資料管理系統");
        click("新增");
        EXPECT_EQ(text("supno"), "S00001");
        type("永興金屬加工");
        screenshot("guide-sup");
        press(Qt::Key_F3);
        answer("存檔完畢!是否繼續", "No");
        click("離開");

        menu("產品資料建立系統");
        EXPECT_EQ(title(), "貨品基本資料管理系統");
        for (const char* entry : {"TUBE\nSteel tube", "CAP\nFoot cap"}) {
            click("新增");
            type(entry);
            press(Qt::Key_F3);
            answer("存檔完畢!是否繼續", "No");
        }
        click("離開");

        menu("產品組立建立系統");
        EXPECT_EQ(title(), "貨品組立管理系統");
        click("新增");
        type("LEG");
        press(Qt::Key_F6);
        // Code, usage and loss: the empty entry between 1 and 5 passes over a column, so that 5
        // lands in the loss percentage. CAP is given no loss and shows 0.0000.
        type("TUBE\n1\n\n5");
        press(Qt::Key_Down);
        type("CAP\n1");
        press(Qt::SHIFT | Qt::Key_Backtab);
        EXPECT_THAT(rows({"貨 品 代 號", "標準用量", "耗損率%"}),
                    ElementsAre("TUBE|1.0000|5.0000", "CAP|1.0000|0.0000"));
        screenshot("guide-bom");
        press(Qt::Key_F3);
        answer("存檔完畢!是否繼續", "No");
        click("離開");
    }

    void enterNotice() {
        menu("託工通知管理系統");
        click("新增");
        EXPECT_EQ(text("tradeno"), "W00001");
        EXPECT_EQ(text("datadate"), "113.01.05");
        type("\nS00001\n");
        EXPECT_EQ(text("supname"), "永興金屬加工");
        press(Qt::Key_F6);
        // 1130230 would be 30 February 2024. The date is refused and typed again as the 29th,
        // which exists because 2024 is a leap year.
        type("\nLEG\n40\n1130230\n");
        EXPECT_EQ(boxIcon(), QMessageBox::Critical);
        screenshot("guide-refused-date");
        answer("日期不正確");
        press(Qt::Key_Home);
        type("1130229\n\n\n15\n");
        EXPECT_THAT(rows({"產品代號", "貨品名稱", "託工數量", "預計完工", "加工單價"}),
                    ElementsAre("LEG|Leg|40.00|113.02.29|15.00"));
        screenshot("guide-outwork");
        click("用料明細");
        // With the loss counted, 40 legs need 40 × 1.05 = 42 TUBE; CAP has no loss and stays at
        // 40.
        click("badmark");
        click("explode");
        EXPECT_THAT(rows({"材料品號", "需領用量"}), ElementsAre("TUBE|42.00", "CAP|40.00"));
        screenshot("guide-outwork-materials");
        press(Qt::Key_F3);
        answer("存檔完畢!是否繼續", "No");
        click("離開");
    }

    void issueMaterial() {
        menu("託工領料管理系統");
        click("新增");
        EXPECT_EQ(text("mopno"), "T00001");
        type("\nW00001\n");
        // Naming the notice moves the focus to the fetch button, so the next Enter presses it and
        // fills the lines with the quantities that the notice worked out.
        EXPECT_EQ(focus(), "fetch");
        type("\n");
        EXPECT_EQ(text("supno"), "S00001");
        EXPECT_THAT(rows({"材料品號", "領料數量"}), ElementsAre("TUBE|42.00", "CAP|40.00"));
        screenshot("guide-outmop");
        press(Qt::Key_F3);
        answer("存檔完成,是否繼續", "No");
        click("成品明細");
        EXPECT_THAT(rows({"產品代號", "託工數量"}), ElementsAre("LEG|40.00"));
        click("離開");
        EXPECT_THAT(held(), ElementsAre("TUBE|42", "CAP|40"));
        expectBalanced();
    }

    /// A receipt of `quantity` legs of the notice, whose outstanding quantity is proposed first.
    /// The lot, if any, is given by right-clicking the name of the line.
    void receive(const QString& number, const QString& outstanding, const QString& proposedTotal,
                 const QString& quantity, const QStringList& amounts, const QStringList& lot = {}) {
        // Leaves the dialog open on the saved receipt, so that a caller can go on from it, as the
        // printing of labels does. A caller that wants another receipt closes it first.
        menu("託工進料管理系統");
        EXPECT_EQ(title(), "託工進貨管理系統");
        click("新增");
        EXPECT_EQ(text("inpno"), number);
        type("\nS00001\n");
        press(Qt::Key_F6);
        type("W00001\n1\n\n");
        // The whole outstanding quantity is proposed as received, at the price of the notice: 40
        // legs at 15 give 600.00 before the quantity is changed.
        EXPECT_THAT(
            rows({"產品代號", "預計完工", "目前未回數", "入庫數量", "加工單價", "總價"}),
            ElementsAre(
                QStringList{"LEG", "113.02.29", outstanding, outstanding, "15.00", proposedTotal}.join('|')));
        // A last receipt takes the proposal as it stands, and nothing is typed.
        if (quantity != outstanding)
            type("\n" + quantity + "\n");
        EXPECT_THAT(rows({"入庫數量", "總價"}), ElementsAre(quantity + "|" + amounts[0]));
        if (!lot.isEmpty()) {
            rightClickCell(0, "品名/規格");
            EXPECT_EQ(title(), "入庫批號資料輸入視窗");
            type(lot.join('\n'));
            screenshot("guide-outinprem");
            click("關閉");
        }
        click("三聯");
        // The amounts are net, tax and total. For ten legs, 5 % of 150.00 is 7.50, rounded to 8,
        // which makes 158.00.
        EXPECT_EQ(QStringList({text("amount"), text("tax"), text("tamount")}), amounts);
        screenshot("guide-outinp-" + number);
        click("用料明細");
        click("explode");
        // Use is counted without the loss, one TUBE for each leg. The 2 TUBE issued for loss
        // therefore stay on the subcontractor's account after all 40 legs are back.
        EXPECT_THAT(rows({"材料品號", "使用數量"}), ElementsAre("TUBE|" + quantity, "CAP|" + quantity));
        press(Qt::Key_F3);
        answer("存檔完成,是否繼續", "No");
        expectBalanced();
    }

    // The outstanding quantity goes from 40 to 15 with the first receipt and to 5 with the second.
    void receiveTwice() {
        receive("R00001", "40.00", "600.00", "25.00", {"375.00", "19", "394.00"});
        click("離開");
        receive("R00002", "15.00", "225.00", "10.00", {"150.00", "8", "158.00"});
        click("離開");
    }
};

} // namespace pdvex::test
