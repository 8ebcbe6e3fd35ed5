#include "platform/desktop/files.h"
#include "platform/desktop/paths.h"
#include "platform/desktop/shortcut_file.h"
#include "platform/desktop/system_desktop.h"
#include "platform/desktop/system_guard.h"
#include "platform/values/error.h"
#include "support/fake_desktop.h"
#include "support/scratch_site.h"

#include <QDir>
#include <QTest>

#include <gmock/gmock.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace pdvex::test {
namespace {

TEST(Paths, NamesResolveWhateverTheirCaseAndSlashes) {
    const ScratchSite site;
    site.write("Rpt/rGoods.frx", "");
    site.write("Rpt/rgoods.frx.bak", "");
    const Paths paths(site.folder());

    EXPECT_EQ(paths.resolve(R"(RPT\RGOODS.FRX  )"), site.path("Rpt/rGoods.frx"));
    EXPECT_EQ(paths.resolve(R"(rpt\New\Mine.frx)"), site.path("Rpt/New/Mine.frx"));
    EXPECT_EQ(paths.resolve(site.path("rpt/").replace('/', '\\')), site.path("Rpt"));
    EXPECT_EQ(paths.resolve(""), site.folder());
}

TEST(Paths, FindTakesTheProgramFolderFirstAndThenTheSearchPathInOrder) {
    const ScratchSite site;
    for (const char* name : {"a.prg", "prg/a.prg", "prg/B.PRG", "lib/b.prg", "lib/c.prg", "prg/c.prg/inside"})
        site.write(name, "");
    const Paths paths(site.folder(), {"missing", R"(PRG\)", site.path("lib")});

    EXPECT_EQ(paths.find("a.prg"), site.path("a.prg"));
    EXPECT_EQ(paths.find("b.prg"), site.path("prg/B.PRG"));
    EXPECT_EQ(paths.find("c.prg"), site.path("lib/c.prg"));
    EXPECT_EQ(paths.find("d.prg"), std::nullopt);
}

TEST(SystemGuard, ComparesAsTextUnlessSwitchedOff) {
    const ScratchSite site;
    const Paths paths(site.folder());
    FakeDesktop desktop;
    for (const char* accepted : {"Windows 6.01", "Windows 6.02 ", "Windows 10.00", "linux 6.1"}) {
        desktop.system = accepted;
        EXPECT_NO_THROW(checkOperatingSystem(desktop, paths)) << accepted;
    }
    desktop.system = "Windows 6.03";
    EXPECT_THROW(checkOperatingSystem(desktop, paths), Refusal);
    site.write("SYSINIT.PAS", "");
    EXPECT_NO_THROW(checkOperatingSystem(desktop, paths));
}

TEST(Files, ErasetempTakesTheCompanionsAndNothingElse) {
    const ScratchSite site;
    for (const char* name : {"_T1.dbf", "_T1.cdx", "_T12.dbf", "_T1"})
        site.write(name, "");
    erasetemp(site.path("_T1"));
    erasetemp(site.path("*"));
    EXPECT_THAT(QDir(site.folder()).entryList(QDir::Files), testing::ElementsAre("_T1", "_T12.dbf"));
}

TEST(Shortcuts, NoTextAddsAKeyOrLeavesTheFolder) {
    const ScratchSite site;
    writeShortcut({"生產", "/opt/a $b%f", "/opt/a.ico,0", "/opt\nExec=other", "說明"}, site.path("Desktop"));
    EXPECT_THAT(QString(site.read("Desktop/生產.desktop")).split('\n'),
                testing::IsSupersetOf(
                    QStringList{R"(Exec="/opt/a \\$b%%f")", R"(Path=/opt\nExec=other)", "Icon=/opt/a.ico"}));
    EXPECT_THROW(writeShortcut({.name = "../elsewhere"}, site.path("Desktop")), Error);
}

TEST(SystemDesktop, AMailDraftReachesTheMailProgramAsInertArguments) {
    const ScratchSite site;
    site.write("a b;$(c).pdf", "");
    site.write("bin/xdg-email", "#!/bin/sh\nprintf '%s\\n' \"$@\" >\"$0.new\" && mv \"$0.new\" \"$0.got\"\n");
    QFile::setPermissions(site.path("bin/xdg-email"), QFile::ReadOwner | QFile::ExeOwner);
    const QByteArray searched = qgetenv("PATH");
    const auto restore = qScopeGuard([&] { qputenv("PATH", searched); });
    qputenv("PATH", site.path("bin").toUtf8() + ':' + searched);

    {
#ifdef __SANITIZE_ADDRESS__
        // The mail program's process is deleted when it has ended, which may be after the test.
        const __lsan::ScopedDisabler leftToEnd;
#endif
        ASSERT_TRUE(SystemDesktop().compose({"--x@y.tw?bcc=z", "單&", "`a`\n", site.path("a b;$(c).pdf")}));
    }

    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(site.path("bin/xdg-email.got")); }, 30'000));
    EXPECT_EQ(QString(site.read("bin/xdg-email.got")),
              "--utf8\n--attach\n" + site.path("a b;$(c).pdf") +
                  "\nmailto:--x@y.tw%3Fbcc%3Dz?subject=%E5%96%AE%26&body=%60a%60%0A\n");
}

TEST(SystemDesktop, KeyboardsAndFaxesGoToTheDesktopsOwnPrograms) {
    const ScratchSite site;
    const QByteArray searched = qgetenv("PATH");
    const auto restore = qScopeGuard([&] { qputenv("PATH", searched); });
    qputenv("PATH", site.path("bin").toUtf8() + ":/usr/bin:/bin");
    SystemDesktop desktop;
    EXPECT_FALSE(desktop.switchKeyboard(Keyboard::Phonetic)) << "no input-method framework";
    EXPECT_FALSE(desktop.hasFaxClient());

    const auto install = [&](const QString& name, const QString& said) {
        site.write("bin/" + name,
                   ("#!/bin/sh\nprintf '%s\\n' \"$@\" >>\"$0.got\"\necho '" + said + "'\n").toUtf8());
        QFile::setPermissions(site.path("bin/" + name), QFile::ReadOwner | QFile::ExeOwner);
    };
    install("ibus", "");
    install("sendfax", "request id is 17 (group id 17) for host fax1 (1 file)");
    EXPECT_TRUE(desktop.switchKeyboard(Keyboard::Phonetic));
    EXPECT_TRUE(desktop.switchKeyboard(Keyboard::English));
    EXPECT_EQ(QString(site.read("bin/ibus.got")), "engine\nchewing\nengine\nxkb:us::eng\n");
    ASSERT_TRUE(desktop.hasFaxClient());
    EXPECT_EQ(desktop.sendFax({"fax1", "/tmp/a b.pdf", "王先生", "02-1234567", "", ""}), 17);
    EXPECT_EQ(QString(site.read("bin/sendfax.got")), "-n\n-h\nfax1\n-d\n王先生@02-1234567\n/tmp/a b.pdf\n");
}

TEST(SystemDesktop, AnOpenerThatEndsInFailureIsToldOfWithWhatItWasGiven) {
    const ScratchSite site;
    site.write("list.xlsx", "");
    // The freedesktop's opener, as it ends when no program takes the file or the address.
    site.write("bin/xdg-open", "#!/bin/sh\necho \"no method available for opening '$1'\" >&2\nexit 3\n");
    QFile::setPermissions(site.path("bin/xdg-open"), QFile::ReadOwner | QFile::ExeOwner);
    const QByteArray searched = qgetenv("PATH");
    const auto restore = qScopeGuard([&] { qputenv("PATH", searched); });
    qputenv("PATH", site.path("bin").toUtf8() + ':' + searched);

    SystemDesktop desktop;
    QStringList failed;
    desktop.failedLater = [&](const QString& target) { failed << target; };
    ASSERT_TRUE(desktop.open(site.path("list.xlsx")));
    ASSERT_TRUE(desktop.compose({.address = "clerk@example.tw", .subject = "月報"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return failed.size() == 2; }, 30'000));
    EXPECT_THAT(failed, testing::UnorderedElementsAre(site.path("list.xlsx"), "mailto:clerk@example.tw"));
}

TEST(SystemDesktop, FindsACalculatorOnAWorkstationSetUpFromThePackages) {
    EXPECT_FALSE(calculator().isEmpty());
}

} // namespace
} // namespace pdvex::test
