/*
 * Builds matching test screens over two sources of rows and fills the same tables for either. A
 * form works on the server when it is given a RemoteView and on the store when it is given none;
 * the screen classes choose by the Rows value they are built with. The tables and views are
 * function-local statics shared by the screens, the views and the code that inserts rows. The same
 * rows are written twice, as SQL text for the server and as records for the store, and the two
 * must be changed together.
 */
#include "support/server_hosts.h"

#include "core/numbering.h"
#include "framework/grid_form.h"
#include "framework/line_grid.h"
#include "framework/record_form.h"
#include "platform/store/store.h"
#include "schema/counters.h"

namespace pdvex::test {

// Built at the first call and kept until the program ends, so remote() can hand out the addresses
// of its fields.
const HostDocs& hostDocs() {
    static const HostDocs table;
    return table;
}

const HostLines& hostLines() {
    static const HostLines table;
    return table;
}

const HostRooms& hostRooms() {
    static const HostRooms table;
    return table;
}

const View& hostDocsView() {
    static const View view =
        View("outp_v", from(hostDocs()).orderBy({hostDocs().tradeno})).updatable({hostDocs().tradeno});
    return view;
}

const View& hostLinesView() {
    static const View view = View("outpi_v", from(hostLines()).orderBy({hostLines().line_no}))
                                 .linesOf(hostDocsView(), hostDocs().tradeno, hostLines().tradeno)
                                 .updatable({hostLines().tradeno, hostLines().line_no});
    return view;
}

const View& hostRoomsView() {
    static const View view =
        View("rooms_v", from(hostRooms()).orderBy({hostRooms().stno})).updatable({hostRooms().stno});
    return view;
}

namespace {

// The condition goes in as SQL text. DocsHost passes "where kind = 1", while LinesHost passes an
// empty text and so sets no limit of its own.
std::optional<RemoteView> remote(Rows rows, const QString& where) {
    if (rows == Rows::Local)
        return std::nullopt;
    return RemoteView{.keys = {.table = "outp", .key = "tradeno", .where = where},
                      .delmark = &hostDocs().delmark,
                      .deldate = &hostDocs().deldate};
}

Item tradeno(Rows rows) {
    Entry entry = field(hostDocs().tradeno, "單號").main();
    // The moves are written out because the result of a conditional expression is not moved from a
    // local by itself.
    return rows == Rows::Server ? std::move(entry.codesOnServer("outp", "tradeno")) : std::move(entry);
}

/// Documents of kind 1. On the server the navigation keeps to them; the store's screen moves through all.
class DocsHost : public RecordForm {
public:
    DocsHost(const Opening& opening, Rows rows)
        : RecordForm(opening, hostName(rows, "host"), "伺服器單據", hostDocsView(),
                     remote(rows, "where kind = 1")) {
        setContent(Column{tradeno(rows), field(hostDocs().note, "說明"), field(hostDocs().qty, "數量")}, {});
    }
};

/// The lines of a document, numbered as manufacturing orders are.
class LinesHost : public RecordForm {
public:
    LinesHost(const Opening& opening, Rows rows)
        : RecordForm(opening, hostName(rows, "lines"), "伺服器單據明細", hostDocsView(), remote(rows, {})) {
        // Whether a line is empty is judged by goodno, the one column here beside the line number.
        Lines& lines = draft().addLines(hostLinesView(), {.isEmpty = without(hostLines().goodno)});
        setContent(Column{tradeno(rows), field(hostDocs().note, "說明"),
                          grid(lines, {field(hostLines().line_no, "項次").numbersLine(),
                                       field(hostLines().goodno, "貨品")})},
                   {});
        // Static, so that the numbering outlives each form built with it.
        static const Numbering numbering{.places = Settings::kOrderNumberingAt, .counter = &db::mseqno.cmdno};
        numberBy(numbering);
    }
};

/// The stock rooms in one grid.
class RoomsHost : public GridForm {
public:
    // The server variant passes a RemoteView without keys or delete marks: its mere presence
    // selects the server. std::optional is spelled out to give both arms of the conditional a
    // common type.
    RoomsHost(const Opening& opening, Rows rows)
        : GridForm(opening, hostName(rows, "rooms"), "伺服器庫別", hostRoomsView(), hostRooms().stno,
                   rows == Rows::Server ? std::optional(RemoteView{}) : std::nullopt) {
        setColumns({field(hostRooms().stno, "庫別代號"), field(hostRooms().stname, "庫別名稱")});
    }
};

/// The documents in the local query mode, with the data-group filter, under those below C9.
class QueryModeHost : public RecordForm {
public:
    explicit QueryModeHost(const Opening& opening)
        : RecordForm(opening, "querymode", "查詢模式", hostDocsView()) {
        setContent(Column{field(hostDocs().tradeno, "單號").main(), field(hostDocs().note, "說明")}, {});
        // The limit compares text and not numbers: "C10" comes before "C9", because "1" sorts
        // before "9".
        findKeysLocally({.table = &hostDocs(),
                         .key = &hostDocs().tradeno,
                         .where = hostDocs().tradeno < Value("C9"),
                         .dataGroup = &hostDocs().dtgno});
    }
};

} // namespace

QString hostName(Rows rows, const QString& screen) {
    // Forms and registry entries both take their names from here, so they agree: Server with
    // "lines" gives "serverlines", Local with "rooms" gives "storerooms".
    return (rows == Rows::Server ? "server" : "store") + screen;
}

void addServerHosts(Registry& registry) {
    for (const Rows rows : {Rows::Local, Rows::Server}) {
        // rows is captured by value, since the factory runs when a screen is opened, long after
        // the loop variable is gone.
        registry.addScreen(hostName(rows, "host"), [rows](const Opening& opening) {
            return std::make_unique<DocsHost>(opening, rows);
        });
        registry.addScreen(hostName(rows, "lines"), [rows](const Opening& opening) {
            return std::make_unique<LinesHost>(opening, rows);
        });
        registry.addScreen(hostName(rows, "rooms"), [rows](const Opening& opening) {
            return std::make_unique<RoomsHost>(opening, rows);
        });
    }
    registry.addScreen<QueryModeHost>("querymode");
}

QStringList hostNames(Rows rows) {
    QStringList names;
    for (const char* screen : {"host", "lines", "rooms"})
        names << hostName(rows, screen);
    // The query mode has no twin on the server and its name has no prefix, so Local gives four
    // names and Server three.
    if (rows == Rows::Local)
        names << "querymode";
    return names;
}

namespace {

// A2 has no lines, and the lines of A3 stand before that of A1. The columns left out take the
// defaults of the CREATE TABLE statements: qty of a line becomes 0, deldate stays null.
const char* const kRows[] = {
    "INSERT INTO outp (tradeno, note, qty, kind, dtgno, delmark) VALUES ('A1', '一', 1, 1, '', 0), "
    "('A2', '二', 2, 1, '', 0), ('A3', '三', 3, 1, '', 0)",
    "INSERT INTO outpi (tradeno, line_no, goodno) VALUES ('A3', 1, 'G1'), ('A3', 2, 'G2'), ('A1', 1, 'G9')",
    "INSERT INTO rooms (stno, stname) VALUES ('S1', '一倉'), ('S2', '二倉')",
};

} // namespace

void makeServerHostTables(const ScratchServer& server, bool withRows) {
    // The column names must match those of HostDocs. A document inserted without a kind gets 1 and
    // so falls within the condition of DocsHost.
    server.run(
        "CREATE TABLE outp (tradeno varchar(10), note varchar(20), qty numeric(13,3), kind int default 1, "
        "dtgno varchar(10) default '', delmark int default 0, deldate date)");
    server.run(
        "CREATE TABLE outpi (tradeno varchar(10), line_no int, goodno varchar(20), qty numeric(13,3) default 0)");
    server.run("CREATE TABLE rooms (stno varchar(10), stname varchar(20))");
    server.run(
        "CREATE TABLE syskvlog (datadate char(8), sysname char(20), tradeno char(20), starttime char(15), "
        "cmdname char(15), hostid char(20), osuser char(20), dbuser char(20), okmark char(15), rem text, "
        "transnote char(20))");
    if (!withRows)
        return;
    for (const char* rows : kRows)
        server.run(rows);
}

void makeStoreHostTables(Store& store, bool withRows) {
    store.create(Database{"pd", {&hostDocs(), &hostLines(), &hostRooms()}});
    if (!withRows)
        return;
    // Fields that are not listed stay as a new Record has them; for the documents these are dtgno,
    // delmark and deldate.
    const auto row = [](const Table& table, std::vector<std::pair<Field, Value>> values) {
        Record record(table);
        for (const auto& [field, value] : values)
            record.set(field, value);
        return record;
    };
    const HostDocs& docs = hostDocs();
    // Only the first element names its type; the braced ones are converted to it, so each must
    // have the same four parts.
    for (const auto& [key, note, qty, kind] :
         {std::tuple("A1", "一", 1, 1), {"A2", "二", 2, 1}, {"A3", "三", 3, 1}})
        store.insert(row(docs, {{docs.tradeno, key}, {docs.note, note}, {docs.qty, qty}, {docs.kind, kind}}));
    const HostLines& lines = hostLines();
    for (const auto& [key, line, good] : {std::tuple("A3", 1, "G1"), {"A3", 2, "G2"}, {"A1", 1, "G9"}})
        store.insert(row(lines, {{lines.tradeno, key}, {lines.line_no, line}, {lines.goodno, good}}));
    for (const auto& [code, name] : {std::pair("S1", "一倉"), {"S2", "二倉"}})
        store.insert(row(hostRooms(), {{hostRooms().stno, code}, {hostRooms().stname, name}}));
}

} // namespace pdvex::test
