#include "platform/report/printing/printing.h"

#include "platform/desktop/files.h"
#include "platform/report/page_painter.h"
#include "platform/report/pdf.h"
#include "platform/values/error.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScopeGuard>

namespace pdvex::report {
namespace {

QPageLayout sheetFor(const Document& document) {
    const PrinterBlock& block = document.printer;
    QPageLayout sheet = pageLayoutOf(document.paper);
    if (const auto id = QPageSize::id(block.paperSize.value_or(0)); id != QPageSize::Custom)
        sheet.setPageSize(QPageSize(id));
    else if (block.paperWidth > 0 && block.paperLength > 0)
        sheet.setPageSize(
            QPageSize(QSizeF(*block.paperWidth, *block.paperLength) / 10, QPageSize::Millimeter));
    return sheet;
}

std::optional<QPrinter::PaperSource> sourceOf(int windowsCode) {
    static const std::map<int, QPrinter::PaperSource> sources{
        {1, QPrinter::Upper},        {2, QPrinter::Lower},          {3, QPrinter::Middle},
        {4, QPrinter::Manual},       {5, QPrinter::Envelope},       {6, QPrinter::EnvelopeManual},
        {7, QPrinter::Auto},         {8, QPrinter::Tractor},        {9, QPrinter::SmallFormat},
        {10, QPrinter::LargeFormat}, {11, QPrinter::LargeCapacity}, {14, QPrinter::Cassette},
        {15, QPrinter::FormSource}};
    const auto found = sources.find(windowsCode);
    return found == sources.end() ? std::nullopt : std::optional(found->second);
}

void setUp(QPrinter& printer, const Document& document) {
    const PrinterBlock& block = document.printer;
    // Layouts are shared by workstations, and not each of them has the printer that one names.
    if (!block.device.isEmpty() && QPrinterInfo::availablePrinterNames().contains(block.device))
        printer.setPrinterName(block.device);
    printer.setDocName(document.name);
    printer.setFullPage(true);
    const QPageLayout sheet = sheetFor(document);
    printer.setPageSize(sheet.pageSize());
    printer.setPageOrientation(sheet.orientation());
    if (const auto source = sourceOf(block.source.value_or(0)))
        printer.setPaperSource(*source);
    if (block.copies)
        printer.setCopyCount(std::max(*block.copies, 1));
}

} // namespace

void print(const Document& document, QPrinter& printer, PageRange range, const Progress& progress) {
    const std::span<const Page> pages = pagesIn(document, range);
    if (pages.empty())
        return;

    const QScopeGuard restore([&printer, name = printer.printerName(), layout = printer.pageLayout(),
                               fullPage = printer.fullPage(), source = printer.paperSource(),
                               copies = printer.copyCount()] {
        if (printer.printerName() != name)
            printer.setPrinterName(name);
        printer.setFullPage(fullPage);
        printer.setPageLayout(layout);
        printer.setPaperSource(source);
        printer.setCopyCount(copies);
    });
    setUp(printer, document);

    const Error failure(
        QString("無法使用印表機 %1")
            .arg(printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName()));
    QPainter painter;
    if (!painter.begin(&printer))
        throw failure;
    try {
        paintPages(painter, printer, pages, progress);
    } catch (...) {
        printer.abort();
        throw;
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        throw failure;
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        QByteArray pdf = readFile(printer.outputFileName());
        fileTextAsWritten(pdf, pages);
        writeFile(printer.outputFileName(), pdf);
    }
}

} // namespace pdvex::report
