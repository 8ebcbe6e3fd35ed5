#include "framework/query_modes.h"

#include "core/language.h"
#include "core/server_mode.h"
#include "core/session.h"
#include "core/settings.h"
#include "platform/store/store.h"
#include "platform/values/text.h"

namespace pdvex {

QString KeyQueries::companyCondition(std::vector<Value>& values) const {
    if (session_.settings().cpymk != 1)
        return {};
    values.push_back(session_.server().companyCode);
    return session_.server().current()->quote("titleno") + " = ?";
}

KeyQueries::Answer KeyQueries::extreme(bool greatest, bool withWhere) const {
    if (local_)
        return local(greatest, std::nullopt);
    ServerConnection* connection = session_.server().current();
    if (!connection)
        return {Outcome::Unreachable, {}};
    std::vector<Value> values;
    QString where = withWhere ? server_.where.trimmed() : QString();
    if (const QString company = companyCondition(values); !company.isEmpty())
        where = where.isEmpty() ? "WHERE " + company : where + " AND " + company;
    return onServer(
        statements::extremeKey(connection->dialect(), server_.table, server_.key, greatest, where), values);
}

KeyQueries::Answer KeyQueries::neighbour(const QString& current, bool below) const {
    if (local_)
        return local(below, current);
    ServerConnection* connection = session_.server().current();
    if (!connection)
        return {Outcome::Unreachable, {}};
    const bool oracleKind = session_.settings().oracleKind();
    std::vector<Value> values;
    QString where = server_.where.trimmed();
    // The company filter holds for the Oracle kind too: another company's keys are not for this one.
    if (const QString company = companyCondition(values); !company.isEmpty())
        where = where.isEmpty() ? "WHERE " + company : where + " AND " + company;
    values.push_back(current);
    return onServer(
        statements::neighbourKey(connection->dialect(), server_.table, server_.key, below, where, oracleKind),
        values);
}

KeyQueries::Answer KeyQueries::onServer(const QString& statement, const std::vector<Value>& values) const {
    try {
        const ServerRows rows = session_.server().current()->select(statement, values);
        if (rows.isEmpty() || rows.rows.front().empty() || !rows.rows.front().front())
            return {Outcome::None, {}};
        return {Outcome::Found, rows.rows.front().front()->toString()};
    } catch (const ServerError& error) {
        qWarning("server: %s", error.what());
        return {Outcome::Unreachable, {}};
    }
}

KeyQueries::Answer KeyQueries::local(bool greatest, const std::optional<QString>& beyond) const {
    const Field& key = *local_->key;
    Query query = from(*local_->table);
    Fields fields{key};
    if (local_->dataGroup)
        fields.push_back(*local_->dataGroup);
    query.only(fields).orderBy({greatest ? descending(key) : SortKey(key)});
    std::optional<Condition> where = local_->where;
    if (beyond) {
        const Condition step = greatest ? key < Value(*beyond) : key > Value(*beyond);
        where = where ? *where && step : step;
    }
    if (where)
        query.where(*where);
    const ServerMode& server = session_.server();
    const bool filtered = local_->dataGroup && server.dataGroupMark == 1;
    if (!filtered)
        query.limit(1);
    for (const Record& row : session_.store().select(query)) {
        // A blank group is inside every list.
        if (!filtered || server.dataGroupList.contains(row.value(*local_->dataGroup).text().trimmed()))
            return {Outcome::Found, row.value(key).toString()};
    }
    return {Outcome::None, {}};
}

} // namespace pdvex

namespace pdvex {

ServerSave::Outcome ServerSave::run(const std::vector<Write>& writes, const QString& failed) {
    ServerMode& server = session_.server();
    const int before = server.connectionId;
    server.connectionId = connection_;
    const auto finish = [&](Outcome outcome) {
        server.sqlsettrans(connection_, 1);
        server.connectionId = before;
        return outcome;
    };
    if (server.sqlsettrans(connection_, 2) != 1)
        return finish(Outcome::NotStarted);

    ServerConnection* connection = server.connection(connection_);
    QString flags(11, u'1');
    for (size_t i = 0; i < writes.size() && i < size_t(flags.size()); ++i) {
        try {
            writes[i](*connection);
        } catch (const ServerError& error) {
            qWarning("server: %s", error.what());
            flags[qsizetype(i)] = u'0';
        }
    }
    if (flags.contains(u'0')) {
        connection->rollback();
        server.prompts.say(!failed.isEmpty() ? failed
                                             : bilingual("S存檔不成功!請檢查及重新輸入!(",
                                                         "SSave unsuccessful,please check and re-input!!(") +
                                                   flags + ')');
        return finish(Outcome::WriteFailed);
    }
    if (server.sqlsetcomi(connection_) != 1) {
        // What the server did not confirm is taken back, so that nothing is left half-way.
        connection->rollback();
        return finish(Outcome::NotCommitted);
    }
    return finish(Outcome::Saved);
}

} // namespace pdvex
