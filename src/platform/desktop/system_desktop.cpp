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

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
constexpr bool kHandsOnItself = true;
#else
constexpr bool kHandsOnItself = false;
#endif

} // namespace

QString calculator() {
#ifdef Q_OS_WIN
    const QStringList programs{"calc"};
#else
    // The desktop's own first; the program's packages bring galculator.
    const QStringList programs{"gnome-calculator", "kcalc",         "mate-calc",
                               "galculator",       "qalculate-gtk", "xcalc"};
#endif
    for (const QString& name : programs) {
        if (QString program = QStandardPaths::findExecutable(name); !program.isEmpty())
            return program;
    }
    return {};
}

QDateTime SystemDesktop::now() const {
    return QDateTime::currentDateTime();
}

bool SystemDesktop::open(const QString& fileOrUrl) {
    const QFileInfo file(fileOrUrl);
    if (file.isAbsolute() || file.exists())
        return file.exists() &&
               openAddress(QUrl::fromLocalFile(file.absoluteFilePath()), file.absoluteFilePath());
    const QUrl url = QUrl::fromUserInput(fileOrUrl);
    return url.isValid() && openAddress(url, fileOrUrl);
}

/// Qt's own way hands the address to the opener of the freedesktop and forgets it, so that a failure shows
/// only on the terminal. Where that opener is, it is started and watched here instead.
bool SystemDesktop::openAddress(const QUrl& url, const QString& target) {
    if (kHandsOnItself && !QStandardPaths::findExecutable("xdg-open").isEmpty())
        return handOn("xdg-open", {url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)},
                      target);
    return QDesktopServices::openUrl(url);
}

bool SystemDesktop::handOn(const QString& opener, const QStringList& arguments, const QString& target) {
    const QString program = QStandardPaths::findExecutable(opener);
    if (program.isEmpty())
        return false;
    // Never deleted while it runs, since that would end it: it is left to run on when this program ends.
    auto* process = new QProcess;
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process,
                     [this, process, target](int code, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if ((code != 0 || status != QProcess::NormalExit) && failedLater)
                             failedLater(target);
                     });
    process->start(program, arguments);
    if (process->waitForStarted())
        return true;
    delete process;
    return false;
}

bool SystemDesktop::start(const QString& program, const QStringList& arguments, const QString& folder) {
    return QProcess::startDetached(program, arguments, folder);
}

bool SystemDesktop::startCalculator() {
    const QString program = calculator();
    return !program.isEmpty() && start(program, {}, {});
}

bool SystemDesktop::compose(const MailDraft& draft) {
    // A mailto address cannot carry a file.
    const QString address = "mailto:" + draft.address;
    if (draft.attachment.isEmpty())
        return openAddress(QUrl(mailtoUrl(draft)), address);
    const QFileInfo file(draft.attachment);
    return file.isFile() &&
           handOn("xdg-email", {"--utf8", "--attach", file.absoluteFilePath(), mailtoUrl(draft)}, address);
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
