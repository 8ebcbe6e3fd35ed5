/*
 * Connects script procedures to the mail sender and the text splitter. The script's arguments are
 * turned into a request or a list size, and the result goes back into the caller's array or into a
 * modal box.
 */
#include "output/print/mail_procedures.h"

#include "core/site_programs.h"
#include "core/smtp_mail.h"
#include "framework/messages.h"
#include "platform/values/text.h"

#include <QApplication>
#include <QMessageBox>

namespace pdvex {
namespace {

using Arguments = const ScriptArguments&;

// The caller's array sets the limit: its present length goes to M_Carray, and the parts then
// replace the third argument as a whole.
void splitIntoArray(Arguments a) {
    const ScriptList* array = a[2].asList();
    if (!array)
        throw Error("M_Carray 的第 3 個參數須為陣列");
    ScriptList parts;
    for (const QString& part : M_Carray(a[0].text(), a[1].text(), int(array->size())))
        parts.emplace_back(part);
    a.fill(2, std::move(parts));
}

/// The box is the system's own, with a title of its own, and reads the same in either language.
void tell(const MailOutcome& outcome) {
    clearNotice();
    QMessageBox box(outcome.sent ? QMessageBox::Information : QMessageBox::Critical, outcome.title,
                    QString(outcome.text).replace('\r', '\n'), QMessageBox::Ok, QApplication::activeWindow());
    // Plain text keeps characters such as < in the outcome's text from being read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool sendAndTell(const Session& session, Arguments a) {
    // A blank account or password becomes nullopt, which tells the sender that none was given.
    const auto given = [&](int index) {
        return isBlank(a[index].text()) ? std::nullopt : std::optional(a[index].text());
    };
    const MailRequest request{.from = a[0].text(),
                              .to = a[1].text(),
                              .subject = a[2].text(),
                              .body = a[3].text(),
                              .files = a[4].text(),
                              .account = given(5),
                              .password = given(6)};
    // The window stays painted while the server is slow; the user cannot start anything meanwhile.
    tell(SendMailByGmail(session, request,
                         [] { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }));
    // The script learns only that the call has ended; whether the message was sent is shown in the
    // box.
    return true;
}

} // namespace

void offerMailProcedures(SiteProgram& program) {
    const Session& session = program.session();
    program.environment()
        .offer("M_Carray", [](Arguments a) { splitIntoArray(a); })
        .offer("SendMailByGmail", [&session](Arguments a) { return sendAndTell(session, a); });
}

} // namespace pdvex
