/*
 * Keeps the user's choice of printer, paper, tray and copies, and applies it when a document is
 * printed. What a document sets for itself goes before the choice, which fills just the gaps.
 * Printing, page setup and reading the settings each open a fresh QPrinter through openPrinter(),
 * so nothing carries over except through chosen_ and csResult_.
 */
#include "output/preview/printers.h"

#include "core/language.h"
#include "core/settings.h"
#include "output/preview/page_progress.h"
#include "output/preview/page_setup_rows.h"
#include "output/preview/printer_dialogs.h"
#include "platform/report/printing/printing.h"
#include "platform/values/error.h"

#include <QApplication>
#include <QPageSetupDialog>
#include <QPrinter>

namespace pdvex {

using report::PrinterBlock;

void Printers::print(const report::Document& document, report::PageRange range) const {
    const auto printer = openPrinter();
    // QPrinter falls back to PDF output when the system has no printer, so a format that is not
    // native, with no file asked for, shows that none is there.
    if (file_.isEmpty() && printer->outputFormat() != QPrinter::NativeFormat)
        throw Error(bilingual("找不到印表機,請先安裝印表機", "No printer is installed"));

    // Filled in on a copy: the caller's document stays as it was, and onPrinted receives the
    // settings the job was printed with.
    report::Document job = document;
    PrinterBlock& block = job.printer;
    if (!file_.isEmpty())
        block.device.clear();
    // A width of its own counts as a paper choice too, and then the chosen paper is not applied.
    if (!block.paperSize && !block.paperWidth)
        block.paperSize = chosen_.paperSize;
    if (!block.source)
        block.source = chosen_.source;
    // With 5 copies chosen, a document that asks for 2 prints 2, and one that asks for nothing
    // prints 5.
    if (!block.copies)
        block.copies = chosen_.copies;
    const bool finished =
        withProgress(bilingual("列印中", "Printing"), [&](const report::Progress& progress) {
            report::print(job, *printer, range, progress);
        });
    if (finished && onPrinted)
        onPrinted(job, range);
}

void Printers::choosePrinter() {
    chosen_.device = askPrinter(chosen_.device).value_or(chosen_.device);
}

void Printers::chooseSetup() {
    // Cancelling keeps the old choice; confirming replaces the whole block, device included.
    chosen_ = askPrinterSetup(chosen_).value_or(chosen_);
}

void Printers::setUp(const Settings& settings) {
    if (settings.ownPageSetup())
        setprinter();
    else
        chooseSetup();
}

bool Printers::setprinter() {
    const auto printer = openPrinter();
    QPageSetupDialog dialog(printer.get(), QApplication::activeWindow());
    dialog.setObjectName("setprinter");
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Read from the same printer object that the dialog has just changed. After a cancel the
    // earlier rows remain.
    csResult_ = pageSetupRows(*printer);
    return true;
}

PrinterBlock Printers::current() const {
    const auto printer = openPrinter();
    if (chosen_.paperSize)
        printer->setPageSize(QPageSize(QPageSize::id(*chosen_.paperSize)));
    // The paper is set on the printer first, so that the sizes read here belong to it. The
    // arguments of value_or() below are evaluated in either case, so settingsOf() must have filled
    // source and copies.
    PrinterBlock block = settingsOf(*printer);
    block.source = chosen_.source.value_or(*block.source);
    block.copies = chosen_.copies.value_or(*block.copies);
    return block;
}

// A file goes before a chosen device. With neither, the printer stays at the system's default.
std::unique_ptr<QPrinter> Printers::openPrinter() const {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!file_.isEmpty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(file_);
    } else if (!chosen_.device.isEmpty()) {
        printer->setPrinterName(chosen_.device);
    }
    return printer;
}

} // namespace pdvex
