/*
 * Reads printed pages back as text. A PrinterTray sends the print jobs to a file and hooks
 * onPrinted; its handler passes the pages of the printed range to read(), which appends them to
 * one Printout until take() empties it. printOut() does this for a single click.
 */
#include "support/print_story.h"

#include "core/session.h"
#include "framework/workbench.h"
#include "output/preview/printers.h"
#include "platform/report/page_painter.h"
#include "schema/goods.h"

namespace pdvex::test {
namespace {

using report::PlacedText;

void read(const report::Page& page, Printout& printout) {
    std::vector<PlacedText> texts = page.texts;
    std::erase_if(texts, [](const PlacedText& text) { return text.text.trimmed().isEmpty(); });
    // Tops are rounded so that small differences stay on one line: 10.2 and 10.4 both give 10, but
    // 10.6 gives 11 and so another line.
    const auto lineOf = [](const PlacedText& text) {
        return std::pair(text.bandNumber, qRound(text.rect.top()));
    };
    std::ranges::stable_sort(
        texts, {}, [&](const PlacedText& text) { return std::pair(lineOf(text), text.rect.left()); });

    const auto add = [](QStringList& lines, bool goesOn, const QString& text) {
        if (goesOn)
            lines.last() += '|' + text;
        else
            lines << text;
    };
    QStringList& lines = printout.pages.emplace_back();
    const PlacedText* previous = nullptr;
    for (const PlacedText& text : texts) {
        add(lines, previous && lineOf(*previous) == lineOf(text), text.text.trimmed());
        // Details are joined by band alone, so a detail band with two lines of text gives two
        // entries in the page but one here.
        if (text.band == report::BandKind::Detail)
            add(printout.details, previous && previous->bandNumber == text.bandNumber, text.text.trimmed());
        previous = &text;
    }
}

} // namespace

QStringList Printout::lines() const {
    QStringList all;
    for (const QStringList& page : pages)
        all << page;
    return all;
}

PrinterTray::PrinterTray(Workbench& bench, const QString& picture) : bench_(bench) {
    constexpr int kMostPictures = 3;
    const QString folder = picture.isEmpty() ? QString() : qEnvironmentVariable("PDVEX_SCREENSHOTS");
    bench.printers->printToFile(bench.session().tempfile('F') + ".pdf");
    // The folder and picture names are copied, because the handler runs after the constructor's
    // arguments are gone.
    bench.printers->onPrinted = [=, this](const report::Document& document, report::PageRange range) {
        for (const report::Page& page : report::pagesIn(document, range)) {
            read(page, printed_);
            // The number counts pages since the last take(), so after one it starts at 1 again and
            // saves over the earlier pictures.
            if (const int number = int(printed_.pages.size()); !folder.isEmpty() && number <= kMostPictures)
                report::pageImage(page, document.paper, 110)
                    .save(QString("%1/%2-%3.png").arg(folder, picture).arg(number));
        }
    };
}

PrinterTray::~PrinterTray() {
    // The handler holds this tray's address, so it must not stay behind when the tray is gone.
    bench_.printers->onPrinted = {};
}

Printout printOut(Driver& driver, Workbench& bench, const QString& picture, Driver::Where where) {
    PrinterTray tray(bench, picture);
    driver.click("prtbtn", where);
    return tray.take();
}

std::vector<std::pair<Field, Value>> labelledGoods() {
    using db::goods;
    return {{goods.goodno, "GEAR-01"}, {goods.goodname, "傳動齒輪"}, {goods.gbarcode, "4710001"},
            {goods.kindno, "成品"},    {goods.listprice, 12.5_d},    {goods.supno, "S1"},
            {goods.spec, "M2×40T"}};
}

} // namespace pdvex::test
