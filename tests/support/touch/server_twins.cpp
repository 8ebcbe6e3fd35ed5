/*
 * Turns table declarations into real tables on a scratch PostgreSQL database and manages the
 * connection a test's host reaches them through. The constructor logs in, merges the declarations
 * by name, creates the tables and then opens the source on that connection. down() and back() act
 * on this same pair, while connect() opens a separate connection with the same login.
 */
#include "support/touch/server_twins.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pdvex::touch::test {
namespace {

/// A column of a server's twin as a host's server would declare it: texts, numbers and marks never null,
/// dates null where none is given.
QString columnOf(const ServerConnection& connection, const Field& field) {
    const QString name = connection.quote(field.name());
    switch (field.type()) {
    case Field::Type::Text:
        return QString("%1 VARCHAR(%2) NOT NULL DEFAULT ''").arg(name).arg(field.width());
    // A width of 8 with 2 decimals becomes NUMERIC(8,2), which holds up to 999999.99; PostgreSQL
    // refuses a larger number.
    case Field::Type::Number:
        return QString("%1 NUMERIC(%2,%3) NOT NULL DEFAULT 0")
            .arg(name)
            .arg(field.width())
            .arg(field.decimals());
    case Field::Type::Integer:
        return name + " INTEGER NOT NULL DEFAULT 0";
    case Field::Type::Date:
        return name + " DATE";
    case Field::Type::Logical:
        return name + " BOOLEAN NOT NULL DEFAULT FALSE";
    case Field::Type::Memo:
        break;
    }
    return name + " TEXT NOT NULL DEFAULT ''";
}

} // namespace

bool ServerTwins::configured() {
    return !qEnvironmentVariable("PDVEX_TEST_SERVER").isEmpty();
}

// GTEST_SKIP returns only from this function, so a test body that calls it must return by itself.
// Called from SetUp(), it keeps the body from running.
void ServerTwins::skipTest() {
    GTEST_SKIP() << "the server's twins live on the PostgreSQL of ./test: PDVEX_TEST_SERVER is not set";
}

ServerTwins::ServerTwins(const std::vector<Database>& databases)
    : connection_(std::make_unique<ServerConnection>(scratch_.login())) {
    // Each table's columns by name, in the order first declared.
    std::vector<std::pair<QString, std::vector<Field>>> tables;
    for (const Database& database : databases) {
        for (const Table* table : database.tables) {
            const QString& name = table->tableName();
            auto made = std::find_if(tables.begin(), tables.end(), [&](const auto& t) {
                return t.first.compare(name, Qt::CaseInsensitive) == 0;
            });
            if (made == tables.end())
                made = tables.insert(tables.end(), {name, {}});
            for (const Field& field : table->fields()) {
                // A field met again keeps the type and width of its first declaration, so the
                // order of the databases counts.
                const bool known = std::any_of(made->second.begin(), made->second.end(), [&](const Field& f) {
                    return f.name().compare(field.name(), Qt::CaseInsensitive) == 0;
                });
                if (!known)
                    made->second.push_back(field);
            }
        }
    }
    for (const auto& [name, fields] : tables) {
        QStringList columns;
        for (const Field& field : fields)
            columns << columnOf(*connection_, field);
        connection_->execute("CREATE TABLE " + connection_->quote(name) + " (" + columns.join(", ") + ")");
    }
    source_ = std::make_unique<ServerSource>(*connection_);
}

void ServerTwins::down() {
    // The process number must be asked over the very connection that is to end. The termination
    // goes through scratch_ and waits up to 5000 milliseconds.
    const ServerRows backend = connection_->select("SELECT pg_backend_pid()");
    scratch_.run("SELECT pg_terminate_backend(" + backend.rows.front()[0]->toString() + ", 5000)");
}

ServerSource& ServerTwins::back() {
    // The source was built on the connection, so it goes first. A host that holds a pointer to it
    // needs the returned one instead.
    source_.reset();
    connection_ = std::make_unique<ServerConnection>(scratch_.login());
    source_ = std::make_unique<ServerSource>(*connection_);
    return *source_;
}

std::unique_ptr<ServerConnection> ServerTwins::connect() const {
    return std::make_unique<ServerConnection>(scratch_.login());
}

} // namespace pdvex::touch::test
