#include "platform/desktop/system_desktop.h"
#include "platform/values/error.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gmock/gmock.h>

namespace pdvex {
namespace {

using testing::HasSubstr;

/// A session bus of its own with the desktop's keyring on it, unlocked, kept in a scratch home. This
/// process talks to that bus from then on; both end with the object.
class Keyring {
public:
    Keyring() {
        environment_.insert("HOME", home_.path());
        environment_.insert("XDG_DATA_HOME", home_.filePath("data"));
        environment_.insert("XDG_RUNTIME_DIR", home_.path());
        bus_.setProcessEnvironment(environment_);
        bus_.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        if (!bus_.waitForReadyRead(10'000))
            throw Error("dbus-daemon did not start: " + bus_.readAllStandardError());
        const QString address = QString::fromUtf8(bus_.readLine()).trimmed();
        environment_.insert("DBUS_SESSION_BUS_ADDRESS", address);
        qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());

        daemon_.setProcessEnvironment(environment_);
        daemon_.start("gnome-keyring-daemon", {"--foreground", "--unlock", "--components=secrets"});
        daemon_.waitForStarted();
        daemon_.write("login password");
        daemon_.waitForBytesWritten();
        daemon_.closeWriteChannel();
        for (const QDeadlineTimer deadline(10'000); !serviceIsUp(); QThread::msleep(50))
            if (deadline.hasExpired())
                throw Error("the keyring did not start: " + daemon_.readAllStandardError());
    }
    ~Keyring() {
        for (QProcess* process : {&daemon_, &bus_}) {
            process->kill();
            process->waitForFinished();
        }
    }

    /// As a user does with the desktop's own tool.
    void keep(const PasswordKey& key, const QString& password) {
        QProcess tool;
        tool.setProcessEnvironment(environment_);
        tool.start("secret-tool", {"store", "--label=mail", "service", key.service, "host", key.host,
                                   "account", key.account});
        tool.write(password.toUtf8());
        tool.closeWriteChannel();
        tool.waitForFinished();
        EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    }

private:
    bool serviceIsUp() {
        QProcess ask;
        ask.setProcessEnvironment(environment_);
        ask.start("dbus-send",
                  {"--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                   "org.freedesktop.DBus.NameHasOwner", "string:org.freedesktop.secrets"});
        ask.waitForFinished();
        return ask.readAllStandardOutput().contains("boolean true");
    }

    QTemporaryDir home_;
    QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
    QProcess bus_, daemon_;
};

TEST(Keyring, SaysWhenTheDesktopHasNoSecretService) {
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    try {
        SystemDesktop().keptPassword({"pdvex-mail", "smtp.example.com", "office"});
        FAIL() << "a password was found without a secret service";
    } catch (const Error& error) {
        EXPECT_THAT(error.message().toStdString(), HasSubstr("無法使用桌面的密碼庫: "));
    }
}

TEST(Keyring, FindsThePasswordsThatTheDesktopsOwnToolKept) {
    Keyring keyring;
    const PasswordKey office{"pdvex-mail", "smtp.example.com", "office@example.com"};
    keyring.keep(office, "s3cret 密碼");
    keyring.keep({"pdvex-mail", "smtp.example.com", "boss@example.com"}, "other");

    SystemDesktop desktop;
    EXPECT_EQ(desktop.keptPassword(office), "s3cret 密碼");
    EXPECT_EQ(desktop.keptPassword({"pdvex-mail", "smtp.example.com", "clerk@example.com"}), std::nullopt);
    EXPECT_EQ(desktop.keptPassword({"pdvex-mail", "mail.example.com", "office@example.com"}), std::nullopt);
    EXPECT_EQ(desktop.keptPassword({"other", "smtp.example.com", "office@example.com"}), std::nullopt);
}

} // namespace
} // namespace pdvex
