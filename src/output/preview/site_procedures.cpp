/*
 * Registers workstation procedures in a site program's environment and keeps its table csResult in
 * step with the printer setup. A page setup confirmed earlier in the run is opened as a table at
 * registration, and a later confirmed one is added under the same name. The procedures hold
 * references to the session and the printers, so both must outlive the environment.
 */
#include "output/preview/site_procedures.h"

#include "core/language.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/site_programs.h"
#include "output/preview/printers.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/paths.h"
#include "platform/report/layout_file.h"

#include <QFileInfo>

#include <list>

namespace pdvex {
namespace {

using Arguments = const ScriptArguments&;

/// Writes the current printer's paper, tray and copies over those that the layout already stores.
void set92pzno(const Session& session, const Printers& printers, const QString& layoutFile) {
    using report::PrinterBlock;
    if (!session.settings().printerIntoLayouts())
        return;
    QString name = layoutFile.trimmed();
    // "rpt" becomes "rpt.frx", while "rpt.lbx" stays as it is.
    if (QFileInfo(name).suffix().isEmpty())
        name += ".frx";
    const QString path = session.paths().find(name).value_or(session.paths().resolve(name));

    report::Layout layout = report::loadLayout(path);
    const PrinterBlock stored = layout.printer, current = printers.current();
    // A layout that stores a paper size but no tray takes over the current size and stays without
    // a tray. The test reads the copy taken before the loop.
    for (const auto setting : {&PrinterBlock::paperSize, &PrinterBlock::paperWidth,
                               &PrinterBlock::paperLength, &PrinterBlock::source, &PrinterBlock::copies})
        if (stored.*setting)
            layout.printer.*setting = current.*setting;
    // A repeated call with the same printer setup finds no difference and leaves the file
    // untouched.
    if (layout.printer != stored) {
        report::saveLayout(layout, path);
        session.shareFiles();
    }
}

void genlnk(const Session& session, const QString& name, const QString& program, const QString& icon,
            const QString& folder) {
    const auto full = [&](const QString& path) {
        // A blank argument is passed on as an empty path instead of being resolved, so an omitted
        // icon or folder stays omitted.
        return path.trimmed().isEmpty() ? QString() : session.paths().resolve(path.trimmed());
    };
    session.desktop().makeShortcut(
        {.name = name.trimmed(),
         .program = full(program),
         .icon = full(icon),
         .folder = full(folder),
         .description = bilingual("岫禾ERP執行捷徑 2005.05.10", "Tovrane ERP run path 2005.05.10")});
}

} // namespace

void offerWorkstationProcedures(SiteProgram& program, Printers& printers) {
    // The program may still hold the table of an earlier call, so each one's rows are kept.
    const auto openResult = [&program, &printers, kept = std::make_shared<std::list<RowBuffer>>()] {
        // A std::list never moves its elements as it grows, so rows handed out earlier stay where
        // they are; a vector could move them. The shared pointer lets all copies of this lambda
        // use one list. A confirmed setup must exist before this is called, which both callers
        // check.
        program.tables().add("csResult", kept->emplace_back(*printers.csResult()));
    };
    if (printers.csResult()) {
        openResult();
        program.tables().select(nullptr);
    }
    const Session& session = program.session();
    program.environment()
        .offer("setprinter",
               [&printers, openResult](Arguments) {
                   // After a cancelled dialog the table of the earlier setup stays open.
                   if (printers.setprinter())
                       openResult();
               })
        .offer("getPrn",
               [&session, &printers](Arguments) {
                   if (session.settings().printerChosenWithSetup())
                       printers.chooseSetup();
                   else
                       printers.choosePrinter();
               })
        .offer("set92pzno", [&session, &printers](Arguments a) { set92pzno(session, printers, a[0].text()); })
        .offer("genlnk", [&session](Arguments a) {
            genlnk(session, a[0].text(), a[1].text(), a[2].text(), a[3].text());
        });
}

} // namespace pdvex
