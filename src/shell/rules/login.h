#pragma once

#include <QString>

namespace pdvex {

class Session;

enum class LoginResult { LoggedIn, UnknownUser, WrongPassword, NoRights };

/// Makes this user the session's, with the rights that are stored now. Any other result changes nothing.
LoginResult logIn(Session& session, const QString& id, const QString& password);

} // namespace pdvex
