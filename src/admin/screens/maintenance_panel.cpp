#include "admin/screens/maintenance_panel.h"

#include "admin/maintenance/data_folder.h"
#include "admin/screens/commands.h"
#include "core/language.h"
#include "framework/form.h"
#include "framework/messages.h"

#include <QProgressBar>

namespace pdvex {
namespace {

void showInUse() {
    msgbox(bilingual("W本系統目前有使用使用中,請使用者離線後,再執行",
                     "WThis system users, the user is offline, and then perform"));
}

QString either(bool inEnglish, const char* zh, const char* en) {
    return inEnglish ? bilingual(zh, en) : QString::fromUtf8(zh);
}

} // namespace

MaintenancePanel::MaintenancePanel(Form& host, TableList list)
    : host_(host),
      list_(std::move(list)),
      operations_{.maintain = [this](const QString& word) { maintainListed(word); },
                  .update = [this](const QString& word) { updateListed(word); }},
      bar_(new QProgressBar(&host)) {}

MaintenancePanel::MaintenancePanel(Form& host, Operations operations)
    : host_(host), operations_(std::move(operations)), bar_(new QProgressBar(&host)) {}

void MaintenancePanel::place() {
    bar_->setObjectName("Stextbox1");
    bar_->setAlignment(Qt::AlignCenter);
    setProgress(0);
    const Command maintain{.name = "Scmdbtn1",
                           .caption = bilingual("執行維護", "Maintain"),
                           .icon = "build",
                           .action = [this] { operations_.maintain(word()); }};
    const Command update{.name = "Scmdbtn3",
                         .caption = bilingual("結構更新", "Data update"),
                         .icon = "sync",
                         .action = [this] { operations_.update(word()); }};
    const Command quit{.name = "Scmdbtn4",
                       .caption = bilingual("離     開", "Quit"),
                       .icon = "close",
                       .action = [this] { host_.finish(); },
                       .checksEntry = false};
    host_.setBody(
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

RunWatcher MaintenancePanel::watcher() const {
    return {.waitLine = [](const QString& line) { msgbox('C' + line); },
            .progress = [this](int percent) { setProgress(percent); }};
}

void MaintenancePanel::setProgress(int percent) const {
    bar_->setValue(percent);
    // Empty before a run, the percentage in four places after each table, and a plain 100% at its end.
    bar_->setFormat(percent == 0 ? QString() : percent == 100 ? "100%" : QString("%1%").arg(percent, 4));
    bar_->repaint(); // the run holds the event loop until it ends
}

void MaintenancePanel::runTyped(const QString& command, bool inEnglish) {
    if (command.toUpper() == u"QUIT") {
        msgbox(either(inEnglish, "S結束資料維護", "SComplete the data maintenance"));
    } else if (runCommand(host_.bench(), command) == AfterCommand::EndProgram) {
        host_.finish();
    } else {
        msgbox(inEnglish && english() ? "SComplete " + command + " command,please continue<@QUIT>"
                                      : "S完成" + command + "指令,請繼續<@QUIT結束>");
        host_.moveTo(input_.name());
    }
}

std::function<void(const Table&)> MaintenancePanel::atTable(const QString& word, bool inEnglish) const {
    return [this, word, inEnglish](const Table& table) {
        const QString prefix = '#' + table.tableName().toUpper() + '@';
        if (word == u"DEMO")
            msgbox(either(inEnglish, "Y範例資料產生", "YSample data generation"));
        else if (word.startsWith(prefix))
            runCommand(host_.bench(), word.mid(prefix.size()));
    };
}

QString MaintenancePanel::word() const {
    return host_.record()[input_].trimmed();
}

void MaintenancePanel::maintainListed(const QString& word) {
    if (word.startsWith('@')) {
        runTyped(word.mid(1), true);
        return;
    }
    runListed(
        [&] {
            packAndReindex(host_.session(), list_, {.zap = word == u"ZAP", .atTable = atTable(word, true)},
                           watcher());
        },
        bilingual("S資料索引完成", "SCompletion of the data index"));
}

void MaintenancePanel::updateListed(const QString& word) {
    runListed([&] { updateStructure(host_.session(), list_, word, watcher()); },
              bilingual("S資料結構更新完成", "SData structure update is complete"));
}

void MaintenancePanel::runListed(const std::function<void()>& run, const QString& done) {
    setProgress(0);
    try {
        run();
    } catch (const DatabaseInUse&) {
        showInUse();
        return;
    }
    setProgress(100);
    msgbox(done);
    host_.finish();
}

} // namespace pdvex
