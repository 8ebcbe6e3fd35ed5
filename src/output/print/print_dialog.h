#pragma once

#include "framework/form.h"
#include "output/print/range_fields.h"
#include "output/print/report_run.h"

namespace pdvex {

/// Criteria above the print bar (`prtseter`). It is modeless unless setOpensModal() says otherwise, and its
/// fields always take entry. Layouts and export programs read each of them under its type letter and its
/// name, such as `cBgoodno`, unless the job has a variable of that name.
class PrintDialog : public Form {
public:
    /// Labels can be neither converted nor exported.
    enum class Kind { Report, Labels };

    PrintDialog(const Opening& opening, const QString& name, const QString& caption);

    /// What the opener handed over: the key on its screen.
    const Value& argument() const { return argument_; }

protected:
    void setContent(const Item& criteria, Kind kind = Kind::Report);

    /// Called for every press of an output button. Nothing when the user was told why not, or gave up.
    virtual std::optional<PrintJob> job() = 0;
    /// The reports that the job is run as, one after the other.
    virtual std::vector<PrintJob> runsOf(PrintJob whole);
    /// Not called when there was nothing to report.
    virtual void afterReport() {}

private:
    Item printBar(Kind kind);
    void run(Output::Mode mode, report::PageRange pages = {});

    Value argument_;
};

/// An ordinary print dialog:
///
///     const CodeRange lines(workline.line_no, "生產線代號 從", "seekline");
///     addPrintDialog(registry, {
///         .name = "pworkline",
///         .caption = "生產線資料列印",
///         .criteria = [=](Form&) -> Item { return lines; },
///         .job = [=](Form& form) {
///             return PrintJob{.layout = "rpworkline",
///                             .feed = {.rows = linesBetween(form.store(), lines.in(form))},
///                             .whenEmpty = kNothingFound};
///         }});
struct PrintDescription {
    QString name;
    QString caption;
    std::function<Item(PrintDialog&)> criteria;
    std::function<std::optional<PrintJob>(PrintDialog&)> job;
    PrintDialog::Kind kind = PrintDialog::Kind::Report;
    bool modal = false;
};

void addPrintDialog(Registry& registry, const PrintDescription& description);

/// The modal dialog that prints the stored document whose number it is opened with.
struct DocumentPrint {
    QString name;
    QString caption;
    Field number;
    QString numberCaption;
    /// The header is blank when there is no such document. See job/document_feed.h.
    std::function<PrintJob(Store&, const Record& header)> job;
};

void addDocumentPrint(Registry& registry, const DocumentPrint& document);

} // namespace pdvex
