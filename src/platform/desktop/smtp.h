#pragma once

#include "platform/values/error.h"

#include <QStringList>

#include <functional>

namespace pdvex {

/// A mail server reached over TLS from the first byte, with a login. Its certificate is always checked.
struct SmtpServer {
    QString host;
    int port = 465;
    QString account;
    QString password;
    /// A file of the certificate authorities to trust in place of the system's; empty: the system's.
    QString certificates;
};

/// One message. An address may carry a name, as in `王小明 <wang@example.com>`.
struct MailMessage {
    QString from;
    QStringList to;
    /// Those who get the message without being named in it.
    QStringList bcc;
    QString subject;
    QString body;
    bool html = false;
    /// Full paths of files, attached under their own names.
    QStringList attachments;
};

/// Why a message was not sent. `code` is the mail library's own, or 0 when the message was refused before
/// any server was asked.
class MailError : public Error {
public:
    /// Where the work stopped.
    enum class Stage { Configuration = 1, Message, Attachments, Sending };

    MailError(Stage stage, int code, const QString& message) : Error(message), stage_(stage), code_(code) {}
    Stage stage() const { return stage_; }
    int code() const { return code_; }

private:
    Stage stage_;
    int code_;
};

/// Throws MailError when the text is no name or address of a host, which could change what is asked of it.
void checkHostName(const QString& host);

/// Sends the message, or throws MailError with a message fit for the user. A text that would go into a
/// header with a line break is refused, so that it cannot add headers or recipients of its own.
/// `whileWaiting` is called every little while until the server has answered.
void sendMail(const SmtpServer& server, const MailMessage& message,
              const std::function<void()>& whileWaiting = {});

} // namespace pdvex
