#pragma once

#include "core/open_tables.h"
#include "platform/script/program.h"

namespace pdvex {

class Session;

/// Shows a `msgbox` text, box letter included, and gives the code of the answer.
using ShowBox = std::function<int(const QString& text)>;

/// Runs a `.prg` file with what docs/customising.md promises every site program: the session's globals,
/// the shared procedures and the tables. `extras` adds the caller's own variables and objects:
///
///     runSiteProgram(session, path, Environment().offer("ooKey", form), showBox);
///
/// A failure is a ScriptError that names the file and the line.
void runSiteProgram(Session& session, const QString& path, const Environment& extras, const ShowBox& showBox);

/// The same in steps, for a caller that hands over tables or offers functions that reach into the program.
class SiteProgram {
public:
    SiteProgram(Session& session, const Environment& extras, ShowBox showBox);

    void run(const QString& path);

    Session& session() const { return session_; }
    Environment& environment() { return environment_; }
    Program& program() { return program_; }
    OpenTables& tables() { return *tables_; }
    /// Also leaves the answer in the program's `nchoice`.
    int msgbox(const QString& text);

private:
    void offerTables();

    Session& session_;
    ShowBox showBox_;
    QString path_;
    std::shared_ptr<OpenTables> tables_;
    Environment environment_;
    Program program_;
};

} // namespace pdvex
