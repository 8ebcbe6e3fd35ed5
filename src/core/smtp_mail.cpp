/*
 * Sends one mail through the SMTP server that the configuration file names, and reports the
 * outcome as texts for the user. SendMailByGmail first gathers the server data and password, then
 * the attachments, and then hands both to sendMail. It remembers the stage it has reached, so that
 * an error without a stage of its own can still be placed. Errors from these steps become a
 * MailOutcome instead of reaching the caller, who has to look at its sent flag.
 */
#include "core/smtp_mail.h"

#include "core/session.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/files.h"
#include "platform/desktop/paths.h"
#include "platform/desktop/smtp.h"
#include "platform/values/error.h"

#include <QDir>
#include <QFileInfo>

namespace pdvex {
namespace {

constexpr int kMostAttachments = 99;
constexpr char kMailConfiguration[] = "data/mail.conf";
using Stage = MailError::Stage;

/// The file of that name. A blank at either end is part of the name, as the user wrote it.
QString fileNamed(const Paths& paths, const QString& name) {
    // Names without outer blanks take the usual way. Others are joined to the program folder
    // directly, with backslashes turned into slashes, so "a\b.pdf " keeps its last blank.
    if (name == name.trimmed())
        return paths.resolve(name);
    return QDir(paths.programFolder()).absoluteFilePath(QString(name).replace('\\', '/'));
}

QStringList attachmentsIn(const Paths& paths, const QString& files) {
    if (files.isEmpty())
        return {};
    const QStringList names =
        files.contains(';') ? M_Carray(files, ";", kMostAttachments) : QStringList{files};
    QStringList found;
    for (const QString& name : names) {
        // M_Carray fills its list up to the full count with empty parts, so the first empty one
        // ends the names. In "a.pdf;;b.pdf" that is already the second part, and only a.pdf is
        // considered.
        if (name.isEmpty())
            break;
        // A name without a file behind it is left out and does not stop the mail.
        if (const QString path = fileNamed(paths, name); QFileInfo(path).isFile())
            found << path;
    }
    return found;
}

SmtpServer serverFor(const Session& session, const MailRequest& request) {
    const MailConfiguration configuration = MailConfiguration::of(session.paths());
    // An account in the request goes before the configured one, also when it is empty, which then
    // leads to the error below.
    SmtpServer server{.host = configuration.host,
                      .port = configuration.port,
                      .account = request.account.value_or(configuration.account),
                      .certificates = configuration.certificates};
    if (server.account.isEmpty())
        throw Error(QString("郵件設定檔 %1 須有帳號 account,除非程式自己給帳號")
                        .arg(session.paths().resolve(kMailConfiguration)));
    // A password given with the request is used as it is, and the desktop's password store is not
    // asked.
    if (request.password) {
        server.password = *request.password;
        return server;
    }
    // Passwords are kept per server and account, so a change of either in the configuration needs
    // a new entry.
    const std::optional<QString> kept =
        session.desktop().keptPassword({kMailPasswordService, server.host, server.account});
    if (!kept)
        throw Error(QString("桌面的密碼庫中沒有帳號 %1 在郵件伺服器 %2 的密碼,請先存入")
                        .arg(server.account, server.host));
    server.password = *kept;
    return server;
}

// The 10 is a field width, not a number base: code 550 appears with seven blanks before it. The
// message is filled in last, so that a "%1" inside it is not taken for a place to fill.
QString failureText(int code, Stage stage, const QString& message) {
    return QString("錯誤代號: %1\r錯誤行號: %2\r錯誤訊息: %3").arg(code, 10).arg(int(stage), 10).arg(message);
}

} // namespace

// Returns exactly count parts, filled up with empty ones. "a;b" with ";" and 4 gives "a", "b", "",
// "". The separator is trimmed, and one that is blank means a single space.
QStringList M_Carray(const QString& text, const QString& separator, int count) {
    const QString cut = separator.trimmed().isEmpty() ? QString(" ") : separator.trimmed();
    QStringList parts;
    qsizetype start = 0, searched = 0;
    for (int part = 0; part < count; ++part) {
        qsizetype end = text.indexOf(cut, searched);
        // No separator is left, so the part runs to the end of the text. start then moves beyond
        // the end, which makes every later part empty.
        if (end < 0)
            end = text.size();
        else
            searched = end + cut.size();
        parts << (start >= text.size() ? QString() : text.mid(start, end - start));
        start = end + cut.size();
    }
    return parts;
}

MailConfiguration MailConfiguration::of(const Paths& paths) {
    const QString path = paths.resolve(kMailConfiguration);
    if (!QFileInfo(path).isFile())
        throw Error(QString("找不到郵件設定檔 %1,其中須有郵件伺服器 host 與帳號 account").arg(path));
    MailConfiguration configuration;
    const QStringList lines = QString::fromUtf8(readFile(path)).split('\n');
    for (qsizetype number = 0; number < lines.size(); ++number) {
        // Everything from the first '#' is a comment, so a value cannot contain one. Without '#',
        // indexOf gives -1 and left(-1) returns the whole line. Trimming also removes the '\r' of
        // Windows line ends.
        const QString line = lines[number].left(lines[number].indexOf('#')).trimmed();
        if (line.isEmpty())
            continue;
        // Only the first '=' divides the line, so a value may contain more. A line without one
        // gets an empty name, which matches no setting and is reported with its line number.
        const qsizetype equals = line.indexOf('=');
        const QString name = equals < 0 ? QString() : line.left(equals).trimmed().toLower();
        const QString value = line.mid(equals + 1).trimmed();
        bool understood = true;
        if (name == u"host") {
            configuration.host = value;
        } else if (name == u"port") {
            configuration.port = value.toInt(&understood);
            understood = understood && configuration.port > 0 && configuration.port <= 65535;
        } else if (name == u"account") {
            configuration.account = value;
        } else if (name == u"certificates") {
            configuration.certificates = paths.resolve(value);
        } else {
            understood = false;
        }
        if (!understood)
            throw Error(QString("郵件設定檔 %1 第 %2 行不正確: %3").arg(path).arg(number + 1).arg(line));
    }
    // Only the host is required here. The account may still come from the request, so serverFor
    // checks it.
    if (configuration.host.isEmpty())
        throw Error(QString("郵件設定檔 %1 須有郵件伺服器 host").arg(path));
    checkHostName(configuration.host);
    return configuration;
}

MailOutcome SendMailByGmail(const Session& session, const MailRequest& request,
                            const std::function<void()>& whileWaiting) {
    Stage stage = Stage::Configuration;
    try {
        const SmtpServer server = serverFor(session, request);
        stage = Stage::Attachments;
        // The sender gets a blind copy. The body counts as HTML only if its first six characters
        // are "<html>", in capitals or not; with a blank before it or an attribute in the tag, it
        // goes out as plain text.
        const MailMessage message{
            .from = request.from,
            .to = {request.to},
            .bcc = {request.from},
            .subject = request.subject,
            .body = request.body,
            .html = request.body.left(6).toUpper() == u"<HTML>",
            .attachments = attachmentsIn(session.paths(), request.files),
        };
        sendMail(server, message, whileWaiting);
        return {.sent = true, .title = "傳送成功", .text = "郵件已傳送成功至\r" + request.to};
    } catch (const MailError& failure) {
        // A MailError brings its own code and stage. Other errors are shown with code 0 and the
        // stage reached here.
        return {.title = "傳送失敗", .text = failureText(failure.code(), failure.stage(), failure.message())};
    } catch (const Error& failure) {
        return {.title = "傳送失敗", .text = failureText(0, stage, failure.message())};
    }
}

} // namespace pdvex
