/*
 * Registers the prints of supplier statements, receipt totals and payments. The last two are plain
 * dialogs, each described by its criteria and a function that makes the job. The statements need a
 * class, because one request yields several reports: `job` selects the suppliers and `runsOf`
 * turns each of them into a statement, or into nothing.
 */
#include "framework/common_entries.h"
#include "framework/messages.h"
#include "payables/rules/account_reports.h"
#include "payables/screens/report_criteria.h"
#include "payables/screens/screens.h"
#include "schema/settlements.h"
#include "schema/subcontractor_receipts.h"

namespace pdvex {
namespace {

using namespace db;

DateRange receiptPeriod() {
    return DateRange(outinp.datadate, "進貨期間 從");
}

/// Every supplier's statement is a report of its own, with its own page numbers.
class StatementsPrint : public PrintDialog {
public:
    explicit StatementsPrint(const Opening& opening) : PrintDialog(opening, "posupde", "加工對帳明細報表") {
        setContent(Column{suppliers_, received_, note("每家廠商各印一份,按 F4 可中止其餘廠商")});
    }

private:
    // This job only carries the chosen suppliers as rows and names no report; the printable jobs
    // are made from it in `runsOf`.
    std::optional<PrintJob> job() override {
        return PrintJob{.feed = {store().select(from(sup.supn).where(suppliers_.in(*this).of(sup.supno)))}};
    }

    std::vector<PrintJob> runsOf(PrintJob suppliers) override {
        std::vector<PrintJob> statements;
        for (const Record& supplier : suppliers.feed.rows) {
            // A supplier without open lines gives no statement and is passed over. The variables
            // of the common feed are merged into each statement.
            if (std::optional<PrintJob> statement = statementFor(store(), supplier, received_.in(*this)))
                statements.emplace_back(std::move(*statement)).feed.variables.merge(suppliers.feed.variables);
        }
        // Two cases end with nothing to print: no supplier is in the range, or those found have
        // nothing open in the period.
        if (statements.empty())
            msgbox(suppliers.feed.rows.empty() ? kNoSuchRows : "C這些廠商在此期間沒有未結清的進貨");
        return statements;
    }

    const CodeRange suppliers_ = supplierRange();
    const DateRange received_ = receiptPeriod();
};

} // namespace

void registerAccountPrints(Registry& registry) {
    registry.addScreen<StatementsPrint>("posupde");

    // The lambdas below capture these by value, since they are called after this function has
    // returned.
    const CodeRange suppliers = supplierRange();
    const DateRange received = receiptPeriod();
    const auto totalsCriteria = [=](Form&) { return Column{suppliers, received}; };
    const auto totals = [=](Form& form) {
        return receiptTotals(form.store(), suppliers.in(form), received.in(form));
    };
    addPrintDialog(registry, {"pototde", "加工對帳總計表", totalsCriteria, totals});

    const DateRange paid(cashout.datadate, "查詢期間 從");
    const auto paymentsCriteria = [=](Form&) {
        return Column{paid, key(cashout.supno, "廠商代號", "seeksup"),
                      ofSupplier(sup.supname, cashout.supno, "廠商名稱")};
    };
    // The supplier is a single code in the form's record, not a range, so it is read from there.
    const auto paidOut = [=](Form& form) {
        return payments(form.store(), form.record()[cashout.supno], paid.in(form));
    };
    addPrintDialog(registry, {"pdayco", "期間託工付款明細表", paymentsCriteria, paidOut});
}

} // namespace pdvex
