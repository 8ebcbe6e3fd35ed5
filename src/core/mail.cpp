#include "core/mail.h"

#include "core/language.h"
#include "platform/desktop/desktop.h"
#include "platform/values/error.h"

namespace pdvex {

void kvmail(Desktop& desktop, const QString& address, const QString& subject, const QString& text,
            const QString& attachment) {
    const MailDraft draft{.address = address.trimmed(),
                          .subject = subject.trimmed(),
                          .text = text.trimmed().isEmpty() ? QString() : text,
                          .attachment = attachment.trimmed()};
    if (!desktop.compose(draft)) {
        throw Error(bilingual(
            "電子郵件服務程式未安裝完整,請洽硬體資訊人員",
            "The e-mail service is not install the full Please contact hardware information staff"));
    }
}

} // namespace pdvex
