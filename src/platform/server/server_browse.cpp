#include "platform/server/server_browse.h"

#include "platform/desktop/library_on_demand.h"
#include "platform/server/server_connection.h"
#include "platform/values/error.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>

namespace pdvex {
namespace {

#define ODBC(function) PDVEX_ON_DEMAND(ODBC_LIBRARY, function)

} // namespace

void addBrowsedServers(QStringList& names, const QString& answer, const QString& computerName) {
    const qsizetype open = answer.indexOf('{');
    const qsizetype close = open < 0 ? -1 : answer.indexOf('}', open + 1);
    if (close < 0)
        return;
    for (QString name : answer.mid(open + 1, close - open - 1).split(',')) {
        name = name.trimmed();
        if (name.isEmpty())
            continue;
        if (name.compare("(local)", Qt::CaseInsensitive) == 0)
            name = computerName;
        if (!names.contains(name, Qt::CaseInsensitive))
            names << name;
    }
}

namespace {

/// The answer of one driver, on a connection handle of its own: a browse in progress holds its handle
/// for the next step, so a second driver could never be asked on it.
void browseWith(SQLHENV environment, const QString& text, QStringList& names, const QString& computerName) {
    SQLHDBC connection = SQL_NULL_HDBC;
    if (!SQL_SUCCEEDED(ODBC(SQLAllocHandle)(SQL_HANDLE_DBC, environment, &connection)))
        return;
    QByteArray in = text.toUtf8();
    QByteArray out(2048, '\0');
    SQLSMALLINT length = 0;
    const SQLRETURN result =
        ODBC(SQLBrowseConnect)(connection, reinterpret_cast<SQLCHAR*>(in.data()), SQLSMALLINT(in.size()),
                               reinterpret_cast<SQLCHAR*>(out.data()), SQLSMALLINT(out.size()), &length);
    if (result == SQL_NEED_DATA)
        addBrowsedServers(names, QString::fromUtf8(out.constData()), computerName);
    // Ends the browse, or the connection that a driver made of it.
    ODBC(SQLDisconnect)(connection);
    ODBC(SQLFreeHandle)(SQL_HANDLE_DBC, connection);
}

} // namespace

QStringList browseServers(const QStringList& connectionTexts, const QString& computerName) {
    QStringList names;
    try {
        SQLHENV environment = SQL_NULL_HENV;
        if (SQL_SUCCEEDED(ODBC(SQLAllocHandle)(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &environment)) &&
            SQL_SUCCEEDED(ODBC(SQLSetEnvAttr)(environment, SQL_ATTR_ODBC_VERSION,
                                              reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0))) {
            for (const QString& text : connectionTexts)
                browseWith(environment, text, names, computerName);
        }
        if (environment != SQL_NULL_HENV)
            ODBC(SQLFreeHandle)(SQL_HANDLE_ENV, environment);
    } catch (const Error& error) {
        // Without a driver manager there is nothing to find, which is no failure of the list.
        qWarning("server browse: %s", error.what());
    }

    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names.isEmpty() ? QStringList{QString()} : names;
}

} // namespace pdvex
