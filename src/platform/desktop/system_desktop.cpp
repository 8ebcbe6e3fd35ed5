#include "platform/desktop/system_desktop.h"

#include "platform/desktop/shortcut_file.h"

#include <QDesktopServices>
#include <QDir>
#include <QOperatingSystemVersion>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUrl>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <pwd.h>
#include <unistd.h>
#endif

namespace pdvex {
namespace {

/// Every part is percent-encoded, so none can add a header or pass for an option.
QString mailtoUrl(const MailDraft& draft) {
    QByteArrayList headers;
    if (!draft.subject.isEmpty())
        headers << "subject=" + QUrl::toPercentEncoding(draft.subject);
    if (!draft.text.isEmpty())
        headers << "body=" + QUrl::toPercentEncoding(draft.text);
    return "mailto:" + QUrl::toPercentEncoding(draft.address, "@,") + (headers.isEmpty() ? "" : "?") +
           headers.join('&');
}

/// Starts the first of these programs that is installed.
bool startAny(Desktop& desktop, const QStringList& programs, const QStringList& arguments = {}) {
    return std::ranges::any_of(programs, [&](const QString& name) {
        const QString program = QStandardPaths::findExecutable(name);
        return !program.isEmpty() && desktop.start(program, arguments, {});
    });
}

} // namespace

QDateTime SystemDesktop::now() const {
    return QDateTime::currentDateTime();
}

bool SystemDesktop::open(const QString& fileOrUrl) {
    const QFileInfo file(fileOrUrl);
    if (file.isAbsolute() || file.exists())
        return file.exists() && QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
    const QUrl url = QUrl::fromUserInput(fileOrUrl);
    return url.isValid() && QDesktopServices::openUrl(url);
}

bool SystemDesktop::start(const QString& program, const QStringList& arguments, const QString& folder) {
    return QProcess::startDetached(program, arguments, folder);
}

bool SystemDesktop::startCalculator() {
#ifdef Q_OS_WIN
    return startAny(*this, {"calc"});
#else
    return startAny(*this,
                    {"gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-gtk", "xcalc"});
#endif
}

bool SystemDesktop::compose(const MailDraft& draft) {
    // A mailto address cannot carry a file.
    if (draft.attachment.isEmpty())
        return QDesktopServices::openUrl(QUrl(mailtoUrl(draft)));
    const QFileInfo file(draft.attachment);
    return file.isFile() &&
           startAny(*this, {"xdg-email"}, {"--utf8", "--attach", file.absoluteFilePath(), mailtoUrl(draft)});
}

void SystemDesktop::playSound(const QString& path) {
    const QFileInfo file(path);
#ifdef Q_OS_WIN
    sndPlaySoundW(QDir::toNativeSeparators(file.absoluteFilePath()).toStdWString().c_str(), SND_ASYNC);
#else
    if (file.isFile())
        startAny(*this, {"pw-play", "paplay", "aplay"}, {file.absoluteFilePath()});
    else
        startAny(*this, {"canberra-gtk-play"}, {"--id=bell"});
#endif
}

void SystemDesktop::makeShortcut(const Shortcut& shortcut) {
    writeShortcut(shortcut, QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
}

QString SystemDesktop::hostName() const {
    return QSysInfo::machineHostName();
}

QString SystemDesktop::osUser() const {
#ifdef Q_OS_WIN
    return qEnvironmentVariable("USERNAME");
#else
    const passwd* account = getpwuid(geteuid());
    return account ? QString::fromLocal8Bit(account->pw_name) : QString::number(geteuid());
#endif
}

QString SystemDesktop::operatingSystem() const {
    const auto system = QOperatingSystemVersion::current();
    if (system.type() == QOperatingSystemVersion::Windows)
        return QString::asprintf("Windows %d.%02d", system.majorVersion(), system.minorVersion());
    return QSysInfo::kernelType() + ' ' + QSysInfo::kernelVersion();
}

bool SystemDesktop::isServerEdition() const {
    return QSysInfo::productType() == u"windows" && QSysInfo::prettyProductName().contains(u"Server");
}

bool SystemDesktop::is64BitSystem() const {
    // The architecture of the system, also for a 32-bit program on a 64-bit Windows.
    return QSysInfo::currentCpuArchitecture().contains(u"64");
}

namespace {

/// Runs a short command of the desktop and gives what it printed, or nothing when it failed.
std::optional<QString> runBriefly(const QString& program, const QStringList& arguments) {
    const QString found = QStandardPaths::findExecutable(program);
    if (found.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(found, arguments);
    if (!process.waitForFinished(10'000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        process.kill();
        return std::nullopt;
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput() + process.readAllStandardError());
}

} // namespace

bool SystemDesktop::switchKeyboard(Keyboard keyboard) {
    const bool phonetic = keyboard == Keyboard::Phonetic;
#ifdef Q_OS_WIN
    // The Chinese (Taiwan) layout carries the phonetic input method.
    const HKL layout = LoadKeyboardLayoutW(phonetic ? L"00000404" : L"00000409", KLF_ACTIVATE);
    return layout && ActivateKeyboardLayout(layout, 0);
#else
    // Whichever framework answers is the one that runs.
    return runBriefly("fcitx5-remote", {"-s", phonetic ? "chewing" : "keyboard-us"}) ||
           runBriefly("ibus", {"engine", phonetic ? "chewing" : "xkb:us::eng"});
#endif
}

bool SystemDesktop::hasFaxClient() const {
    return !QStandardPaths::findExecutable("sendfax").isEmpty();
}

std::optional<int> SystemDesktop::sendFax(const Fax& fax) {
    QStringList arguments{"-n", "-h", fax.server, "-d", fax.recipient + '@' + fax.number};
    if (!fax.sender.isEmpty())
        arguments << "-f" << fax.sender;
    const std::optional<QString> said = runBriefly("sendfax", arguments << fax.document);
    static const QRegularExpression request("request id is (\\d+)");
    const QRegularExpressionMatch job = said ? request.match(*said) : QRegularExpressionMatch();
    return job.hasMatch() ? std::optional(job.captured(1).toInt()) : std::nullopt;
}

} // namespace pdvex
