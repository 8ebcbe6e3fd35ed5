#pragma once

#include "platform/desktop/desktop.h"

#include <functional>

namespace pdvex {

/// `getOS`: the name of the Windows version followed by " (64-bit)" or " (32-bit)", as the system is
/// built; any other system is named "(Unknown)", still followed by its bitness.
QString getOS(const Desktop& desktop);

/// `decl_activekb`: loads the English and then the phonetic keyboard, which stays in use. The text that
/// says why it could not, or an empty one.
QString loadKeyboards(Desktop& desktop);

/// The fax procedures, which keep the state of one caller between calls. Each leaves its outcome in
/// `result` (the caller's `npassokmark`): its step number, negative when it failed.
class FaxSession {
public:
    using ShowBox = std::function<void(const QString& text)>;

    FaxSession(Desktop& desktop, ShowBox showBox) : desktop_(desktop), showBox_(std::move(showBox)) {}

    /// `MSFaxon`: an empty name is this workstation. Without a fax client it says so, and fails.
    void connect(const QString& server);
    /// `MSFaxSetdoc`, with the full path of the file.
    void setDocument(const QString& path);
    /// `MSFaxsend`. `jobNumber` is then the client's number of the job.
    void send(const QString& recipient, const QString& number, const QString& sender,
              const QString& senderNumber);
    /// `MSFaxoff`.
    void disconnect();

    int result = 0;
    int jobNumber = 0;

private:
    Desktop& desktop_;
    ShowBox showBox_;
    QString server_;
    QString document_;
};

} // namespace pdvex
