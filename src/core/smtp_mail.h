#pragma once

#include <QStringList>

#include <functional>
#include <optional>

namespace pdvex {

class Paths;
class Session;

/// `M_Carray`: the text cut at each separator into `count` parts, the last ones empty when it has fewer.
/// The separator is trimmed, and an empty one is a blank; the parts are not trimmed.
QStringList M_Carray(const QString& text, const QString& separator, int count);

/// How the site's mail goes out, from `data/mail.conf`: lines of `name = value`, and `#` before a remark.
///
///     host = smtp.example.com
///     port = 465                         # the default
///     account = office@example.com
///     certificates = /etc/ssl/our-ca.pem # to trust this authority in place of the system's
///
/// The password is never in the file: it is kept in each workstation's keyring.
struct MailConfiguration {
    QString host;
    int port = 465;
    QString account; ///< may be left out when every program gives its own
    QString certificates;

    /// Throws an Error that names the file and the fault when it is missing or wrong.
    static MailConfiguration of(const Paths& paths);
};

/// What the keyring knows the passwords of the site's mail by: service "pdvex-mail", the host and the
/// account.
inline constexpr char kMailPasswordService[] = "pdvex-mail";

/// The arguments of `SendMailByGmail`.
struct MailRequest {
    QString from;
    QString to;
    QString subject;
    QString body;
    /// Names parted by ';'.
    QString files;
    /// When not given, the site's own account; a password not given comes from the keyring.
    std::optional<QString> account, password;
};

/// What `SendMailByGmail` tells the user.
struct MailOutcome {
    bool sent = false;
    QString title;
    QString text;
};

/// Sends the message as `SendMailByGmail` does, also as a blind copy to the sender, and says how it went.
/// Files that don't exist are left out. `whileWaiting` is called every little while until the server answers.
MailOutcome SendMailByGmail(const Session& session, const MailRequest& request,
                            const std::function<void()>& whileWaiting = {});

} // namespace pdvex
