#include "support/server_hosts.h"

#include "framework/line_grid.h"
#include "framework/server_grid_form.h"
#include "framework/server_record_form.h"

namespace pdvex::test {
namespace {

/// The columns of the server's table that the screens show.
struct Outp : Table {
    Outp() : Table("server", "outp") {}
    Text tradeno{this, "tradeno", 10};
    Text note{this, "note", 20};
    Number qty{this, "qty", 13, 3};
};

const Outp& outp() {
    static const Outp table;
    return table;
}

/// Documents of the server of kind 1, in the server mode.
class ServerHost : public ServerRecordForm {
public:
    explicit ServerHost(const Opening& opening)
        : ServerRecordForm(opening, "serverhost", "伺服器單據", outp(), outp().tradeno,
                           {.table = "outp", .key = "tradeno", .where = "where kind = 1"}, {}) {
        setContent(Column{field(outp().tradeno, "單號").main().codesOnServer("outp", "tradeno"),
                          field(outp().note, "說明"), field(outp().qty, "數量")});
    }
};

/// The lines of a document of the server.
struct Outpi : Table {
    Outpi() : Table("server", "outpi") {}
    Text tradeno{this, "tradeno", 10};
    Number line_no{this, "line_no", 3};
    Text goodno{this, "goodno", 20};
};

const Outpi& outpi() {
    static const Outpi table;
    return table;
}

class LinesHost : public ServerRecordForm {
public:
    explicit LinesHost(const Opening& opening)
        : ServerRecordForm(opening, "serverlines", "伺服器單據明細", outp(), outp().tradeno,
                           {.table = "outp", .key = "tradeno"}, {}) {
        Lines& lines = addServerLines(outpi(), "outpi", outpi().tradeno, outpi().line_no, outpi().goodno);
        setContent(Column{
            field(outp().tradeno, "單號").main().codesOnServer("outp", "tradeno"),
            grid(lines, {field(outpi().line_no, "項次").numbersLine(), field(outpi().goodno, "貨品")})});
    }
};

/// The server's stock rooms in one grid.
struct Rooms : Table {
    Rooms() : Table("server", "rooms") {}
    Text stno{this, "stno", 10};
    Text stname{this, "stname", 20};
};

const Rooms& rooms() {
    static const Rooms table;
    return table;
}

class RoomsHost : public ServerGridForm {
public:
    explicit RoomsHost(const Opening& opening)
        : ServerGridForm(opening, "serverrooms", "伺服器庫別", rooms(), rooms().stno, "rooms") {
        setColumns({field(rooms().stno, "庫別代號"), field(rooms().stname, "庫別名稱")});
    }
};

} // namespace

void addServerHosts(Registry& registry) {
    registry.addScreen<ServerHost>("serverhost");
    registry.addScreen<LinesHost>("serverlines");
    registry.addScreen<RoomsHost>("serverrooms");
}

QStringList serverHostNames() {
    return {"serverhost", "serverlines", "serverrooms"};
}

void makeServerHostTables(const ScratchServer& server, bool withRows) {
    server.run(
        "CREATE TABLE outp (tradeno varchar(10), note varchar(20), qty numeric(13,3), kind int default 1, "
        "delmark int default 0, deldate date)");
    server.run("CREATE TABLE outpi (tradeno varchar(10), line_no int, goodno varchar(20))");
    server.run("CREATE TABLE rooms (stno varchar(10), stname varchar(20))");
    server.run(
        "CREATE TABLE syskvlog (datadate char(8), sysname char(20), tradeno char(20), starttime char(15), "
        "cmdname char(15), hostid char(20), osuser char(20), dbuser char(20), okmark char(15), rem text, "
        "transnote char(20))");
    if (!withRows)
        return;
    server.run("INSERT INTO outp (tradeno, note, qty, kind) VALUES ('A1', '一', 1, 1), ('A2', '二', 2, 1), "
               "('A3', '三', 3, 2)");
    server.run("INSERT INTO outpi VALUES ('A3', 1, 'G1'), ('A3', 2, 'G2'), ('A1', 1, 'G9')");
    server.run("INSERT INTO rooms VALUES ('S1', '一倉'), ('S2', '二倉')");
}

} // namespace pdvex::test
