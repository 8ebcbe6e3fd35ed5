#include "platform/desktop/library_on_demand.h"
#include "platform/desktop/system_desktop.h"
#include "platform/values/error.h"

#include <libsecret/secret.h>

#define SECRET(function) PDVEX_ON_DEMAND(SECRET_LIBRARY, function)

namespace pdvex {

/// Through the desktop's secret service, such as its keyring. The attributes are plain texts, so that the
/// desktop's own tools can enter and change the password.
std::optional<QString> SystemDesktop::keptPassword(const PasswordKey& key) {
    static const SecretSchema schema{
        .name = "pdvex.Password",
        .flags = SECRET_SCHEMA_DONT_MATCH_NAME,
        .attributes = {{"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
                       {"host", SECRET_SCHEMA_ATTRIBUTE_STRING},
                       {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
                       {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
    };
    GError* failure = nullptr;
    gchar* password = SECRET(secret_password_lookup_nonpageable_sync)(
        &schema, nullptr, &failure, "service", key.service.toUtf8().constData(), "host",
        key.host.toUtf8().constData(), "account", key.account.toUtf8().constData(), nullptr);
    if (failure) {
        const QString reason = QString::fromUtf8(failure->message);
        PDVEX_ON_DEMAND(GLIB_LIBRARY, g_error_free)(failure);
        throw Error("無法使用桌面的密碼庫: " + reason);
    }
    if (!password)
        return std::nullopt;
    const QString kept = QString::fromUtf8(password);
    SECRET(secret_password_free)(password);
    return kept;
}

} // namespace pdvex
