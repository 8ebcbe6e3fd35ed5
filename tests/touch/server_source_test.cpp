/*
 * Runs the server source against a real PostgreSQL and checks its queries, its failures and its
 * transactions. Writes go through the source, while their outcome is mostly read back over the
 * scratch server's own access, so that only committed rows are seen. The tests need a server named
 * in the environment and are skipped without one.
 */
#include "support/scratch_server.h"
#include "touch/source/server_source.h"

#include <gmock/gmock.h>

namespace pdvex::touch {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A twin whose names only stand when quoted: a blank and a quote in the table's, a keyword in a column's.
struct OddTable : Table {
    // The quote inside the name has to be doubled in SQL, as the CREATE TABLE below does by hand.
    OddTable() : Table("tss", "ts odd\"twin") {}
    Text order{this, "order", 10};
    Number amount{this, "amount", 14, 4};
    Text note{this, "note", 20};
    Date day{this, "day"};
};

/// A twin that the server does not have.
struct Missing : Table {
    Missing() : Table("tss", "ts_missing") {}
    Text code{this, "code", 5};
};

class ServerTwins : public testing::Test {
protected:
    // The skip returns before anything is created, and the test body is then not run, so the null
    // pointers are not touched.
    void SetUp() override {
        if (qEnvironmentVariable("PDVEX_TEST_SERVER").isEmpty())
            GTEST_SKIP()
                << "the server's twins live on the PostgreSQL of ./test: PDVEX_TEST_SERVER is not set";
        scratch = std::make_unique<pdvex::test::ScratchServer>();
        connection = std::make_unique<ServerConnection>(scratch->login());
        connection->execute("CREATE TABLE \"ts odd\"\"twin\" (\"order\" VARCHAR(10) NOT NULL DEFAULT '', "
                            "amount NUMERIC(14,4) NOT NULL DEFAULT 0, note VARCHAR(20) NOT NULL DEFAULT '', "
                            "day DATE)");
        source = std::make_unique<ServerSource>(*connection);
    }

    // Leaves day unset, which the table stores as null and stored() shows as a dash.
    void add(const QString& order, const Decimal& amount, const QString& note = {}) {
        Record row(t);
        row.set(t.order, order).set(t.amount, amount).set(t.note, note);
        source->insert(row);
    }

    /// What another terminal reads.
    QStringList stored() const {
        // The cast to float8 drops the trailing zeros of NUMERIC(14,4), so 12.3450 reads 12.345.
        return scratch->run(
            "SELECT \"order\", amount::float8, note, COALESCE(day::text, '-') FROM \"ts odd\"\"twin\" "
            "ORDER BY \"order\"");
    }

    QStringList read(const Query& query) {
        QStringList rows;
        for (const Record& row : source->select(query))
            rows << row[t.order] + '|' + row[t.amount].toString() + '|' + row[t.note];
        return rows;
    }

    const OddTable t;
    const Missing missing;
    // Members are destroyed in reverse order: the source goes before the connection it refers to,
    // and the connection before its server. Keep this order.
    std::unique_ptr<pdvex::test::ScratchServer> scratch;
    std::unique_ptr<ServerConnection> connection;
    std::unique_ptr<ServerSource> source;
};

TEST_F(ServerTwins, QueriesAndConditionsRunWithTheirValuesBoundAndTheirNamesQuoted) {
    // The quote in this key would end a text literal if values were pasted into the statement.
    add("A';--", Decimal::fromUnits(12345, 3), "x\"y");
    add("B", 7);
    add("C", Decimal::fromUnits(5, 1), "100%");
    EXPECT_THAT(stored(), ElementsAre("A';--|12.345|x\"y|-", "B|7||-", "C|0.5|100%|-"));

    // The limit is 0.6, so the 0.5 of C drops out.
    EXPECT_THAT(read(from(t).where(t.amount > Decimal::fromUnits(6, 1)).orderBy({descending(t.amount)})),
                ElementsAre("A';--|12.345|x\"y", "B|7|"));
    EXPECT_THAT(read(from(t).where(t.note == "").orderBy({t.order})), ElementsAre("B|7|"))
        << "an empty text is a text, not a null";
    // The percent sign must be taken literally; as a LIKE wildcard it would match all three rows.
    EXPECT_THAT(read(from(t).where(contains(t.note, "%")).orderBy({t.order})), ElementsAre("C|0.5|100%"));
    // All three rows match, and the limit cuts after sorting, which leaves the first two.
    EXPECT_THAT(
        read(from(t).where(oneOf(t.order, {"B", "C"}) || t.order == "A';--").orderBy({t.order}).limit(2)),
        ElementsAre("A';--|12.345|x\"y", "B|7|"));
    EXPECT_THAT(read(from(t).where(!(t.order == "B")).orderBy({t.order}).backwards()),
                ElementsAre("C|0.5|100%", "A';--|12.345|x\"y"));
    EXPECT_EQ(source->count(t, t.order >= "B"), 2);
    EXPECT_EQ(source->first(from(t).orderBy({descending(t.order)}))->value(t.order).text(), "C");

    Record values(t);
    // The amount of 99 is set in the record but not named in the column list of the update, so
    // 12.345 must stay.
    values.set(t.note, "改了").set(t.amount, 99).set(t.day, QDate(2026, 12, 29));
    EXPECT_EQ(source->updateAll(t, t.order == "A';--", values, {t.note, t.day}), 1);
    EXPECT_EQ(source->removeAll(t, t.order == "C"), 1);
    EXPECT_THAT(stored(), ElementsAre("A';--|12.345|改了|2026-12-29", "B|7||-"));
    EXPECT_EQ(source->first(from(t).where(t.order == "A';--"))->value(t.day).date(), QDate(2026, 12, 29));
}

TEST_F(ServerTwins, ARefusedStatementOrAServerThatIsGoneIsTheSourcesFailure) {
    EXPECT_THROW(source->select(from(missing)), SourceFailure);
    EXPECT_THROW(source->count(missing, {}), SourceFailure);
    try {
        // Three outcomes are told apart: no exception, a SourceFailure, and any other Error, which
        // is the expected one. The handler for SourceFailure has to stay first, or a handler for a
        // base type would take its exceptions.
        source->select(from(t).lookUp(t.order, t.note, {t.amount}));
        ADD_FAILURE() << "a twin is read by itself";
    } catch (const SourceFailure&) {
        ADD_FAILURE() << "a query that the source cannot write is no failure of the server";
    } catch (const Error&) {
    }

    // The connection asks for its own backend, and the scratch server ends that backend from
    // outside, waiting up to 5000 milliseconds for it to be gone. After that both reading and
    // writing must report the failure.
    const QString backend = connection->select("SELECT pg_backend_pid()").rows.front()[0]->toString();
    scratch->run("SELECT pg_terminate_backend(" + backend + ", 5000)");
    EXPECT_THROW(source->select(from(t)), SourceFailure);
    EXPECT_THROW(add("A", 1), SourceFailure);
}

TEST_F(ServerTwins, AUnitIsOneTransactionThatLeavesNothingWhenAnyOfItFails) {
    // An exception in the work skips the commit, and leaving the scope must then undo the writes.
    const auto unit = [&](const std::function<void()>& work) {
        Transaction transaction(*source);
        work();
        transaction.commit();
    };
    // The inner unit joins the outer one instead of starting a transaction of its own, and both
    // rows are stored at the end.
    unit([&] {
        add("A", 1);
        unit([&] { add("B", 2); });
    });
    EXPECT_THAT(stored(), ElementsAre("A|1||-", "B|2||-"));
    EXPECT_FALSE(connection->isManual());

    // A statement the server refuses, half-way.
    EXPECT_THROW(unit([&] {
                     // The removal of A succeeds before the insert into the missing table is
                     // refused, so finding A again afterwards proves the rollback.
                     source->removeAll(t, t.order == "A");
                     add("C", 3);
                     Record row(missing);
                     source->insert(row.set(missing.code, "X"));
                 }),
                 SourceFailure);
    EXPECT_THAT(stored(), ElementsAre("A|1||-", "B|2||-"));
    EXPECT_FALSE(connection->isManual());

    // A failure of the press's own, after writes.
    EXPECT_THROW(unit([&] {
                     add("D", 4);
                     throw SourceFailure("refused");
                 }),
                 SourceFailure);
    add("E", 5);
    EXPECT_THAT(stored(), ElementsAre("A|1||-", "B|2||-", "E|5||-")) << "the next statement is on its own";

    // Inside a transaction that the host holds open, a unit is part of it: the host ends it.
    ASSERT_TRUE(connection->setManual(true));
    // The commit inside this unit must not end the host's transaction; if it did, G would survive
    // the rollback below.
    unit([&] { add("G", 7); });
    EXPECT_TRUE(connection->isManual());
    connection->rollback();
    ASSERT_TRUE(connection->setManual(false));
    EXPECT_THAT(stored(), ElementsAre("A|1||-", "B|2||-", "E|5||-"));

    // The server ends the connection in the middle of the unit.
    EXPECT_THROW(unit([&] {
                     // Removes every row, so the three found afterwards show that the server
                     // dropped the open transaction along with its connection.
                     source->removeAll(t);
                     const QString backend =
                         connection->select("SELECT pg_backend_pid()").rows.front()[0]->toString();
                     scratch->run("SELECT pg_terminate_backend(" + backend + ", 5000)");
                     add("F", 6);
                 }),
                 SourceFailure);
    EXPECT_THAT(stored(), ElementsAre("A|1||-", "B|2||-", "E|5||-"));
}

} // namespace
} // namespace pdvex::touch
