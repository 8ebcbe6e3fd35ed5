/*
 * Runs a site's script file in an environment of its own. The constructor fills that environment
 * with the session's globals, the caller's extras, msgbox, the shared procedures and the table
 * functions, and run then executes the file. Each SiteProgram has its own set of open tables,
 * which the shared look-ups and the script's table functions work on together.
 */
#include "core/site_programs.h"

#include "core/csv.h"
#include "core/language.h"
#include "core/server_procedures.h"
#include "core/session.h"
#include "core/shared_procedures.h"
#include "platform/desktop/paths.h"

#include <QScopeGuard>

namespace pdvex {
namespace {

using Arguments = const ScriptArguments&;

// The answer code that a ShowBox has to return for "go on"; any other answer counts as no.
constexpr int kYes = 6;

// A value that holds no object, or an object of another kind, ends in the same error, so callers
// never get a null table.
OpenTables::TablePtr tableOf(const ScriptValue& value) {
    const auto table = std::dynamic_pointer_cast<ScriptTable>(value.asObject());
    if (!table)
        throw Error("此處須為資料表");
    return table;
}

} // namespace

void runSiteProgram(Session& session, const QString& path, const Environment& extras,
                    const ShowBox& showBox) {
    SiteProgram(session, extras, showBox).run(path);
}

// Members are built in the order the class declares them, and program_ needs environment_ to
// exist. The closures below capture this, so the object must stay where it is while the program
// can run.
SiteProgram::SiteProgram(Session& session, const Environment& extras, ShowBox showBox)
    : session_(session),
      showBox_(std::move(showBox)),
      tables_(std::make_shared<OpenTables>(session.store())),
      environment_(extras),
      program_(environment_) {
    environment_.variables = session.globals().set("nchoice", 0).merge(extras.variables);
    // path_ is read when the question is asked, which is why run stores it before it starts the
    // program.
    environment_.askToGoOn = [this] {
        return showBox_(bilingual("Y程式%1已執行很久,是否繼續?", "YProgram %1 is taking long. Go on?")
                            .arg(path_)) == kYes;
    };
    // Offered before the shared procedures, which show their own messages by calling msgbox by
    // name.
    environment_.offer("msgbox", [this](Arguments a) { return msgbox(a[0].text()); });
    offerSharedProcedures(environment_, session, tables_);
    offerTables();
    session.equipProgram(*this);
}

void SiteProgram::run(const QString& path) {
    path_ = path;
    // The connection that the program left in `_xconnectionid` is the one in use afterwards, also when
    // it failed later on.
    const auto takeConnection =
        qScopeGuard([this] { useProgramsConnection(environment_, session_.server()); });
    program_.run(path);
}

int SiteProgram::msgbox(const QString& text) {
    const int answer = showBox_(text);
    program_.set("nchoice", answer);
    return answer;
}

void SiteProgram::offerTables() {
    // With no argument the table's name comes from the program's variable cTablename.
    const auto tableName = [this](Arguments a) {
        return (a[0].isUndefined() ? program_.get("cTablename") : a[0]).text().trimmed();
    };
    environment_.open(tables_)
        .offer("openfile", [=, this](Arguments a) { return tables_->openfile(tableName(a), a[1].value()); })
        .offer("openonly",
               [=, this](Arguments a) {
                   const QString name = tableName(a);
                   if (!tables_->isOpen(name))
                       return tables_->openonly(name);
                   // Nothing could close it while the program waits, so it is told only once.
                   const QString inUse = bilingual("檔案使用中(%1)", "File in use(%1)").arg(name);
                   // The leading letter is for the box only; the error carries the plain text.
                   msgbox('W' + inUse);
                   throw Error(inUse);
               })
        .offer("closefile", [=, this](Arguments a) { tables_->close(tableName(a)); })
        .offer("select", [this](Arguments a) { tables_->select(tableOf(a[0])); })
        .offer("writeCsv", [this](Arguments a) {
            writeCsv(session_.paths().resolve(a[0].text()), tableOf(a[1])->rows());
        });
}

} // namespace pdvex
