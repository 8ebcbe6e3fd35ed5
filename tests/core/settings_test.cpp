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

} // namespace
} // namespace pdvex::test
