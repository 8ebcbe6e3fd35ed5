/*
 * Takes a print job to its destination. An empty job may end in a message at once; an export works
 * on the raw rows and lays out no pages. Otherwise the job is turned into a document under a
 * progress display, and the document goes to the printer or to one of two previews. The job is
 * used up by the layout, so whatever is needed from it later has to be read before.
 */
#include "output/print/report_run.h"

#include "core/csv.h"
#include "core/language.h"
#include "core/session.h"
#include "core/shared_procedures.h"
#include "framework/messages.h"
#include "framework/start_program.h"
#include "framework/workbench.h"
#include "output/lists/export_program.h"
#include "output/preview/page_progress.h"
#include "output/preview/previews.h"
#include "output/preview/printers.h"
#include "platform/desktop/files.h"
#include "platform/desktop/paths.h"
#include "platform/values/error.h"

#include <QDir>
#include <QScopeGuard>

namespace pdvex {
namespace {

void exportRawRows(const Session& session, const RowSet& rows) {
    const QString path = session.tempfile('F') + ".csv";
    writeCsv(path, rows);
    openDocument(session, path);
}

void makeExportProgram(const Paths& paths, const QString& name) {
    // The model may consist of several files with one base name. Each is copied under the new name
    // with its own extension, so stdrptexport.prg becomes the name followed by .prg.
    const QFileInfoList models = QDir(paths.resolve("prg")).entryInfoList({"stdrptexport.*"}, QDir::Files);
    if (models.isEmpty())
        throw Error(bilingual("找不到檔案 %1", "The file %1 was not found").arg("prg\\stdrptexport.prg"));
    const QString target = "prg\\" + name + '.';
    for (const QFileInfo& model : models)
        writeFile(paths.resolve(target + model.completeSuffix()), readFile(model.filePath()));
    msgbox(bilingual("S自生匯出格式檔:", "SAutomatically generate the export format file:") + target + '*' +
           bilingual(" 已完成,修改格式請至調整功能修改",
                     " Completed, modify the format to adjust the function to modify"));
}

// Without an export program the user is offered the raw rows first, and a generated program only
// after declining those. Generating one does not run it, and declining both exports nothing.
void exportRows(Session& session, const PrintJob& job, const QString& name) {
    const QString file = name + ".prg";
    if (const std::optional<QString> path = session.paths().find(file))
        runExportProgram(session, *path, job.feed.rows, variablesOf(session, job), showProgramBox);
    else if (confirmed(bilingual("Y匯出格式檔未製作,檔名:", "YExport format file is not produced,filename:") +
                       file + bilingual("  !以原始資料匯出EXCEL", "  !Export raw excel data")))
        exportRawRows(session, job.feed.rows);
    else if (confirmed(bilingual("Y自動產生匯出格式檔:", "YAutomatically generate the export format file:") +
                       file))
        makeExportProgram(session.paths(), name);
}

std::optional<report::Document> makePages(const Session& session, PrintJob job) {
    msgbox(bilingual("C報表資料整理中,請稍後!....", "CReport data compilation, please wait!...."));
    // A guard rather than a call at the end, so that the notice also goes away when the layout
    // throws.
    const QScopeGuard done([] { clearNotice(); });
    // Stays empty when pagesOf() delivers nothing, which runReport() passes on as false.
    std::optional<report::Document> document;
    withProgress(bilingual("報表資料整理中", "Preparing the report"), [&](const report::Progress& progress) {
        document = pagesOf(session, std::move(job), progress);
    });
    return document;
}

} // namespace

bool runReport(Workbench& bench, PrintJob job, const Output& output) {
    // An empty job without a message of its own goes on and is processed like any other.
    if (job.feed.rows.empty() && !job.whenEmpty.isEmpty()) {
        msgbox(job.whenEmpty);
        return false;
    }
    if (output.mode == Output::Mode::Export) {
        exportRows(bench.session(), job, output.exportProgram);
        // True even when the user declined every offer of the export.
        return true;
    }

    // Must stand before the job is moved from in the next statement. A job that takes no page
    // range gets the default one, whatever the caller asked for.
    const report::PageRange pages = job.takesPageRange ? output.pages : report::PageRange();
    const std::optional<report::Document> document = makePages(bench.session(), std::move(job));
    if (!document)
        return false;
    // Only direct printing uses the page range; the previews receive the whole document. Convert
    // is what remains for the last branch.
    if (output.mode == Output::Mode::Print)
        bench.printers->print(*document, pages);
    else if (output.mode == Output::Mode::Preview)
        showPreview(*bench.printers, *document);
    else
        showKvpreview(bench.session(), *bench.printers, *document);
    return true;
}

} // namespace pdvex
