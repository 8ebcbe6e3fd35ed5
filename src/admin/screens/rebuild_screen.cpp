#include "admin/maintenance/data_folder.h"
#include "admin/maintenance/rebuild.h"
#include "admin/screens/commands.h"
#include "admin/screens/screens.h"
#include "core/language.h"
#include "framework/form.h"
#include "framework/messages.h"

#include <QProgressBar>

namespace pdvex {
namespace {

/// `autondx` with its panel `gendbc`. The menu ends the program when it closes.
class RebuildScreen : public Form {
public:
    explicit RebuildScreen(const Opening& opening) : Form(opening, "autondx", "系統資料索引管理系統") {
        setOpensModal(true);
        setState(FormState::Editing);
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
    }

private:
    QString input() { return record()[input_].trimmed(); }

    void runMaintenance() {
        const QString word = input();
        if (word.startsWith('@')) {
            runTyped(word.mid(1));
            return;
        }
        const auto atTable = [&](const Table& table) {
            const QString prefix = '#' + table.tableName().toUpper() + '@';
            if (word == u"DEMO")
                msgbox("Y範例資料產生");
            else if (word.startsWith(prefix))
                runCommand(bench(), word.mid(prefix.size()));
        };
        runToEnd("S資料索引完成",
                 [&] { packAndReindex(session(), {.zap = word == u"ZAP", .atTable = atTable}, watcher()); });
    }

    void runTyped(const QString& command) {
        if (command.toUpper() == u"QUIT") {
            msgbox("S結束資料維護");
        } else if (runCommand(bench(), command) == AfterCommand::EndProgram) {
            finish();
        } else {
            msgbox("S完成" + command + "指令,請繼續<@QUIT結束>");
            moveTo(input_.name());
        }
    }

    void runUpdate() {
        runToEnd("S資料結構更新完成", [this] { updateStructure(session(), input(), watcher()); });
    }

    /// Any failure but that of the exclusive use leaves the tool open, for another try.
    void runToEnd(const QString& done, const std::function<void()>& work) {
        showProgress(0, {});
        try {
            work();
            showProgress(100, "100%");
            msgbox(done);
        } catch (const DatabaseInUse& inUse) {
            msgbox('W' + inUse.message());
        }
        finish();
    }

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
};

} // namespace

void registerRebuildTool(Registry& registry) {
    registry.addScreen<RebuildScreen>("autondx");
}

} // namespace pdvex
