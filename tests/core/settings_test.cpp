/*
 * Checks settings kept as strings of fixed positions and as plain values: reading and writing
 * marks, completing and saving the JSON file, listing changes, and merging two changed copies.
 * Positions count from 1 in display columns, of which a Chinese character fills two. The merge
 * tests change separate copies of one base and pass all three to SettingsChanges::merged, which
 * returns the result and fills another SettingsChanges with the settings that lost.
 */
#include "core/settings.h"
#include "core/settings_changes.h"
#include "platform/values/text.h"
#include "support/scratch_site.h"

#include <gmock/gmock.h>

#include <functional>

namespace pdvex::test {
namespace {

constexpr char kFirst = Settings::kFirst;

// Takes the text through a real file, so the same path is tested as at a start. The site is gone
// when this returns; the settings come back by value.
Settings loaded(const QByteArray& json) {
    const ScratchSite site(Engine::Sqlite);
    site.write("sysinit.ovl", json);
    return Settings::load(site.path("sysinit.ovl"));
}

TEST(Settings, ChineseTakesTwoPositionsAndNeverMovesItsNeighbours) {
    Settings settings = firstSettings();
    // The columns are then: < at 11, 尺 at 12-13, 寸 at 14-15, > at 16.
    settings.setmark('3', 11, 6, "<尺寸>");
    EXPECT_EQ(settings.getnmark('3', 12, 4), "尺寸");
    // Column 13 is the second half of 尺. Half a character reads as a blank, so the columns after
    // it keep their places.
    EXPECT_EQ(settings.getnmark('3', 13, 4), " 寸>");
    EXPECT_EQ(settings.getnmark('3', 11, 4), "<尺 ");

    settings.setmark('3', 13, 2, "xy"); // into the halves of both characters
    // x and y took 13 and 14. The halves left over at 12 and 15 became blanks, and > is still at
    // 16.
    EXPECT_EQ(settings.getnmark('3', 11, 6), "< xy >");
    settings.setmark('3', 12, 3, "顏色"); // too long by half a character
    // Three columns hold 顏 at 12-13 and half of 色, which is left out and leaves a blank at 14.
    EXPECT_EQ(settings.getnmark('3', 11, 6), "<顏  >");
    // Asking for more than there is gives what there is: this string ends at 500.
    EXPECT_EQ(textWidth(settings.getnmark('3', 1, 600)), 500);

    // Two columns from 500 would reach 501, past the end, and are refused instead of cut.
    EXPECT_THROW(settings.setmark('3', 500, 2, "ab"), Error);
    EXPECT_THROW(settings.getnmark('1', 1), Error);
}

TEST(Settings, WhatTheFileLacksIsCompleted) {
    const Settings settings =
        loaded(R"({"_xsysmark": ")" + QByteArray(300, '7') + R"(", "_xsysmark2": "  ", "_xsysmark3": ")" +
               QByteArray(600, '3') + R"(", "_xsysmarka": "abc", "_xformrgb": "red", "_xprgver": ""})");

    // The file gave 300 characters, so 301 is filled with a blank.
    EXPECT_EQ(settings.getmark(300, 2), "7 ");
    // A string of blanks counts as lacking: 399 and 400 hold zeros and 401 a blank.
    EXPECT_EQ(settings.get2mark(399, 3), "00 ");
    // 600 characters are cut to 500, so of the five columns asked for only 499 and 500 come back.
    EXPECT_EQ(settings.getnmark('3', 499, 5), "33");
    // This string keeps the length it has in the file: of "abc" only the third character is left
    // to read, and position 260 below gives nothing.
    EXPECT_EQ(settings.getnmark('A', 3, 2), "c");
    EXPECT_EQ(settings.getnmark('a', 260), "");
    EXPECT_EQ(settings.getnmark('j', 500), "0");
    // "red" is no number and the prgver in the file is empty; both give way to the first values,
    // as does bkdir, which the file does not mention.
    EXPECT_EQ(settings.formrgb, 14215660);
    EXPECT_EQ(settings.prgver, "DBF");
    EXPECT_EQ(settings.bkdir, "KV_BACK");
    EXPECT_EQ(settings.dateForm(), DateForm::Taiwan);
}

TEST(Settings, TheFileIsReadableAndKeepsEveryValue) {
    const ScratchSite site(Engine::Sqlite);
    Settings settings = firstSettings();
    // Each text contains its own variable's name, so two values exchanged on the way to the file
    // and back would show. The upper-case names show that case does not matter.
    for (const auto& [name, value] : settings.variables())
        ASSERT_TRUE(settings.setVariable(name.toUpper(),
                                         value.kind() == Value::Kind::Text ? Value("大同" + name) : 7));
    // A number for a text, or a name that is not a setting, is refused by returning false, not by
    // throwing.
    EXPECT_FALSE(settings.setVariable("_xtitle", 7));
    EXPECT_FALSE(settings.setVariable("_xnowuser", "SA"));

    settings.save(site.path("sysinit.ovl"));

    EXPECT_THAT(site.read("sysinit.ovl").toStdString(), testing::HasSubstr(R"("_xtitle": "大同_xtitle")"));
    EXPECT_TRUE(Settings::load(site.path("sysinit.ovl")) == settings);
    EXPECT_EQ(settings.title, "大同_xtitle");
}

TEST(Settings, ChangesAreListedInTheNewLanguageAndShownOnlyWhenAskedFor) {
    QStringList shown;
    const auto show = [&](const QString& text) { shown << text; };
    const Settings before = firstSettings();
    Settings now = before;
    EXPECT_EQ(chksysMark(before, now, show), "");

    now.setmark(kFirst, 40, 1, "1");
    now.setmark('3', 1, 2, "色");
    now.setmark('0', 97, 1, "!");
    // Each entry is the position, then old/new. The character at 1-2 is one entry under its first
    // position, with a blank as its old side.
    EXPECT_EQ(chksysMark(before, now, show), "<參 >  40:0/1,<參3>   1: /色,<Parameter0>  97:0/!,");

    // Mark 107 is what asks for the display. The two calls above left shown empty, even the one
    // that found changes.
    now.setmark(kFirst, 107, 1, "!");
    chksysMark(now, now, show);
    EXPECT_THAT(shown, testing::ElementsAre("SParameter no change"));
}

/// Two sides that each change the settings since `base`, merged with either side winning.
struct MergeCase {
    const char* what;
    // Each is applied to its own copy of the base, so neither sees what the other did.
    std::function<void(Settings&)> ours, theirs;
    /// What the merge holds, whichever side wins, and where both changed the same setting, for each winner.
    std::function<void(const Settings& merged, bool oursWon)> check;
    /// The names of what gave way.
    QStringList gaveWay;
};

TEST(Settings, TwoSidesMergeSettingBySettingAndNeverMixOne) {
    const MergeCase cases[] = {
        {"neighbouring decimals: one side changed both, the other one of them",
         [](Settings& s) {
             s.set(Settings::kQuantityDecimalsAt, "0"), s.set(Settings::kPriceDecimalsAt, "1");
         },
         [](Settings& s) { s.set(Settings::kPriceDecimalsAt, "3"); },
         [](const Settings& m, bool oursWon) {
             // Only our side changed this one, so it holds even when theirs wins. The price
             // decimals were changed by both and follow the winner.
             EXPECT_EQ(m.at(Settings::kQuantityDecimalsAt), "0");
             EXPECT_EQ(m.at(Settings::kPriceDecimalsAt), oursWon ? "1" : "3");
         },
         {"系統參數設定 [06]單價小數"}},
        {"a folder that both changed, each in another character",
         [](Settings& s) { s.set(Settings::kPictureFolderAt, "E:\\pics\\a\\"); },
         [](Settings& s) { s.set(Settings::kPictureFolderAt, "D:\\pics\\b\\"); },
         [](const Settings& m, bool oursWon) {
             // The paths differ in the drive and in the last folder. A merge by character could
             // join parts of both into a path that neither side chose.
             EXPECT_EQ(m.pictureFolder(), oursWon ? "E:\\pics\\a\\" : "D:\\pics\\b\\");
         },
         {"系統參數設定 [17]圖檔存放目錄"}},
        {"a caption of Chinese characters and a prefix of two positions",
         [](Settings& s) { s.set(Settings::kGoodsUserFieldsAt[0].caption(0), "表面處理"); },
         [](Settings& s) { s.setmark('2', 184, 2, "ab"), s.set(Settings::kExplosionDepthAt, "12"); },
         [](const Settings& m, bool oursWon) {
             // Columns 184-185 lie inside the caption, so "ab" competes with all of it, and no
             // character of the losing caption may remain beside it.
             EXPECT_EQ(m.at(Settings::kGoodsUserFieldsAt[0].caption(0)).trimmed(),
                       oursWon ? "表面處理" : "ab");
             EXPECT_EQ(m.explosionDepth(), 12);
         },
         {"系統參數設定 自訂欄位設定 貨品 自定(C1) 名稱"}},
        {"positions that no setting takes are settings of their own, but a character is never split",
         [](Settings& s) { s.setmark('3', 402, 2, "色"), s.setmark(kFirst, 450, 1, "x"); },
         [](Settings& s) {
             s.setmark('3', 401, 1, "y"), s.setmark('3', 403, 1, "z"), s.setmark(kFirst, 451, 1, "w");
         },
         [](const Settings& m, bool oursWon) {
             // 色 covers 402-403 and collides with z at 403. If it loses, 402 returns to the base's
             // 0 instead of keeping half a character; y at 401 is untouched either way.
             EXPECT_EQ(m.getnmark('3', 401, 3), oursWon ? "y色" : "y0z");
             // Neighbouring positions that belong to no setting do not conflict, so both changes
             // stay.
             EXPECT_EQ(m.getmark(450, 2), "xw");
         },
         {"_xsysmark3 402-403"}},
        {"the values beside the strings, one of them on no form",
         [](Settings& s) { s.title = "大同精密", s.bkdir = "A_BACK"; },
         [](Settings& s) { s.title = "永進", s.address = "台中市", s.bkdir = "B_BACK"; },
         [](const Settings& m, bool oursWon) {
             // Title and bkdir were changed by both sides and follow the winner, while the address
             // was changed by one and stays. As bkdir is on no form, it is listed under its
             // variable name.
             EXPECT_EQ(m.title, oursWon ? "大同精密" : "永進");
             EXPECT_EQ(m.bkdir, oursWon ? "A_BACK" : "B_BACK");
             EXPECT_EQ(m.address, "台中市");
         },
         {"公司抬頭設定 公司名稱", "_xbkdir"}},
        {"what both changed alike, and blanks added at the end of a name that the other changed",
         [](Settings& s) { s.set(Settings::kLotsAt, "1"), s.title = padToWidth(u"大同", 60); },
         [](Settings& s) { s.set(Settings::kLotsAt, "1"), s.title = "永進"; },
         [](const Settings& m, bool) {
             EXPECT_TRUE(m.lotsOn());
             // Our side only added blanks to the base's 大同, which does not count as a change, so
             // 永進 stands even when ours wins and nothing is listed as giving way.
             EXPECT_EQ(m.title, "永進");
         },
         {}},
        {"a string beyond the tenth that grew",
         [](Settings& s) { s.setVariable("_xsysmarka", QString(300, u'1')); },
         [](Settings& s) { s.setVariable("_xsysmarka", QString(250, u'2')); },
         [](const Settings& m, bool oursWon) {
             // The string is taken whole with the winner's length, 300 or 250; the longer one must
             // not leave a tail behind the shorter.
             EXPECT_EQ(m.getnmark('a', 1, 500), oursWon ? QString(300, u'1') : QString(250, u'2'));
         },
         {"_xsysmarka"}},
    };
    Settings base = firstSettings();
    // The case with the added blanks needs this title: against an empty one, the padded name would
    // be a real change and a conflict.
    base.title = "大同";
    base.setVariable("_xsysmarka", QString(250, u'0'));
    for (const MergeCase& each : cases) {
        SCOPED_TRACE(each.what);
        Settings ours = base, theirs = base;
        each.ours(ours);
        each.theirs(theirs);
        for (const auto wins : {SettingsChanges::Side::Ours, SettingsChanges::Side::Theirs}) {
            const bool oursWin = wins == SettingsChanges::Side::Ours;
            SCOPED_TRACE(oursWin ? "ours win" : "theirs win");
            SettingsChanges gaveWay;
            const Settings merged = SettingsChanges::merged(base, ours, theirs, wins, gaveWay);
            each.check(merged, oursWin);
            // The same names are expected for both winners, since they tell which settings
            // collided and not whose value was dropped.
            EXPECT_EQ(gaveWay.names(), each.gaveWay);
        }
    }
}

// The comparisons cover the title's trailing blanks too, so a merge that trimmed a value on the
// way would fail here.
TEST(Settings, WhatOneSideChangedAloneComesWholeAndTheOtherSideStays) {
    Settings base = firstSettings();
    Settings ours = base;
    ours.set(Settings::kInventoryFolderAt, R"(D:\erp\data)");
    ours.set(Settings::kBarcodePrinterAt, "TSC 245");
    ours.title = padToWidth(u"大同", 60); // as the title form keeps it
    // Unchanged against the base, merged over itself, or with nothing changed: each gives that side.
    EXPECT_TRUE(SettingsChanges::merged(base, ours, base, SettingsChanges::Side::Theirs) == ours);
    EXPECT_TRUE(SettingsChanges::merged(base, base, ours, SettingsChanges::Side::Ours) == ours);
    // Seen from ours, going back to the base is the change, so it comes through although the other
    // side is the one named as winner.
    EXPECT_TRUE(SettingsChanges::merged(ours, ours, base, SettingsChanges::Side::Ours) == base);
}

} // namespace
} // namespace pdvex::test
