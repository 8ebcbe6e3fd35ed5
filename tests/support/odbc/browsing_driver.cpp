// An ODBC driver of the tests that can do nothing but answer a browse for servers, so that the driver
// manager of the system can be asked through two drivers in one run. Registered under a name, it answers
// a browse that names it with the servers of the environment variable that browsingAnswer() names for
// it, as a server's driver asks for its server, and refuses the browse when the variable is not set. A
// browse that goes on is answered as connected, with nothing to choose.

#include <sql.h>
#include <sqlext.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct Connection {
    bool browsing = false;
};

std::string driverOf(const std::string& text) {
    const std::string::size_type at = text.find("DRIVER=");
    if (at == std::string::npos)
        return {};
    std::string name = text.substr(at + 7);
    name = name.substr(0, name.find(';'));
    if (!name.empty() && name.front() == '{')
        name = name.substr(1, name.find('}') - 1);
    return name;
}

std::string variableOf(const std::string& driver) {
    std::string name = "PDVEX_TEST_BROWSE_";
    for (const char c : driver)
        name += c == ' ' ? '_' : char(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

SQLRETURN put(const std::string& text, SQLCHAR* out, SQLSMALLINT room, SQLSMALLINT* length) {
    if (length)
        *length = SQLSMALLINT(text.size());
    if (out && room > 0) {
        const size_t copied = std::min(text.size(), size_t(room - 1));
        std::memcpy(out, text.data(), copied);
        out[copied] = '\0';
    }
    return SQL_SUCCESS;
}

} // namespace

extern "C" {

SQLRETURN SQL_API SQLAllocHandle(SQLSMALLINT type, SQLHANDLE, SQLHANDLE* made) {
    if (type == SQL_HANDLE_DBC)
        *made = new Connection;
    else if (type == SQL_HANDLE_ENV)
        *made = new int(0);
    else
        return SQL_ERROR;
    return SQL_SUCCESS;
}

SQLRETURN SQL_API SQLFreeHandle(SQLSMALLINT type, SQLHANDLE handle) {
    if (type == SQL_HANDLE_DBC)
        delete static_cast<Connection*>(handle);
    else if (type == SQL_HANDLE_ENV)
        delete static_cast<int*>(handle);
    return SQL_SUCCESS;
}

SQLRETURN SQL_API SQLSetEnvAttr(SQLHENV, SQLINTEGER, SQLPOINTER, SQLINTEGER) {
    return SQL_SUCCESS;
}

SQLRETURN SQL_API SQLSetConnectAttr(SQLHDBC, SQLINTEGER, SQLPOINTER, SQLINTEGER) {
    return SQL_SUCCESS;
}

SQLRETURN SQL_API SQLBrowseConnect(SQLHDBC handle, SQLCHAR* in, SQLSMALLINT inLength, SQLCHAR* out,
                                   SQLSMALLINT room, SQLSMALLINT* length) {
    auto* connection = static_cast<Connection*>(handle);
    if (connection->browsing)
        return put("", out, room, length);
    const std::string text = inLength == SQL_NTS ? std::string(reinterpret_cast<char*>(in))
                                                 : std::string(reinterpret_cast<char*>(in), size_t(inLength));
    const char* servers = std::getenv(variableOf(driverOf(text)).c_str());
    if (!servers)
        return SQL_ERROR;
    connection->browsing = true;
    put("SERVER:Server={" + std::string(servers) + "};UID:Login ID=?;PWD:Password=?", out, room, length);
    return SQL_NEED_DATA;
}

SQLRETURN SQL_API SQLDisconnect(SQLHDBC handle) {
    static_cast<Connection*>(handle)->browsing = false;
    return SQL_SUCCESS;
}

SQLRETURN SQL_API SQLGetDiagRec(SQLSMALLINT, SQLHANDLE, SQLSMALLINT, SQLCHAR*, SQLINTEGER*, SQLCHAR*,
                                SQLSMALLINT, SQLSMALLINT*) {
    return SQL_NO_DATA;
}

} // extern "C"
