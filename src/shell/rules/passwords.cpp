/*
 * Makes and checks the stored form of passwords with libsodium, whose functions are reached
 * through one macro. Both functions trim the password and encode it as UTF-8 in the same way; a
 * change to one alone would make stored hashes stop matching.
 */
#include "shell/rules/passwords.h"

#include "platform/desktop/library_on_demand.h"
#include "platform/values/error.h"

#include <sodium.h>

#define SODIUM(function) PDVEX_ON_DEMAND(SODIUM_LIBRARY, function)

namespace pdvex {

QString hashPassword(const QString& password) {
    const QByteArray bytes = password.trimmed().toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    if (SODIUM(sodium_init)() < 0 ||
        SODIUM(crypto_pwhash_str_alg)(hash, bytes.constData(), bytes.size(),
                                      crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                                      crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw Error("記憶體不足,無法處理密碼");
    return QString::fromLatin1(hash);
}

bool passwordMatches(const QString& password, const QString& hash) {
    const QByteArray bytes = password.trimmed().toUtf8();
    // A failed sodium_init counts as a mismatch here, whereas hashPassword throws.
    return SODIUM(sodium_init)() >= 0 &&
           SODIUM(crypto_pwhash_str_verify)(hash.toLatin1().constData(), bytes.constData(), bytes.size()) ==
               0;
}

} // namespace pdvex
