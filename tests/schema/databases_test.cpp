/*
 * Runs the creation program of each database on a scratch site and checks the tables and views it
 * makes: their number, the progress reported, how blank rows read back and whether queries use an
 * index. The same three tests run for each entry of one list, so a new table or view means new
 * numbers there. Two plain tests at the end compare the older layout with the current one and look
 * up tables and views by name.
 */
#include "platform/store/maintenance.h"
#include "schema/databases.h"
#include "support/scratch_site.h"

#include <QRegularExpression>

#include <gmock/gmock.h>

namespace pdvex::db {
namespace {

struct Program {
    const char* name;
    void (*run)(Store&, const Store::Status&);
    const Database& (*database)();
    int tables;
    int views;
    const char* firstTable;
    const char* lastView;
};

// The numbers and the first and last names are written out by hand, so that a table or view lost
// from a layout is noticed instead of being counted out of the same list.
const Program programs[] = {
    {"pd", _indexpd, pdDatabase, 40, 47, "PHMST", "CASHOUT_SV"},
    {"st", _indexst, stDatabase, 19, 21, "CTM", "KIND_TV"},
    {"ga", _indexga, gaDatabase, 2, 4, "DEPT", "CASE_SV"},
    {"ck", _indexck, ckDatabase, 3, 2, "ACCOUNT", "CHECKOUT_V"},
    {"cr", _indexcr, crDatabase, 1, 1, "CR_PUBMSG", "PUBMSG_V"},
    {"tax", _indextax, taxDatabase, 6, 3, "RPHEAD", "RECPSEQ_SV"},
    {"olderPd", _index, olderPdDatabase, 19, 24, "PHMST", "CHKINP_SV"},
};

// GoogleTest finds this function by its name and uses it to show the parameter in its messages,
// instead of the bytes of the struct.
void PrintTo(const Program& program, std::ostream* out) {
    *out << program.name;
}

class CreationProgram : public testing::TestWithParam<Program> {
protected:
    CreationProgram() {
        // The older pd program alone runs on a site where the st database has been made before.
        if (program.run == _index)
            _indexst(store);
    }

    void addBlankRows() {
        for (const Table* table : database.tables)
            store.insert(Record(*table));
    }

    // Members are made in this order: database needs program, and store needs the folder of site.
    const Program& program = GetParam();
    const Database& database = program.database();
    test::ScratchSite site;
    Store store{site.location({"pd", "st", "ga", "ck", "cr", "tax"})};
};

TEST_P(CreationProgram, ReplacesTheDatabaseWithAnEmptyOneAndReportsEachStep) {
    program.run(store, {});
    addBlankRows();
    // This table belongs to no layout. Running the program again must empty its own tables but
    // leave this one and its row alone.
    site.runTool(database.name,
                 "CREATE TABLE site_notes (note TEXT); INSERT INTO site_notes VALUES ('kept')");

    QStringList lines;
    program.run(store, [&](const QString& line) { lines << line; });

    // The two extra lines are the opening and the closing one: for pd 40 + 47 + 2 = 89. Once both
    // are taken off, the list starts with the first table and ends with the last view.
    ASSERT_EQ(lines.size(), program.tables + program.views + 2);
    EXPECT_EQ(lines.takeFirst(), "Creating database...");
    EXPECT_EQ(lines.takeLast(), "Finished.");
    EXPECT_EQ(lines.first(), QString("Creating table %1...").arg(program.firstTable));
    EXPECT_EQ(lines.last(), QString("Creating view %1...").arg(program.lastView));
    // The call returns how many repeats it removed, so 0 means that no step was reported twice.
    EXPECT_EQ(lines.removeDuplicates(), 0);
    EXPECT_EQ(store.tableNames(database.name).size(), program.tables + 1);
    for (const Table* table : database.tables)
        EXPECT_EQ(store.count(*table), 0) << qPrintable(table->tableName());
    EXPECT_EQ(site.runTool(database.name, "SELECT note FROM site_notes"), "kept");
}

TEST_P(CreationProgram, ABlankRowReadsBackEmptyThroughEveryTableAndView) {
    program.run(store, {});
    addBlankRows();

    const auto expectOneBlankRow = [&](const QString& name, const Query& query) {
        const RowSet rows = store.select(query);
        // In a view that joins tables, blank keys match blank keys. No row would mean that a
        // condition shuts out blanks, and more than one that a join multiplies rows.
        ASSERT_EQ(rows.size(), 1) << qPrintable(name);
        for (const Field& field : rows.fields())
            EXPECT_EQ(rows[0].value(field), field.emptyValue()) << qPrintable(name + '.' + field.name());
    };
    for (const Table* table : database.tables)
        expectOneBlankRow(table->tableName(), from(*table));
    for (const View* view : database.views) {
        expectOneBlankRow(view->name(), view->query());
        // The ending of its name tells whether a view passes changes on: _v and _uv do, while _sv
        // and _tv do not.
        EXPECT_EQ(view->sendsUpdates(), view->name().endsWith("_v") || view->name().endsWith("_uv"))
            << qPrintable(view->name());
    }
}

TEST_P(CreationProgram, EveryViewFindsItsRowsThroughAnIndex) {
    program.run(store, {});
    const bool onServer = test::engine == test::Engine::Postgres;
    if (onServer) // A server reads tables this small whole; this makes it plan as for large ones.
        Maintenance(store).run("SET enable_seqscan = off");

    for (const View* view : database.views) {
        // Sorting the few lines of one document is cheap, and so is an incremental sort, which only puts
        // the rows of one key in the order of their ids; sorting a whole table is not.
        const QString plan = store.explain(view->query());
        // These are the words of a bad plan. SQLite writes SCAN for reading a whole table and TEMP
        // B-TREE for sorting apart from an index. For PostgreSQL, a view with a header must also
        // have an Index Cond somewhere, and a Sort counts only at the start or after an arrow,
        // which lets Incremental Sort pass.
        const char* wrong = !onServer        ? (view->header() ? "SCAN" : "TEMP B-TREE FOR ORDER BY")
                            : view->header() ? "Seq Scan|^(?!.*Index Cond)"
                                             : "Seq Scan|(^|-> +)Sort ";
        // A plan has many lines, so the dot must match line breaks too; otherwise the search for
        // Index Cond would end with the first line.
        EXPECT_FALSE(plan.contains(QRegularExpression(wrong, QRegularExpression::DotMatchesEverythingOption)))
            << qPrintable(view->name() + ": " + plan);
    }
}

INSTANTIATE_TEST_SUITE_P(Every, CreationProgram, testing::ValuesIn(programs));

QStringList namesOf(const auto& items) {
    QStringList names;
    for (const auto& item : items)
        names << item.name();
    return names;
}

TEST(OlderLayout, LacksOnlyWhatWasAddedLater) {
    QStringList lacking;
    for (const Table* older : olderPdDatabase().tables) {
        // The result is used without a check for null, so every table of the older layout must
        // still exist under its name. Tables that are new altogether are not reported, as the loop
        // goes over the older ones.
        const Table& current = *findTable(older->tableName());
        const QStringList kept = namesOf(older->fields()) + namesOf(older->tags());
        for (const QString& name : namesOf(current.fields()) + namesOf(current.tags())) {
            if (!kept.contains(name))
                lacking << current.tableName() + '.' + name;
        }
    }
    // Joined into one text, the list is compared in its order as well: tables as in the older
    // layout, then fields before tags.
    EXPECT_EQ(lacking.join(' '), "usermark.outprimk manucmd.imaxno manucmdi.pkno manucmdi.manucdipk "
                                 "mopitem.pkno mseqno.outwno mseqno.outmopno mseqno.outinpno "
                                 "mseqno.outsseqno mseqno.cashdno");
}

TEST(Names, FindTablesAndViewsOfAnyDatabaseWhateverTheCase) {
    EXPECT_EQ(findTable("CASE"), gaDatabase().tables.back());
    EXPECT_EQ(findView("Recpseq_SV"), taxDatabase().views.back());
    EXPECT_EQ(findTable("mop_v"), nullptr);
    EXPECT_EQ(findView("mop"), nullptr);
}

} // namespace
} // namespace pdvex::db
