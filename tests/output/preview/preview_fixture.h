/*
 * Sets up a session on a scratch site, a fake desktop, a printer that writes to a file and a short
 * report, so tests can open previews and read what was printed as text.
 */
#pragma once

#include "core/session.h"
#include "core/settings.h"
#include "output/preview/printers.h"
#include "output/preview/sample_report.h"
#include "support/driver.h"
#include "support/fake_desktop.h"
#include "support/scratch_site.h"

#include <QProcess>

#include <gmock/gmock.h>

namespace pdvex::test {

/// A workstation whose printer is a PDF file, and a report of three pages.
struct PreviewFixture : testing::Test, Driver {
    PreviewFixture() { printers.printToFile(site.path("printed.pdf")); }
    // This runs before the members are destroyed, so no window left open by a failed test outlives
    // the document and printers it uses.
    ~PreviewFixture() override { closeModalWindows(); }

    QString outputOf(const QString& tool, const QStringList& arguments) const {
        QProcess process;
        // Relative names such as printed.pdf are resolved in the site's folder.
        process.setWorkingDirectory(site.folder());
        process.start(tool, arguments);
        process.waitForFinished();
        return QString::fromUtf8(process.readAllStandardOutput()).simplified();
    }
    QString printed() const { return outputOf("pdftotext", {"printed.pdf", "-"}); }

    void setSetting(int position, const QString& mark) {
        Settings settings = session.settings();
        settings.setmark(Settings::kFirst, position, 1, mark);
        session.saveSettings(settings);
    }

    ScratchSite site{Engine::Sqlite};
    FakeDesktop desktop;
    Session session{site.folder(), desktop};
    Printers printers;
    report::Document document = sampleReport({"甲", "庚", "丙"});
};

} // namespace pdvex::test
