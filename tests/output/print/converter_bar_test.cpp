#include "schema/resources.h"
#include "support/story.h"

#include <QApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QToolBar>

namespace pdvex::test {
namespace {

using db::workline;

/// Set in the process that runs on the window manager's display.
constexpr char kOnWindowManager[] = "PDVEX_ON_WINDOW_MANAGER";

/// An X server of its own, with openbox managing its windows. `missing` names a program that is not
/// installed, `failure` what did not start.
class WindowManager {
public:
    WindowManager() {
        for (const char* program : {"Xvfb", "openbox", "xprop", "import"}) {
            if (QStandardPaths::findExecutable(program).isEmpty()) {
                missing = program;
                return;
            }
        }
        // Xvfb chooses a free display itself and names it on its standard output.
        server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp"});
        while (server_.waitForReadyRead(10'000) && !server_.canReadLine()) {
        }
        const QString number = QString::fromLatin1(server_.readLine()).trimmed();
        if (number.isEmpty()) {
            failure = "Xvfb: " + server_.readAllStandardError();
            return;
        }
        environment_.insert("DISPLAY", ':' + number);
        manager_.setProcessEnvironment(environment_);
        manager_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        manager_.start("openbox", {"--sm-disable"});
        for (int tries = 0; !isManaging(); ++tries) {
            if (tries == 100) {
                failure = "openbox does not manage the display";
                return;
            }
            QThread::msleep(50);
        }
    }
    ~WindowManager() {
        for (QProcess* process : {&manager_, &server_}) {
            process->terminate();
            process->waitForFinished();
        }
    }

    /// The environment of a program on this display.
    QProcessEnvironment environment() const { return environment_; }

    QString missing, failure;

private:
    bool isManaging() const {
        QProcess xprop;
        xprop.setProcessEnvironment(environment_);
        xprop.start("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"});
        xprop.waitForFinished();
        return xprop.readAllStandardOutput().contains('#');
    }

    QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
    QProcess server_, manager_;
};

class ConverterBar : public Story {
protected:
    static bool onWindowManager() { return qEnvironmentVariableIsSet(kOnWindowManager); }
    void SetUp() override {
        if (onWindowManager())
            Story::SetUp();
    }

    /// The client windows from the bottom up, as the window manager stacks them.
    static QList<WId> stacking() {
        QProcess xprop;
        xprop.start("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"});
        xprop.waitForFinished();
        QList<WId> windows;
        const QString listed = QString::fromLatin1(xprop.readAllStandardOutput()).section('#', 1);
        for (const QString& id : listed.split(',', Qt::SkipEmptyParts))
            windows << id.trimmed().toULongLong(nullptr, 16);
        return windows;
    }
    /// Whether the floating bar lies above its viewer, once the window manager has done what it does.
    bool barIsAboveViewer() {
        const WId viewer = front().winId(), bar = find("tbrpreviewer").window()->winId();
        for (int tries = 0; tries < 40; ++tries) {
            perform([] {});
            const QList<WId> windows = stacking();
            if (windows.contains(viewer) && windows.indexOf(bar) > windows.indexOf(viewer))
                return true;
            QThread::msleep(50);
        }
        return false;
    }
    /// The whole screen as the X server shows it, in the folder of the screenshots.
    static void screenshotOfScreen(const QString& name) {
        if (const QString folder = qEnvironmentVariable("PDVEX_SCREENSHOTS"); !folder.isEmpty()) {
            QDir().mkpath(folder);
            QProcess::execute("import", {"-window", "root", QDir(folder).filePath(name + ".png")});
        }
    }
};

TEST_F(ConverterBar, StaysAboveItsViewerUnderAWindowManager) {
    if (!onWindowManager()) {
        // The tests' own platform has no window manager: the story runs again in a process on a real one.
        const WindowManager manager;
        if (!manager.missing.isEmpty())
            GTEST_SKIP() << manager.missing.toStdString() << " is not installed";
        ASSERT_EQ(manager.failure, QString());
        QProcess story;
        QProcessEnvironment environment = manager.environment();
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert(kOnWindowManager, "1");
        story.setProcessEnvironment(environment);
        story.setProcessChannelMode(QProcess::MergedChannels);
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        story.start(QCoreApplication::applicationFilePath(),
                    {QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name()),
                     engine == Engine::Postgres ? "--engine=postgres" : "--engine=sqlite"});
        const bool ended = story.waitForFinished(120'000);
        EXPECT_TRUE(ended && story.exitStatus() == QProcess::NormalExit && story.exitCode() == 0)
            << story.readAll().toStdString();
        return;
    }
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    given({{workline.line_no, "A"}, {workline.linename, "組立線"}});
    menu("生產線別建立系統");
    click("列印");
    click("報表轉檔");
    ASSERT_EQ(front().objectName(), "kvpreview");
    EXPECT_TRUE(front().isMaximized());
    EXPECT_TRUE(barIsAboveViewer()) << "as it opens";

    click("PDF");
    type("\n");
    EXPECT_TRUE(site.read("output.PDF").startsWith("%PDF"));
    EXPECT_TRUE(barIsAboveViewer()) << "after a conversion";
    screenshotOfScreen("converter bar over its viewer under openbox");

    // The window manager raises the pages, as a click on them does, and takes the bar along.
    perform([this] { front().raise(); });
    EXPECT_TRUE(barIsAboveViewer()) << "when the pages are raised";

    click("JPG");
    type("\n");
    answer("轉檔完成,共轉    1張,主檔名為:output1.JPG....");
    EXPECT_TRUE(barIsAboveViewer()) << "after a message box";
    click("quit");
}

} // namespace
} // namespace pdvex::test
