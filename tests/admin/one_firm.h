#pragma once

#include "core/session.h"
#include "core/shared_files.h"
#include "framework/workbench.h"
#include "output/designer/canvas.h"
#include "output/designer/layout_designer.h"
#include "platform/report/layout_file.h"
#include "production/rules/orders.h"
#include "shell/main_window.h"
#include "support/story.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <QUuid>

#include <fcntl.h>
#include <sys/stat.h>

#include <optional>

namespace pdvex::test {

/// A workstation's own way to the firm's server: a folder of its own that holds the server's socket, which a
/// story pulls out, as a cable is, and plugs in again. Its connections carry its name, so that pulling it
/// ends them and no other.
class Line {
public:
    Line() {
        if (engine == Engine::Postgres)
            plugIn();
    }

    /// The connection string of data/server.conf that reaches the server through this line.
    QByteArray serverConf(const QString& server) const {
        QString conf = server;
        conf.replace(QRegularExpression(R"(host=\S+)"), "host=" + folder_.path());
        return (conf + " application_name=" + name_ + '\n').toUtf8();
    }
    /// Ends the connections over it, and new ones fail until it is plugged in again.
    void pullOut() const {
        QFile::remove(socket());
        administer("SELECT pg_terminate_backend(pid, 5000) FROM pg_stat_activity WHERE application_name = '" +
                   name_ + "'");
    }
    void plugIn() const {
        const QString server = scratchServer().section("host=", 1).section(' ', 0, 0);
        QFile::link(server + "/.s.PGSQL.5432", socket());
    }

private:
    QString socket() const { return folder_.filePath(".s.PGSQL.5432"); }

    QTemporaryDir folder_;
    QString name_ = "line" + QUuid::createUuid().toString(QUuid::Id128).left(12);
};

/// File times lag the clock by up to a tick, and each exchange moves a workstation's times onto the server's
/// clock as near as it can read it: this makes what follows later than what went before.
inline void later() {
    QThread::msleep(50);
}

/// A workstation's clock, in milliseconds since 1970 (UTC): the machine's, so many minutes ahead.
inline SharedFiles::LocalClock clockAhead(int minutes) {
    return [minutes] { return QDateTime::currentMSecsSinceEpoch() + qint64(minutes) * 60'000; };
}

/// Gives the file, or the folder, the time of that clock now, as a write at that workstation does.
inline void stampBy(const SharedFiles::LocalClock& clock, const QString& path) {
    const qint64 now = clock ? clock() : QDateTime::currentMSecsSinceEpoch();
    const timespec time{.tv_sec = now / 1000, .tv_nsec = (now % 1000) * 1'000'000};
    const timespec times[] = {time, time};
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0) << path.toStdString();
}

/// One firm of two workstations, this program and a second one, each with a connection of its own: on the
/// database server each with a program folder of its own, set up as docs/administration.md tells, and a line
/// of its own to the server; in files the one folder of the firm. Only the stories that hold for a firm in
/// files too run there.
class OneFirm : public Story {
protected:
    void SetUp() override {
        if (engine != Engine::Postgres && !inFilesToo)
            GTEST_SKIP() << "a firm in files has one program folder for all its workstations";
        if (engine == Engine::Postgres)
            site.write("data/server.conf", line.serverConf(site.server()));
        Story::SetUp();
        if (engine == Engine::Postgres)
            second_.write("data/server.conf", secondLine.serverConf(site.server()));
        restartSecond();
    }
    void TearDown() override {
        perform([this] { secondWindow_.reset(); });
    }

    Session& second() { return *second_session_; }
    /// With the workstation's clock, which stays for its later starts.
    void restartSecond(SharedFiles::LocalClock clock = {}) {
        if (clock)
            secondClock = std::move(clock);
        perform([this] { secondWindow_.reset(); });
        second_session_.reset();
        second_session_.emplace(second_.folder(), desktop, secondClock);
    }
    Settings secondOnFile() const { return Settings::load(second_.path("sysinit.ovl")); }
    /// The second's main window, with its menus, over its session: put up at first use.
    MainWindow& secondWindow() {
        if (!secondWindow_) {
            perform([this] {
                secondWindow_.emplace(second(), screens);
                secondWindow_->show();
                secondWindow_->showMenus();
            });
        }
        return *secondWindow_;
    }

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

    /// Set by a story's fixture that holds for a firm in files too, before its SetUp.
    bool inFilesToo = false;
    const Line line, secondLine; ///< this workstation's and the second's, on the server
    SharedFiles::LocalClock secondClock;

private:
    const ScratchSite own_{Engine::Sqlite};

protected:
    /// The second's program folder, which its server.conf joins to the firm; in files the firm's one.
    const ScratchSite& second_ = engine == Engine::Postgres ? own_ : site;
    std::optional<Session> second_session_;

private:
    std::optional<MainWindow> secondWindow_;
};

} // namespace pdvex::test
