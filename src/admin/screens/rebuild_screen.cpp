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
<<<<<<< HEAD
        bar_->setObjectName("Stextbox1");
        bar_->setAlignment(Qt::AlignCenter);
        showProgress(0, {});
        const Command maintain{.name = "Scmdbtn1",
                               .caption = bilingual("執行維護", "Maintain"),
                               .icon = "build",
                               .action = [this] { runMaintenance(); }};
        const Command update{.name = "Scmdbtn3",
                             .caption = bilingual("結構更新", "Data update"),
                             .icon = "sync",
                             .action = [this] { runUpdate(); }};
        const Command quit{.name = "Scmdbtn4",
                           .caption = bilingual("離     開", "Quit"),
                           .icon = "close",
                           .action = [this] { finish(); },
                           .checksEntry = false};
        setBody(
            Column{
                Group(bilingual("注   意", "NOTE"),
                      Column{
                          note(bilingual("執行本功能,系統必需於專用狀況下,",
                                         "run the function,need for Exclusive")),
                          note(bilingual("請確認無使用者,進入本系統,否則會",
                                         "please check no user enter the system")),
                          note(bilingual("造成資料遺失,產生系統程式錯誤.",
                                         "Cause loss of data,result system errors")),
                      }),
                field(input_, bilingual("暫存目錄", "Temp path")).width(60).initially("BAK\\"),
                bar_,
            },
            {}, Beside{gap(), maintain, update, quit});
=======
        panel_.place();
>>>>>>> h-repair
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
<<<<<<< HEAD
        showProgress(0, {});
        try {
            work();
            showProgress(100, "100%");
=======
        panel_.setProgress(0);
        try {
            work();
            panel_.setProgress(100);
>>>>>>> h-repair
            msgbox(done);
        } catch (const DatabaseInUse& inUse) {
            msgbox('W' + inUse.message());
        }
        finish();
    }

<<<<<<< HEAD
    RunWatcher watcher() const {
        return {.waitLine = [](const QString& line) { msgbox('C' + line); },
                .progress =
                    [this](int percent) {
                        showProgress(percent, QString("%1%").arg(percent, 4));
                        bar_->repaint(); // the run holds the event loop until it ends
                    }};
    }

    void showProgress(int percent, const QString& text) const {
        bar_->setValue(percent);
        bar_->setFormat(text);
    }

    const Text input_{"Getkey1", 250};
    QProgressBar* bar_ = new QProgressBar(this);
=======
    MaintenancePanel panel_;
>>>>>>> h-repair
};

} // namespace

void registerRebuildTool(Registry& registry) {
    registry.addScreen<RebuildScreen>("autondx");
}

} // namespace pdvex
