#include "admin/screens/screens.h"
#include "core/operation_log.h"
#include "framework/settings_form.h"

#include <QTabWidget>

namespace pdvex {
namespace {

/// It may be opened with the number of the page to show first.
class LotSwitchScreen : public SettingsForm {
public:
    explicit LotSwitchScreen(const Opening& opening)
        : SettingsForm(opening, "advmark", "進階系統參數設定"),
          opensOnSecondPage_(opening.argument == Value(2)) {
        setContent(Pages{{"批號精靈", choice(Settings::kLotsAt, {"不使用", "啟動"})}, {"預留精靈", gap()}},
                   {.saveCaption = "存檔",
                    .saveKey = 'S',
                    .quitCaption = "放棄",
                    .quitKey = 'A',
                    .saved = "S進階參數更新完成,請關閉本系統,重新進入"});
        setMinimumSize(420, 200);
    }

    void start() override {
        SettingsForm::start();
        if (opensOnSecondPage_) {
            turnTo(*findChild<QTabWidget*>(), 1);
            moveTo("Command1"); // that page has no field, and the first one would be turned to
        }
    }

private:
    QString write(Settings changed) override {
        log("START");
        QString notice = SettingsForm::write(changed);
        log("END");
        return notice;
    }

    void log(const QString& mark) { session().log().insertlog(windowTitle(), {}, "進階參數設定", mark); }

    bool opensOnSecondPage_;
};

} // namespace

void registerLotSwitch(Registry& registry) {
    registry.addScreen<LotSwitchScreen>("advmark");
}

} // namespace pdvex
