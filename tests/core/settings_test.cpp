#include "core/settings.h"
#include "core/settings_changes.h"
#include "platform/values/text.h"
#include "support/scratch_site.h"

#include <gmock/gmock.h>

namespace pdvex::test {
namespace {

constexpr char kFirst = Settings::kFirst;

Settings loaded(const QByteArray& json) {
    const ScratchSite site(Engine::Sqlite);
    site.write("sysinit.ovl", json);
    return Settings::load(site.path("sysinit.ovl"));
}

TEST(Settings, ChineseTakesTwoPositionsAndNeverMovesItsNeighbours) {
    Settings settings = firstSettings();
    settings.setmark('3', 11, 6, "<尺寸>");
    EXPECT_EQ(settings.getnmark('3', 12, 4), "尺寸");
    EXPECT_EQ(settings.getnmark('3', 13, 4), " 寸>");
    EXPECT_EQ(settings.getnmark('3', 11, 4), "<尺 ");

    settings.setmark('3', 13, 2, "xy"); // into the halves of both characters
    EXPECT_EQ(settings.getnmark('3', 11, 6), "< xy >");
    settings.setmark('3', 12, 3, "顏色"); // too long by half a character
    EXPECT_EQ(settings.getnmark('3', 11, 6), "<顏  >");
    EXPECT_EQ(textWidth(settings.getnmark('3', 1, 600)), 500);

    EXPECT_THROW(settings.setmark('3', 500, 2, "ab"), Error);
    EXPECT_THROW(settings.getnmark('1', 1), Error);
}

TEST(Settings, WhatTheFileLacksIsCompleted) {
    const Settings settings =
        loaded(R"({"_xsysmark": ")" + QByteArray(300, '7') + R"(", "_xsysmark2": "  ", "_xsysmark3": ")" +
               QByteArray(600, '3') + R"(", "_xsysmarka": "abc", "_xformrgb": "red", "_xprgver": ""})");

    EXPECT_EQ(settings.getmark(300, 2), "7 ");
    EXPECT_EQ(settings.get2mark(399, 3), "00 ");
    EXPECT_EQ(settings.getnmark('3', 499, 5), "33");
    EXPECT_EQ(settings.getnmark('A', 3, 2), "c");
    EXPECT_EQ(settings.getnmark('a', 260), "");
    EXPECT_EQ(settings.getnmark('j', 500), "0");
    EXPECT_EQ(settings.formrgb, 14215660);
    EXPECT_EQ(settings.prgver, "DBF");
    EXPECT_EQ(settings.bkdir, "KV_BACK");
    EXPECT_EQ(settings.dateForm(), DateForm::Taiwan);
}

TEST(Settings, TheFileIsReadableAndKeepsEveryValue) {
    const ScratchSite site(Engine::Sqlite);
    Settings settings = firstSettings();
    for (const auto& [name, value] : settings.variables())
        ASSERT_TRUE(settings.setVariable(name.toUpper(),
                                         value.kind() == Value::Kind::Text ? Value("大同" + name) : 7));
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
    EXPECT_EQ(chksysMark(before, now, show), "<參 >  40:0/1,<參3>   1: /色,<Parameter0>  97:0/!,");

    now.setmark(kFirst, 107, 1, "!");
    chksysMark(now, now, show);
    EXPECT_THAT(shown, testing::ElementsAre("SParameter no change"));
}

TEST(Settings, ChangesPutOverOthersKeepWhatTheOthersChangedElsewhere) {
    const Settings base = firstSettings();
    Settings ours = base;
    ours.setmark(kFirst, 250, 1, "3");
    ours.setmark('2', 180, 8, "表面處理"); // wide characters, whole
    ours.setmark('3', 2, 2, "色");         // over two one-position values
    ours.title = "大同";
    Settings theirs = base;
    theirs.setmark(kFirst, 251, 1, "4");
    theirs.setmark('2', 184, 2, "ab"); // where our third character goes
    theirs.setmark('3', 1, 1, "x");    // beside ours
    theirs.address = "台中市";
    const SettingsChanges changes = SettingsChanges::between(base, ours);
    EXPECT_THAT(changes.names(),
                testing::ElementsAre("_xsysmark 250", "_xsysmark2 180-187", "_xsysmark3 2-3", "_xtitle"));

    Settings merged = theirs;
    changes.applyTo(merged);
    EXPECT_EQ(merged.getmark(250, 2), "34");
    EXPECT_EQ(merged.getnmark('2', 180, 8), "表面處理");
    EXPECT_EQ(merged.getnmark('3', 1, 3), "x色");
    EXPECT_EQ(merged.title, "大同");
    EXPECT_EQ(merged.address, "台中市");

    // Where both changed one value to something else, ours gives way; where to the same, it does not.
    SettingsChanges clashing;
    Settings joined = theirs;
    changes.without(SettingsChanges::between(base, theirs), clashing).applyTo(joined);
    EXPECT_THAT(clashing.names(), testing::ElementsAre("_xsysmark2 180-187"));
    EXPECT_EQ(joined.getnmark('2', 180, 8), theirs.getnmark('2', 180, 8));
    EXPECT_EQ(joined.getnmark('3', 1, 3), "x色");
    // Merged, the side that wins keeps what both changed; the other's change is what gave way.
    for (const auto wins : {SettingsChanges::Side::Ours, SettingsChanges::Side::Theirs}) {
        SettingsChanges gaveWay;
        const Settings both = SettingsChanges::merged(base, ours, theirs, wins, gaveWay);
        const bool oursWin = wins == SettingsChanges::Side::Ours;
        EXPECT_EQ(both.getnmark('2', 180, 8), (oursWin ? ours : theirs).getnmark('2', 180, 8));
        EXPECT_EQ(both.getmark(250, 2), "34");
        EXPECT_EQ(both.address, "台中市");
        EXPECT_THAT(gaveWay.names(),
                    testing::ElementsAre(oursWin ? "_xsysmark2 184-185" : "_xsysmark2 180-187"));
    }
    theirs.title = "大同";
    clashing = {};
    changes.without(SettingsChanges::between(base, theirs), clashing);
    EXPECT_THAT(clashing.names(), testing::ElementsAre("_xsysmark2 180-187"));
}

TEST(Settings, BlanksAddedAtTheEndOrALongerStringAreChangesOfTheirOwn) {
    Settings base = firstSettings();
    base.title = "大同";
    base.setVariable("_xsysmarka", QString(250, u'1'));
    Settings ours = base;
    ours.title = padToWidth(u"大同", 60); // as the title form keeps it
    ours.setVariable("_xsysmarka", QString(300, u'1'));
    const SettingsChanges changes = SettingsChanges::between(base, ours);
    EXPECT_THAT(changes.names(), testing::ElementsAre("_xsysmarka", "_xtitle"));

    Settings same = base;
    changes.applyTo(same);
    EXPECT_TRUE(same == ours);
    Settings renamed = base;
    renamed.title = "永進";
    changes.applyTo(renamed);
    EXPECT_EQ(renamed.title, "永進") << "only blanks were added to the name";
    EXPECT_EQ(renamed.getnmark('a', 1, 500), QString(300, u'1'));
}

} // namespace
} // namespace pdvex::test
