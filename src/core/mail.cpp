/*
 * Trims the parts of a message and hands them to the desktop as one draft; when the desktop can't
 * compose it, the user gets an Error that names the address.
 */
#include "core/mail.h"

#include "core/shared_procedures.h"
#include "platform/desktop/desktop.h"
#include "platform/values/error.h"

namespace pdvex {

void kvmail(Desktop& desktop, const QString& address, const QString& subject, const QString& text,
            const QString& attachment) {
    // Text of nothing but spaces counts as none, while other text keeps its own indents and line
    // ends.
    const MailDraft draft{.address = address.trimmed(),
                          .subject = subject.trimmed(),
                          .text = text.trimmed().isEmpty() ? QString() : text,
                          .attachment = attachment.trimmed()};
    if (!desktop.compose(draft))
        throw Error(cannotOpen("mailto:" + draft.address));
}

} // namespace pdvex
