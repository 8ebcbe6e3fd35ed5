/*
 * Opens the adjustment window for various screens and reports, and follows its items to the
 * program editor or the layout designer. Which items are offered, and which file each leads to,
 * depends on the window name and sometimes on the argument. The tests put good, broken or deleted
 * files in the site folder first and check the messages, the titles and the files afterwards.
 */
#include "framework/workbench.h"
#include "output/adjust/adjustments.h"
#include "support/story.h"

#include <QPlainTextEdit>
#include <QRadioButton>

namespace pdvex::test {
namespace {

using testing::HasSubstr;

constexpr char kLayoutItem[] = "報表格式調整(Report)", kScreenItem[] = "欄位名稱調整(Screen)",
               kExportItem[] = "匯出程式調整(Export)", kCompile[] = "請按確定鈕開始編譯程式!";

class AdjustmentWindowTest : public Story {
protected:
    void open(const QString& window, const QString& argument = {}) {
        // The strings are captured by value, so the action owns them and does not refer to the
        // caller's temporaries.
        perform([=, this] { bench().open(window, Rights(), argument); });
    }
    void confirm(const QString& option) {
        click(option);
        click("Scmdbtn1");
    }
    QStringList items() {
        QStringList captions;
        // Hidden options are skipped, since the window may hold buttons that do not apply to the
        // item at hand.
        for (const QRadioButton* option : find("Opkey1").findChildren<QRadioButton*>())
            if (option->isVisible())
                captions << option->text();
        return captions;
    }
};

TEST_F(AdjustmentWindowTest, EachKindOfWindowOffersItsItems) {
    // These totals are fixed on purpose: adding or removing an adjustment means changing them here
    // too.
    EXPECT_EQ(adjustments().size(), 60);
    EXPECT_EQ(std::ranges::count_if(adjustments(), &Adjustment::isOfReport), 46);

    const std::tuple<QString, QString, QStringList> cases[] = {
        {"scr_ctm", "調整視窗", {kScreenItem, kScreenItem}},
        {"scr_bom", "調整視窗", {kScreenItem, "匯入程式調整(Screen)"}},
        {"scr_pgoods", "調整處理視窗", {kLayoutItem, kScreenItem, kExportItem}},
        {"scr_plabelc", "調整處理視窗", {kLayoutItem, kScreenItem}},
        {"scr_pusermark", "調整處理視窗", {kLayoutItem, kExportItem}},
    };
    for (const auto& [window, caption, offered] : cases) {
        open(window);
        EXPECT_EQ(title(), caption);
        EXPECT_EQ(items(), offered);
        screenshot(window);
        click("Scmdbtn2");
    }
}

TEST_F(AdjustmentWindowTest, AMissingProgramIsNamedAndNotCreated) {
    // Taken before any window opens, so a file created by merely asking for a missing one would
    // show up in the comparison at the end.
    const QStringList before = QDir(site.path("prg")).entryList();
    // The file name comes from the window in lower case, so Scr_ctm asks for scr_ctm.prg. A blank
    // after the argument is dropped, and for scr_stdadj the argument itself is the name, with its
    // capitals kept.
    const std::array<QString, 4> cases[] = {
        {"Scr_ctm", "", kScreenItem, "欄位名稱調整檔(prg\\scr_ctm.prg),不存在"},
        {"scr_bom", "", "匯入程式調整(Screen)", "欄位名稱調整檔(prg\\udf_bomimport.prg),不存在"},
        {"scr_pdinp", "pdinp", kScreenItem, "欄位名稱調整檔(prg\\scr_pdinp.prg),不存在"},
        {"scr_pusermark", "pusermark ", kExportItem, "匯出檔(prg\\ex_pusermark.prg),不存在"},
        {"scr_stdadj", "Scr_goods", kScreenItem, "欄位名稱調整檔(prg\\Scr_goods.prg),不存在"},
    };
    for (const auto& [window, argument, item, message] : cases) {
        open(window, argument);
        confirm(item);
        answer(message);
        click("Scmdbtn2");
    }
    EXPECT_EQ(QDir(site.path("prg")).entryList(), before);
}

TEST_F(AdjustmentWindowTest, AProgramIsEditedAndThenCompiled) {
    // The capitals differ from the window name: the file must be found regardless of case and then
    // be named as it is on disk.
    site.write("prg/Scr_CTM.prg", "// 客戶\r\nlet a = 1;\r\n");
    open("scr_ctm");
    click("Scmdbtn1");
    press(Qt::CTRL | Qt::Key_End);
    type("if (a {\n}");
    click("編譯");
    EXPECT_THAT(box().toStdString(), HasSubstr("第 3 行"));
    answer(box());
    EXPECT_EQ(static_cast<QPlainTextEdit&>(find("code")).textCursor().blockNumber(), 2);

    click("離開");
    answer("Scr_CTM.prg 已經修改,是否存檔?", "Yes");
    // The typed line break is written as CR LF, like the rest of the file.
    EXPECT_EQ(site.read("prg/Scr_CTM.prg"), "// 客戶\r\nlet a = 1;\r\nif (a {\r\n}");
    answer(kCompile);
    EXPECT_THAT(box().toStdString(), HasSubstr("Scr_CTM.prg 第 3 行"));
    answer(box());

    // Compiling must not execute the program; if it did, this box would stand in front instead of
    // the adjustment window.
    site.write("prg/Scr_CTM.prg", "msgbox('Snot run');");
    click("Scmdbtn1");
    click("離開");
    answer(kCompile);
    EXPECT_EQ(title(), "調整視窗");
}

TEST_F(AdjustmentWindowTest, TheChosenLayoutOpensInTheDesigner) {
    // This layout lies in data, not rpt, and its save must go back there. The file starts as a
    // single line, so the line break after the brace proves it was rewritten.
    site.write("data/rphelpkv.frx", R"({"detail": {"height": 5}})");
    const std::array<QString, 3> cases[] = {{"scr_pbom", "尾階", "rpbom_m.frx"},
                                            {"scr_poutwork", kLayoutItem, "rpoutw.frx"},
                                            {"scr_phelpkv", kLayoutItem, "rphelpkv.frx"}};
    for (const auto& [window, option, file] : cases) {
        open(window);
        confirm(option);
        EXPECT_THAT(title().toStdString(), HasSubstr(file.toStdString()));
        click("存檔");
        click("離開");
        click("Scmdbtn2");
    }
    EXPECT_THAT(site.read("data/rphelpkv.frx").toStdString(), testing::StartsWith("{\n"));
}

TEST_F(AdjustmentWindowTest, ADeletedLayoutOpensAsANewOneThatItsSaveWritesInItsPlace) {
    ASSERT_TRUE(QFile::remove(site.path("rpt/rpoutw.frx")));
    open("scr_poutwork");
    confirm(kLayoutItem);
    EXPECT_THAT(title().toStdString(), HasSubstr("rpoutw.frx"));
    screenshot("new-layout");
    click("存檔");
    click("離開");
    EXPECT_EQ(title(), "調整處理視窗");
    EXPECT_THAT(site.read("rpt/rpoutw.frx").toStdString(), HasSubstr("報表名稱"));
}

TEST_F(AdjustmentWindowTest, AFileThatEditingWouldSpoilGivesOneMessage) {
    site.write("rpt/rpmop.frx", "{ broken");
    // The byte 0xab cannot begin a UTF-8 character, so the editor would damage this text by
    // loading and saving it.
    site.write("prg/scr_pmop.prg", "// \xab\xc8\xa4\xe1 in Big5");
    open("scr_pmop", "pmop");
    for (const auto& [item, file] :
         {std::pair(kLayoutItem, "rpmop.frx"), std::pair(kScreenItem, "scr_pmop.prg")}) {
        confirm(item);
        EXPECT_THAT(box().toStdString(), HasSubstr(file));
        answer(box());
        EXPECT_EQ(title(), "調整處理視窗");
    }
}

} // namespace
} // namespace pdvex::test
