/*
 * Runs reports from a form of criteria with a bar of output buttons. An output button calls run,
 * which gets the job from job(), adds the form's fields as variables, splits the job through
 * runsOf and hands the parts to runReport in turn. A derived dialog supplies job() and calls
 * setContent, which also makes the bar. addPrintDialog builds such a dialog from a description,
 * and addDocumentPrint builds on that for one stored document.
 */
#include "output/print/print_dialog.h"

#include "core/language.h"
#include "core/operation_log.h"
#include "framework/record_commands.h"
#include "output/preview/page_chooser.h"
#include "output/preview/printers.h"
#include "output/print/stop_key.h"

namespace pdvex {
namespace {

// Makes a dialog out of a PrintDescription. The criteria function receives the dialog itself, so
// it is called in the constructor's body, when the base form and job_ already exist. The job
// function is copied and does not depend on how long the description lives.
class DescribedDialog : public PrintDialog {
public:
    DescribedDialog(const Opening& opening, const PrintDescription& description)
        : PrintDialog(opening, description.name, description.caption), job_(description.job) {
        setOpensModal(description.modal);
        setContent(description.criteria(*this), description.kind);
    }

private:
    std::optional<PrintJob> job() override { return job_(*this); }

    decltype(PrintDescription::job) job_;
};

} // namespace

PrintDialog::PrintDialog(const Opening& opening, const QString& name, const QString& caption)
    : Form(opening, name, caption), argument_(opening.argument) {
    // Editing from the start is what lets the criteria take entry without a command to begin it.
    setState(FormState::Editing);
}

void PrintDialog::setContent(const Item& criteria, Kind kind) {
    setBody(criteria, {}, printBar(kind));
}

Item PrintDialog::printBar(Kind kind) {
    using enum Output::Mode;
    const Command print{
        .name = "prtbtn",
        .caption = bilingual("印表列印", "   Print"),
        .accessKey = 'W',
        .icon = "print",
        .tip = bilingual("按左鍵列印至印表機,按右鍵可選擇列印頁數",
                         "Press the left button to print to a printer, right-click to select print pages"),
        .action = [this] { run(Print); },
        .rights = {2},
        .rightClick =
            [this] {
                // No range means that the user gave up the choice, and then nothing is printed.
                // The left button uses the default range instead.
                if (const std::optional<report::PageRange> pages = askPageRange())
                    run(Print, *pages);
            }};
    const Command preview{.name = "prvbtn",
                          .caption = bilingual("螢幕預視", "  Preview"),
                          .accessKey = 'V',
                          .icon = "pageview",
                          .action = [this] { run(Preview); },
                          .rights = {3}};
    const Command convert{.name = "trsbtn",
                          .caption = bilingual("報表轉檔", "  Convert"),
                          .accessKey = 'T',
                          .icon = "picture_as_pdf",
                          .action = [this] { run(Convert); },
                          .rights = {4},
                          .visible = kind == Kind::Report};
    // The left button follows the site's setting on which setup to show; the right one goes
    // straight to the choice of printer whatever the setting says.
    const Command setUp{.name = "prtsetbtn",
                        .caption = bilingual("印表機設定", " Print Set"),
                        .accessKey = 'X',
                        .icon = "settings",
                        .action = [this] { bench().printers->setUp(settings()); },
                        .rights = {5},
                        .rightClick = [this] { bench().printers->choosePrinter(); }};
    const Command exportRows{.name = "exportbtn",
                             .caption = bilingual("資料匯出", "DataExprot"),
                             .accessKey = 'E',
                             .icon = "grid_on",
                             .action = [this] { run(Export); },
                             .rights = {6},
                             .visible = kind == Kind::Report && !settings().exportHidden()};
    const Command modify{.name = "prgsetbtn",
                         .caption = bilingual("程式調整", "  Modify"),
                         .accessKey = 'G',
                         .icon = "tune",
                         .action = [this] { adjust(*this); },
                         .rights = {7},
                         .visible = !settings().adjustmentHidden()};
    const Command exit{.name = "exitbtn",
                       .caption = bilingual(" 結束離開", "   Exit"),
                       .accessKey = 'H',
                       .icon = "logout",
                       .action =
                           [this] {
                               // The print bar logs to the server in the server's data kind.
                               if (settings().prgver == u"SQL")
                                   session().log().insertServerLog(
                                       windowTitle(), bilingual("離開列印", "Quit print"), "exitbtn");
                               else
                                   logAction(bilingual("離開列印", "Quit print"), "exitbtn");
                               // The form ends only after the entry is logged, since logging still
                               // uses its title and session.
                               finish();
                           },
                       .checksEntry = false};
    return bar("Prtseter1", {print, preview, convert, setUp, exportRows, modify, exit});
}

void PrintDialog::run(Output::Mode mode, report::PageRange pages) {
    std::optional<PrintJob> wanted = job();
    if (!wanted)
        return;
    // What is merged in lies on top: if a criterion and the job both give cBgoodno, the layout
    // reads the job's value.
    wanted->feed.variables = Scope().setFields(record()).merge(wanted->feed.variables);
    StopKey stopKey;
    // The vector from runsOf lives until the loop ends, so each part can be moved out of it.
    for (int made = 0; PrintJob & part : runsOf(std::move(*wanted))) {
        // The first part runs without a look at the stop key. With three parts the key is checked
        // before the second and the third.
        if (made++ > 0 && stopKey.wasPressed())
            return;
        if (!runReport(bench(), std::move(part), {mode, pages, "ex_" + objectName()}))
            return;
    }
    // Reached only when no part failed or was stopped. If the key stops a job of three parts
    // before the third, two have been put out and this is skipped.
    afterReport();
}

// A job is a single run unless a derived dialog overrides this. It is moved in with push_back
// because an initializer list would copy it.
std::vector<PrintJob> PrintDialog::runsOf(PrintJob whole) {
    std::vector<PrintJob> runs;
    runs.push_back(std::move(whole));
    return runs;
}

void addPrintDialog(Registry& registry, const PrintDescription& description) {
    // The description is captured by value, since the screen is opened long after this call and
    // possibly more than once.
    registry.addScreen(description.name, [description](const Opening& opening) {
        return std::make_unique<DescribedDialog>(opening, description);
    });
}

void addDocumentPrint(Registry& registry, const DocumentPrint& document) {
    const auto number = [document](PrintDialog& dialog) -> Item {
        // The number is shown for information only; the job below reads the opener's argument, not
        // this field.
        return shown(document.number, document.numberCaption).initially(dialog.argument().toString());
    };
    const auto job = [document](PrintDialog& dialog) {
        return document.job(dialog.store(),
                            dialog.store().findOrBlank(document.number, dialog.argument().toString()));
    };
    // The kind is left at Report, so a document can be converted too, and exported unless the
    // settings hide that button.
    addPrintDialog(
        registry,
        {.name = document.name, .caption = document.caption, .criteria = number, .job = job, .modal = true});
}

} // namespace pdvex
