/*
 * Lets a site program print, preview or convert a layout over its current table. xReport picks the
 * route by mode and kind, and pagesFor collects rows and variables into a PrintJob for the routes
 * that need pages. Those pages go to the printer, the preview, a text file or, from bz_rpt2pdf, a
 * PDF file. The page-range window can be called by the program or by xReport, and it leaves its
 * answer in the program's variables as well as returning it.
 */
#include "output/print/older_report_run.h"

#include "core/language.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/site_programs.h"
#include "framework/messages.h"
#include "output/preview/previews.h"
#include "output/preview/printers.h"
#include "output/print/job/print_job.h"
#include "platform/desktop/files.h"
#include "platform/desktop/paths.h"
#include "platform/report/convert/convert.h"
#include "platform/report/pdf.h"
#include "platform/report/pdf_protection.h"
#include "platform/values/text.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>

namespace pdvex {
namespace {

using Arguments = const ScriptArguments&;

constexpr int kMostPages = 9999;

/// The layout's pages over the program's current table. The layout finds those of the program's variables
/// that it names.
report::Document pagesFor(SiteProgram& site, const QString& layout) {
    const Session& session = site.session();
    PrintJob job;
    job.layout = layout.trimmed();
    const OpenTables::TablePtr& table = site.tables().current();
    // Without a current table the job keeps its default rows and the layout is still run.
    if (table)
        job.feed.rows = table->rows();
    // This is the order in which findLayout searches, so the file scanned here is the one that
    // pagesOf loads. When neither exists, nothing is scanned and pagesOf throws the error that
    // names the layout.
    for (const char* extension : {".frx", ".lbx"}) {
        const std::optional<QString> path = session.paths().find(job.layout + extension);
        if (!path)
            continue;
        static const QRegularExpression names("[A-Za-z_][A-Za-z0-9_]*");
        // Each word of the file is tried as a variable name: "cTradeno + 1" yields cTradeno. Words
        // for which the program has no plain value, such as the layout's own keywords, are passed
        // over. A name that occurs twice is just set again.
        for (const auto& name : names.globalMatch(QString::fromUtf8(readFile(*path)))) {
            const ScriptValue variable = site.program().get(name.captured());
            if (const Value* value = variable.asValue())
                job.feed.variables.set(name.captured(), *value);
        }
        break;
    }
    return pagesOf(session, std::move(job));
}

int numberIn(SiteProgram& site, const QString& name, int otherwise) {
    const ScriptValue variable = site.program().get(name);
    // value() is reached only for a plain value. Even then a text gives the fallback, since only
    // the kind Number is taken.
    if (variable.isUndefined() || variable.asFunction() || variable.asObject() || variable.asList())
        return otherwise;
    const Value value = variable.value();
    return value.kind() == Value::Kind::Number ? int(value.number().toInt()) : otherwise;
}

/// The window in which the user chooses the pages to print; it changes the program's `lnbegpageno` and
/// `lnendpageno`.
report::PageRange getpageno(SiteProgram& site) {
    // The total comes from the program's own variable, not from pages made here; without a number
    // in it, 100 is shown.
    const int total = numberIn(site, "nTotpage", 100);
    QDialog window(QApplication::activeWindow());
    window.setObjectName("getpageno");
    window.setWindowTitle(bilingual("列印頁數選擇視窗", "Print pages to select"));
    const auto entry = [&](const QString& name, int value) {
        auto* box = new QSpinBox;
        box->setObjectName(name);
        box->setRange(0, kMostPages);
        // A total of 12000 is entered as 9999, while the label below still shows 12000.
        box->setValue(std::clamp(value, 0, kMostPages));
        box->setAlignment(Qt::AlignRight);
        box->setButtonSymbols(QAbstractSpinBox::NoButtons);
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance("99999") + 12);
        return box;
    };
    QSpinBox* first = entry("lnbegpageno", 1);
    QSpinBox* last = entry("lnendpageno", total);
    auto* range = new QHBoxLayout;
    range->addWidget(new QLabel(bilingual("列印頁數:從", "Print page:From")));
    range->addWidget(first);
    range->addWidget(new QLabel(bilingual(" 至", " to")));
    range->addWidget(last);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    buttons->button(QDialogButtonBox::Ok)->setText(bilingual("確定", "OK"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &window, &QDialog::accept);
    auto* column = new QVBoxLayout(&window);
    column->addWidget(new QLabel(bilingual("總頁數:", "Total pages:") + QString::number(total)));
    column->addLayout(range);
    column->addWidget(buttons);
    // Only leaving the entries ends the window.
    window.setWindowFlag(Qt::WindowCloseButtonHint, false);
    // Escape rejects a dialog, so the window is then shown again with its entries kept. The code
    // below can therefore rely on a confirmed range.
    while (window.exec() != QDialog::Accepted) {
    }

    int begin = first->value(), end = last->value();
    // With 8 to 3 entered, the message already names 3 to 8, and the swap then makes the range
    // match it. Equal numbers are left alone and mean a single page.
    if (end < begin) {
        site.msgbox(bilingual("S頁數起迄輸入錯誤,電腦自動調整為從",
                              "Spage number input error,computer automatically replace from") +
                    QString("%1").arg(end, 5) + bilingual(" 至 ", " to ") + QString("%1").arg(begin, 5));
        std::swap(begin, end);
    }
    // The program gets the corrected order, so its variables agree with the range that is
    // returned.
    site.program().set("lnbegpageno", Decimal(begin));
    site.program().set("lnendpageno", Decimal(end));
    return {begin, end};
}

void writeText(SiteProgram& site, const report::Document& document) {
    const QString path = site.session().tempfile('F') + ".txt";
    // The leading C, like the S below, is the box letter and not part of the message. This box
    // comes before the writing, the other only after the writing has ended without an exception.
    site.msgbox(bilingual("C檔案名稱:", "CFilename:") + path);
    report::writePlainText(document, path);
    clearNotice();
    site.msgbox(bilingual("S檔案名稱:", "SFilename:") + path +
                bilingual("  轉檔完成", "  Conversion to complete"));
}

// A mode other than 1, 2 or 3 does nothing and gives no message, and so does a kind that mode 3
// does not handle.
void xReport(SiteProgram& site, const Printers& printers, int mode, const QString& layout, int kind) {
    const Settings& settings = site.session().settings();
    if (mode == 1) {
        // The pages are made before the range is asked for, so a missing or faulty layout throws
        // before the window opens.
        const report::Document document = pagesFor(site, layout);
        if (!settings.pagesAsked())
            return printers.print(document);
        printers.print(document, getpageno(site));
    } else if (mode == 2) {
        showPreview(printers, pagesFor(site, layout));
    } else if (mode == 3) {
        // Kind 0, which a call without a third argument also gives, stands for the site's setting.
        // If the setting is 0 too, a text file is written, just as for kind 3.
        if (kind == 0)
            kind = settings.fileReportKind();
        if (kind == 1) {
            // This kind makes no pages: the layout is not used, and the program's own function
            // eprint is called without arguments.
            const ScriptValue eprint = site.program().get("eprint");
            if (!eprint.asFunction())
                throw Error(
                    bilingual("清單只能在匯出程式中產生", "A list can be made only by an export program"));
            (*eprint.asFunction())(ScriptArguments());
        } else if (kind == 0 || kind == 3) {
            writeText(site, pagesFor(site, layout));
        }
    }
}

/// Without a PDF printer, the file is written directly. A password that is asked for is set before the file
/// is written, so that it is never on disk unprotected.
void bz_rpt2pdf(SiteProgram& site, Arguments a) {
    // Arguments left out count as empty text, so a call with three sets neither password. Counted
    // from 0, the layout is 1, the file 2, the user password 3 and the owner password 4.
    const auto text = [&](int index) { return index < int(a.size()) ? a[index].text() : QString(); };
    // A password of blanks counts as none; any other is used untrimmed.
    const auto password = [&](int index) { return isBlank(text(index)) ? QString() : text(index); };
    const QByteArray pdf = report::protectedPdf(report::pdfOf(pagesFor(site, text(1))),
                                                {.user = password(3), .owner = password(4)});
    writeFile(site.session().paths().resolve(text(2).trimmed()), pdf);
}

} // namespace

void offerOlderReportProcedures(SiteProgram& program, Printers& printers) {
    program.environment()
        .offer("xReport",
               [&program, &printers](Arguments a) {
                   // Without arguments the mode is 0, for which xReport does nothing.
                   xReport(program, printers, a.size() > 0 ? a[0].integer() : 0,
                           a.size() > 1 ? a[1].text() : QString(), a.size() > 2 ? a[2].integer() : 0);
               })
        .offer("getpageno", [&program](Arguments) { getpageno(program); })
        .offer("bz_rpt2pdf", [&program](Arguments a) { bz_rpt2pdf(program, a); });
}

} // namespace pdvex
