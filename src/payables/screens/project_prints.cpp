/*
 * Registers two prints that share a dialog and differ in name, period caption and report function.
 * The dialog remembers whether the project was picked or typed, and passes this on as `isWhole`,
 * which decides between one project and a prefix.
 */
#include "output/print/print_dialog.h"
#include "payables/rules/project_reports.h"
#include "payables/screens/screens.h"
#include "schema/general.h"
#include "schema/notices.h"

namespace pdvex {
namespace {

using namespace db;

/// A project from the picker is that one alone; a typed code is also all that begin with it.
class ProjectPrint : public PrintDialog {
public:
    using Report = decltype(&projectWork);

    // The report comes in as a function pointer; `projectWork` and `projectProgress` have the same
    // signature.
    ProjectPrint(const Opening& opening, const QString& name, const QString& periodCaption, Report report)
        : PrintDialog(opening, name, "專案工序進度表"),
          period_(outworkp.datadate, periodCaption),
          report_(report) {
        // Editing the code by hand undoes an earlier pick, so the changed code counts as a prefix
        // again.
        setContent(Column{
            key(outworkp.caseno, "專案代號", "seekcase")
                .onDoubleClick([this](Record&) { pick(); })
                .onChange([this](Record&) { isPicked_ = false; }),
            shown(case_.casename, "專案名稱").lookUp(case_.caseno, outworkp.caseno),
            period_,
        });
    }

private:
    QString code() { return record()[outworkp.caseno]; }

    void pick() {
        // If the picker returns nothing, the code and the flag stay as they were.
        if (const std::optional<QString> picked = bench().choose("seekcase", code())) {
            record().set(outworkp.caseno, *picked);
            // An empty choice is not a project: taken as whole, it would match only what has no
            // project instead of everything.
            isPicked_ = !picked->isEmpty();
        }
    }

    std::optional<PrintJob> job() override {
        PrintJob job = report_(session(), {code(), isPicked_}, period_.in(*this));
        // The name is looked up by the exact code, so a prefix that is no project itself leaves it
        // blank.
        job.feed.variables.set("cCasename", store().findOrBlank(case_.caseno, code())[case_.casename]);
        return job;
    }

    DateRange period_;
    Report report_;
    bool isPicked_ = false;
};

} // namespace

void registerProjectPrints(Registry& registry) {
    registry.addScreen("pcasework", [](const Opening& opening) {
        return std::make_unique<ProjectPrint>(opening, "pcasework", "託工期間 從", projectWork);
    });
    registry.addScreen("pcstot", [](const Opening& opening) {
        return std::make_unique<ProjectPrint>(opening, "pcstot", "查詢期間 從", projectProgress);
    });
}

} // namespace pdvex
