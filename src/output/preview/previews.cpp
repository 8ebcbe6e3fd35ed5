/*
 * Puts together the two previews on top of PreviewWindow and blocks until they are closed. The
 * plain one adds nothing to the window; the other appends tools whose handlers refer to local
 * variables and arguments, which works because run() returns only after the window has closed.
 */
#include "output/preview/previews.h"

#include "core/language.h"
#include "core/mail.h"
#include "core/session.h"
#include "output/preview/conversions.h"
#include "output/preview/page_view.h"
#include "output/preview/preview_window.h"
#include "platform/desktop/paths.h"
#include "platform/report/convert/stored_report.h"

#include <QFileDialog>
#include <QToolBar>

namespace pdvex {
namespace {

/// Empty when none was chosen.
QString askStoredReport(QWidget& parent, const QString& folder) {
    const QString stored = report::kStoredFormat;
    QFileDialog dialog(&parent, "Select a report to open", folder,
                       QString("%1 File (*.%1 *.%2);;XML File (*.XML *.xml)").arg(stored, stored.toLower()));
    dialog.setObjectName("openReport");
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setLabelText(QFileDialog::FileName, "Report:");
    dialog.setLabelText(QFileDialog::Accept, "Open");
    // A cancelled dialog and an empty selection both end as an empty string, which the caller
    // takes as nothing to open.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace

void showPreview(const Printers& printers, const report::Document& document) {
    const QString caption =
        bilingual("螢幕預視", "Preview") + (document.name.isEmpty() ? "" : " - " + document.name);
    PreviewWindow("preview", caption, printers, document).run();
}

void showKvpreview(const Session& session, const Printers& printers, const report::Document& document) {
    // Declared before the window, so it is destroyed after it: the view keeps a pointer to this
    // document once one has been opened.
    report::Document opened; // only looked at: printing and converting stay with `document`
    PreviewWindow window("kvpreview", bilingual("報表預覽器 V1.0", "Report Preview V1.0"), printers, document,
                         PreviewWindow::Toolbar::Floating);

    window.toolbar().addSeparator();
    window.addTool("open", "folder_open", bilingual("開啟", "Open"), {}, [&] {
        const QString path = askStoredReport(window, session.paths().programFolder());
        if (path.isEmpty())
            return;
        // If reading throws, `opened` keeps its content and the view goes on showing what it had.
        // After a success setDocument() must follow even though the address is the same, because
        // page count, scroll range and matches belong to the old content.
        opened = report::readStoredReport(path);
        window.view().setDocument(opened);
        window.setStatus(bilingual("已開啟 %1 (列印與轉檔仍使用原來的報表)",
                                   "Showing %1 (print and convert still use the first report)")
                             .arg(QFileInfo(path).fileName()));
    });
    // The conversion is captured by value, since the loop variable is gone by the time its button
    // is pressed.
    for (const Conversion& conversion : conversions())
        window.addTool(
            conversion.code, conversion.iconName, conversion.label, conversion.tooltip, [&, conversion] {
                // Cleared first, so that an earlier message does not seem to belong to a
                // conversion that gave no file.
                window.setStatus({});
                if (const auto path = convert(conversion, document, session.paths()))
                    window.setStatus(bilingual("已產生 ", "Written: ") + QDir::toNativeSeparators(*path));
            });
    window.toolbar().addSeparator();
    window.addTool("mail", "mail", bilingual("郵件", "Mail"), "E-MAIL電子郵件",
                   [&] { kvmail(session.desktop()); });
    window.run();
}

} // namespace pdvex
