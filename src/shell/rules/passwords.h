#pragma once

#include <QString>

/// Blanks before and after a password don't count.
namespace pdvex {

/// A salted Argon2id hash, with its parameters, as ASCII text.
QString hashPassword(const QString& password);
bool passwordMatches(const QString& password, const QString& hash);

} // namespace pdvex
