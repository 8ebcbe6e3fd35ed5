/*
 * Names the operating system, switches the keyboard and steers a fax through the Desktop
 * interface. A FaxSession goes through connect(), setDocument() and send() in that order, each
 * relying on what the one before it stored.
 */
#include "core/desktop_services.h"

#include "core/language.h"

#include <QFileInfo>

namespace pdvex {
namespace {

QString windowsName(const QString& version, bool workstation) {
    // The first match wins, so the order matters: "5.02" and "5.01" also contain "5.0", and "3.9"
    // also contains "3.". A workstation row precedes the server row of the same version: a server
    // with 6.01 skips WIN7 and becomes WIN2008R2.
    const std::tuple<const char*, bool, const char*> names[] = {
        {"6.02", true, "WIN8"},   {"6.01", true, "WIN7"},     {"6.01", false, "WIN2008R2"},
        {"6.00", true, "VISTA"},  {"6.00", false, "WIN2008"}, {"5.02", false, "WIN2003"},
        {"5.01", false, "WINXP"}, {"5.0", false, "WIN2000"},  {"NT", false, "WINNT"},
        {"4.0", false, "WIN95"},  {"3.9", false, "WIN95"},    {"4.1", false, "WIN98"},
        {"4.9", false, "WINME"},  {"3.", false, "WIN31"},
    };
    for (const auto& [part, onlyWorkstation, name] : names) {
        if (version.contains(QLatin1String(part)) && (workstation || !onlyWorkstation))
            return name;
    }
    return "(Unknown)";
}

QString firstWord(const QString& text) {
    return text.trimmed().section(u' ', 0, 0);
}

} // namespace

QString getOS(const Desktop& desktop) {
    const QString system = desktop.operatingSystem();
    const QString name =
        system.startsWith(u"Windows") ? windowsName(system, !desktop.isServerEdition()) : "(Unknown)";
    return name + (desktop.is64BitSystem() ? " (64-bit)" : " (32-bit)");
}

QString loadKeyboards(Desktop& desktop) {
    if (desktop.switchKeyboard(Keyboard::English) && desktop.switchKeyboard(Keyboard::Phonetic))
        return {};
    return bilingual("W此桌面沒有可切換注音輸入法的輸入法架構,鍵盤未切換",
                     "WThis desktop has no input-method framework to switch to the phonetic input; the "
                     "keyboard stays as it is");
}

void FaxSession::connect(const QString& server) {
    if (!desktop_.hasFaxClient()) {
        showBox_(
            bilingual("W此電腦沒有安裝傳真程式,無法傳真", "WNo fax program is installed on this computer"));
        result = -1;
        return;
    }
    // Only the first word counts as the name, so "FAX01 hall" gives FAX01.
    server_ = firstWord(server.trimmed().isEmpty() ? desktop_.hostName() : server);
    result = server_.isEmpty() ? -1 : 1;
}

void FaxSession::setDocument(const QString& path) {
    if (path.trimmed().isEmpty()) {
        showBox_("W未設定傳真文件檔!");
        result = -2;
        return;
    }
    // Fails as well when connect() has not stored a server. A path that is no file clears the
    // earlier document, so send() cannot fax the old one.
    const bool ready = !server_.isEmpty() && QFileInfo(path).isFile();
    document_ = ready ? path : QString();
    result = ready ? 2 : -2;
}

void FaxSession::send(const QString& recipient, const QString& number, const QString& sender,
                      const QString& senderNumber) {
    // Without a document the client is not called; the result is then -3 and the job number 0.
    const std::optional<int> job =
        document_.isEmpty() ? std::nullopt
                            : desktop_.sendFax({server_, document_, recipient, number, sender, senderNumber});
    jobNumber = job.value_or(0);
    result = job ? 3 : -3;
}

// The last result and job number stay readable, but setDocument() fails until the next connect().
void FaxSession::disconnect() {
    server_.clear();
    document_.clear();
}

} // namespace pdvex
