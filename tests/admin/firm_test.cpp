#include "admin/maintenance/folder_copy.h"
#include "core/session.h"
#include "framework/workbench.h"
#include "output/designer/canvas.h"
#include "output/designer/layout_designer.h"
#include "platform/report/layout_file.h"
#include "platform/script/scope.h"
#include "production/rules/orders.h"
#include "support/story.h"

#include <QTest>

namespace pdvex::test {
namespace {

constexpr char kLayout[] =
    R"({"detail": {"height": 15, "items": [{"field": "goodno", "at": [10, 2, 30, 8]}]}})";

/// One firm on the database server: this program, and a second workstation with a program folder and a
/// connection of its own, set up as docs/administration.md tells.
class OneFirm : public Story {
protected:
    void SetUp() override {
        if (engine != Engine::Postgres)
            GTEST_SKIP() << "a firm in files has one program folder for all its workstations";
        Story::SetUp();
        QDir(second_.path()).mkpath("data");
        QFile::copy(site.path("data/server.conf"), second_.filePath("data/server.conf"));
        restartSecond();
    }

    Session& second() { return *second_session_; }
    void restartSecond() {
        second_session_.reset();
        second_session_.emplace(second_.path(), desktop);
    }
    Settings secondOnFile() const { return Settings::load(second_.filePath("sysinit.ovl")); }

    /// Picks an option by its number from 1; many groups have the same labels.
    void choose(const QString& group, int option) {
        QWidget& button = *find(group).findChild<QWidget*>(QString("Option%1").arg(option));
        clickAt(button, {8, button.height() / 2});
    }

    /// Moves the first item of the detail band by the mouse in that workstation's designer, and saves.
    void moveFirstItem(Session& workstation, const QString& path, QPointF by) {
        perform([&] { designer::LayoutDesigner(workstation, path, bench().window()).exec(); });
        auto& canvas = static_cast<designer::Canvas&>(find("canvas"));
        const auto at = [&](QPointF place) {
            return canvas.mapTo(&front(),
                                canvas.sheet().transformOf({report::BandKind::Detail}).map(place).toPoint());
        };
        QWindow* window = front().windowHandle();
        const QPoint from = at({15, 5}), to = at(QPointF(15, 5) + by);
        perform([=] {
            QTest::mousePress(window, Qt::LeftButton, {}, from);
            QTest::mouseMove(window, (from + to) / 2);
            QTest::mouseMove(window, to);
            QTest::mouseRelease(window, Qt::LeftButton, {}, to);
        });
        click("存檔");
        click("離開");
    }

    static QRectF firstItemIn(const QString& path) {
        return report::loadLayout(path).detail.items.at(0).rect;
    }

    QString orderNumberAt(Session& workstation) {
        return kOrderNumbering.take(workstation.store(), workstation.settings(), workstation.today());
    }

    QTemporaryDir second_;
    std::optional<Session> second_session_;
};

TEST_F(OneFirm, WhatOneWorkstationSetsTheOtherUsesAfterItsNextStartAndBothNumberInOneSeries) {
    site.write("rpt/mine.frx", kLayout);
    EXPECT_EQ(orderNumberAt(session()), "C00001");

    menu("系統參數設定"); // which takes the layout to the firm
    click("mark250");
    press(Qt::Key_Up);
    click("單號設定");
    choose("mark241", 4); // 年月
    menu("精靈參數設定");
    click("啟動");
    press(Qt::ALT | Qt::Key_S);
    answer("進階參數更新完成,請關閉本系統,重新進入");
    click("Command1");
    answer("系統參數更新完成,請關閉本系統,重新進入");

    // The other workstation goes on as it started until it starts again.
    EXPECT_EQ(second().settings().quantityMask().decimals, 2);
    EXPECT_FALSE(second().settings().lotsOn());
    EXPECT_EQ(orderNumberAt(second()), "C00002");
    EXPECT_EQ(secondOnFile().quantityMask().decimals, 2);
    second().shareFiles(); // as its next screen does
    EXPECT_EQ(secondOnFile().quantityMask().decimals, 3);
    EXPECT_EQ(firstItemIn(second_.filePath("rpt/mine.frx")), QRectF(10, 2, 30, 8));

    restartSecond();
    EXPECT_EQ(second().settings().quantityMask().decimals, 3);
    EXPECT_TRUE(second().settings().lotsOn());
    EXPECT_EQ(second().globals().find("cqtydec")->text(), "3");
    EXPECT_EQ(orderNumberAt(session()), "C13010001");
    EXPECT_EQ(orderNumberAt(second()), "C13010002");
    EXPECT_EQ(orderNumberAt(session()), "C13010003");

    // A layout that the other changes is in use here from the next screen on, without a new start.
    moveFirstItem(second(), second_.filePath("rpt/mine.frx"), {5, 3});
    EXPECT_EQ(firstItemIn(site.path("rpt/mine.frx")), QRectF(10, 2, 30, 8));
    menu("製造命令管理系統");
    EXPECT_EQ(firstItemIn(site.path("rpt/mine.frx")), QRectF(15, 5, 30, 8));
}

TEST_F(OneFirm, ACopyChangedByHandGoesToTheFirmAndTheLaterSaveWins) {
    // A settings file copied back from a backup, at the second workstation.
    Settings restored = secondOnFile();
    restored.title = "從備份還原";
    restored.save(second_.filePath("sysinit.ovl"));
    restartSecond();
    restart();
    EXPECT_EQ(session().settings().title, "從備份還原");

    // Each save writes its whole set: the later one wins for every value.
    Settings first = session().settings();
    first.title = "第一台";
    first.set(Settings::kQuantityDecimalsAt, "1");
    session().saveSettings(first);
    Settings later = second().settings();
    later.set(Settings::kPriceDecimalsAt, "3");
    second().saveSettings(later);
    restart();
    EXPECT_EQ(session().settings().title, "從備份還原");
    EXPECT_EQ(session().settings().quantityMask().decimals, 2);
    EXPECT_EQ(session().settings().priceMask().decimals, 3);

    // A backup at one workstation holds the settings as the firm has them.
    session().saveSettings(first);
    const QTemporaryDir target;
    FolderCopy backup(second(), target.path());
    backup.addSettings();
    backup.commit();
    EXPECT_EQ(Settings::load(QDir(target.path()).filePath("sysinit.ovl")).title, "第一台");

    // A damaged copy stays at its workstation, which alone cannot start.
    second_session_.reset();
    QFile damaged(second_.filePath("sysinit.ovl"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly) && damaged.write("{\"_xsysmark\": ") > 0);
    damaged.close();
    EXPECT_THROW(Session(second_.path(), desktop), Error);
    restart();
    EXPECT_EQ(session().settings().title, "第一台");
}

} // namespace
} // namespace pdvex::test
