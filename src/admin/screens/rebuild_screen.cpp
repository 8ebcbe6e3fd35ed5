#include "admin/maintenance/data_folder.h"
#include "admin/maintenance/rebuild.h"
#include "admin/screens/maintenance_panel.h"
#include "admin/screens/screens.h"
#include "framework/form.h"
#include "framework/messages.h"

namespace pdvex {
namespace {

/// `autondx`: the maintenance panel with operations over all databases. The menu ends the program when it
/// closes.
class RebuildScreen : public Form {
public:
    explicit RebuildScreen(const Opening& opening)
        : Form(opening, "autondx", "系統資料索引管理系統"),
          panel_(*this, {.maintain = [this](const QString& word) { runMaintenance(word); },
                         .update = [this](const QString& word) { runUpdate(word); }}) {
        setOpensModal(true);
        setState(FormState::Editing);
        panel_.place();
    }

private:
    void runMaintenance(const QString& word) {
        if (word.startsWith('@')) {
            panel_.runTyped(word.mid(1), false);
            return;
        }
        runToEnd("S資料索引完成", [&] {
            packAndReindex(session(), {.zap = word == u"ZAP", .atTable = panel_.atTable(word, false)},
                           panel_.watcher());
        });
    }

    void runUpdate(const QString& word) {
        runToEnd("S資料結構更新完成", [&] { updateStructure(session(), word, panel_.watcher()); });
    }

    /// Any failure but that of the exclusive use leaves the tool open, for another try.
    void runToEnd(const QString& done, const std::function<void()>& work) {
        panel_.setProgress(0);
        try {
            work();
            panel_.setProgress(100);
            msgbox(done);
        } catch (const DatabaseInUse& inUse) {
            msgbox('W' + inUse.message());
        }
        finish();
    }

    MaintenancePanel panel_;
};

} // namespace

void registerRebuildTool(Registry& registry) {
    registry.addScreen<RebuildScreen>("autondx");
}

} // namespace pdvex
