#include "shell/rules/login.h"

#include "core/server_mode.h"
#include "core/session.h"
#include "platform/store/store.h"
#include "platform/values/text.h"
#include "schema/users.h"
#include "shell/rules/passwords.h"

namespace pdvex {
namespace {

using namespace db;

/// As much of an id as documents and the log record.
constexpr int kShortId = Session::kUserWidth;

/// The user of exactly this id, or else the first whose id has the same short form.
std::optional<Record> findUser(Store& store, const QString& id) {
    if (std::optional<Record> user = store.find(usermark.logno, id))
        return user;
    for (const Record& user : store.select(from(usermark))) {
        if (padToWidth(user[usermark.logno], kShortId) == padToWidth(id, kShortId))
            return user;
    }
    return std::nullopt;
}

RightsMatrix matrixOf(const RowSet& rows) {
    constexpr int kLastPad = 60;
    RightsMatrix matrix;
    for (const Record& row : rows) {
        const QString number = row[useritem.funno];
        const MenuPlace place{number.left(2).toInt(), number.mid(3, 2).toInt()};
        if (place.pad >= 1 && place.pad <= kLastPad && place.bar >= 1)
            matrix.set(place, Rights(row[useritem.usright]));
    }
    return matrix;
}

} // namespace

LoginResult logIn(Session& session, const QString& id, const QString& password) {
    const std::optional<Record> user = findUser(session.store(), id.trimmed());
    if (!user)
        return LoginResult::UnknownUser;
    if (!passwordMatches(password, (*user)[usermark.logid]))
        return LoginResult::WrongPassword;
    const RowSet rights =
        session.store().select(from(useritem).where(useritem.logno == (*user)[usermark.logno]));
    if (rights.empty())
        return LoginResult::NoRights;
    session.logIn(trimmedRight(cutToWidth(id.trimmed(), kShortId)), matrixOf(rights),
                  (*user)[usermark.outprimk] == 1);
    // Only for the connections of the server mode; it is never saved.
    session.server().rememberPassword(cutToWidth(password.trimmed(), 15));
    return LoginResult::LoggedIn;
}

} // namespace pdvex
