/*
 * Holds the table of file formats a report can be converted to, and carries out one conversion.
 * The dialog's answer is first cut down to a document of the chosen pages, then resolved to a
 * path, and only then written under a progress window. Giving up in the dialog or during the
 * writing ends in an empty result, while a range without pages is refused by an exception.
 */
#include "output/preview/conversions.h"

#include "core/language.h"
#include "framework/messages.h"
#include "output/preview/conversion_dialog.h"
#include "output/preview/page_chooser.h"
#include "output/preview/page_progress.h"
#include "platform/desktop/paths.h"
#include "platform/report/convert/convert.h"
#include "platform/report/convert/stored_report.h"
#include "platform/report/pdf.h"
#include "platform/values/error.h"

namespace pdvex {
namespace {

using report::Document;

QString officeHint(const QString& program) {
    return program +
           bilingual(
               "轉檔會因資料或系統電腦環境不同如記憶體大小或報表排版方式,產生一些不正確性,可以減少頁數或資料量減少發生,或以資料匯出方式進行",
               " Conversion information or system computer environment, such as the size of the memory or statements typesetting, some inaccuracies, you can reduce the number of pages or the amount of data to reduce the occurrence or export data");
}

/// For a writer that has no progress to tell.
auto inOneStep(void (*write)(const Document&, const QString&)) {
    // The progress argument is dropped, and with it the chance to cancel: withProgress() notices a
    // click only when the writer reports. Such a conversion runs to its end once begun.
    return [write](const Document& document, const QString& path, const report::Progress&) {
        write(document, path);
    };
}

Document excerpt(const Document& document, const QString& scope) {
    // An empty scope becomes the default range, which stands for all pages. The header fields are
    // copied unchanged, so the excerpt keeps the report's name, paper and printer.
    const auto pages = report::pagesIn(document, orderedRange(scope));
    if (pages.empty())
        throw Refusal(bilingual("報表只有 %1 頁,沒有頁次 %2", "The report has %1 pages, and no pages %2")
                          .arg(document.pages.size())
                          .arg(scope));
    return {document.name, document.paper, document.printer, {pages.begin(), pages.end()}};
}

} // namespace

std::vector<Conversion> conversions() {
    const QString stored = report::kStoredFormat;
    // Each code must also be in the dialog's format list, or nothing is selected there. An empty
    // hint leaves out the dialog's hint label, and a trailing false suppresses the notice of the
    // chosen range.
    return {
        {"XLS", "Excel", "table_view", "轉EXCEL", officeHint("Excel"), inOneStep(report::writeSpreadsheet)},
        {"DOC", "Word", "description", "轉WORD", officeHint("WORD"),
         inOneStep(report::writeWordProcessorFile)},
        {"PDF", "PDF", "picture_as_pdf", "轉英文PDF", {}, report::writePdf},
        {"HTML", "HTML", "language", "轉HTML", officeHint("HTML"), inOneStep(report::writeHtml), false},
        {"JPG", "JPG", "image", "轉JPG", {}, report::writeJpegs, false},
        {"TXT", "TXT", "notes", "轉文字檔TXT",
         bilingual(
             "轉文字檔之表頭為欄位排列順序說明,與內容資料非對位,資料內容為對齊",
             "Turn text file header description field order, and content information of non-aligned bit, data content"),
         inOneStep(report::writePlainText)},
        {stored, stored, "archive", "轉" + stored + "行動報表檔",
         stored +
             bilingual(
                 "為行動報表檔,可使用岫禾報表預覽工具打開或列印,大幅提高報表可攜及保密性",
                 " Action report file to open or print the report preview tool , a substantial increase in the statements of portability and confidentiality"),
         inOneStep(report::writeStoredReport)},
    };
}

std::optional<QString> convert(const Conversion& conversion, const Document& document, const Paths& paths) {
    const auto options = askConversionOptions(conversion.code, conversion.hint);
    if (!options)
        return std::nullopt;
    // Done before anything is written, so a range outside the report leaves no file behind.
    const Document chosen = excerpt(document, options->cPageScope);
    if (conversion.showsScope && !options->cPageScope.isEmpty()) {
        msgbox('D' + options->cPageScope);
        clearNotice();
    }

    const bool asPictures = conversion.code == "JPG";
    // Pictures need a stem to number: "output.JPG" becomes "output".
    const QString name = asPictures ? QString(options->cOutputFile).remove(".JPG") : options->cOutputFile;
    // A stem is resolved as its first picture, lest it be taken for a folder of the same name.
    const QString firstPicture = asPictures ? "1.JPG" : "";
    // For pictures "output1.JPG" is resolved, and the writer gets that path less its last five
    // characters, ending in "output". For other formats the suffix is empty and nothing is cut.
    const QString path = paths.resolve(name + firstPicture);
    if (!withProgress(bilingual("轉檔中", "Converting"), [&](const report::Progress& progress) {
            conversion.write(chosen, path.chopped(firstPicture.size()), progress);
        }))
        return std::nullopt;
    if (asPictures)
        msgbox(QString("S轉檔完成,共轉%1張,主檔名為:").arg(chosen.pages.size(), 5) + name + "1.JPG....");
    // For pictures this is the path of the first one, not the stem the writer was given.
    return path;
}

} // namespace pdvex
