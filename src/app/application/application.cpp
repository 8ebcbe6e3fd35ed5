#include "app/application/application.h"

#include "core/operation_log.h"
#include "core/settings.h"
#include "framework/messages.h"
#include "framework/theme.h"
#include "output/preview/site_procedures.h"
#include "platform/desktop/paths.h"
#include "platform/desktop/system_guard.h"
#include "platform/values/error.h"

namespace pdvex {

Application::Application(QString programFolder, Desktop& desktop, Registry screens)
    : folder_(std::move(programFolder)), desktop_(desktop), registry_(std::move(screens)) {}

bool Application::start() {
    applyTheme();
    try {
        checkOperatingSystem(desktop_, Paths(folder_));
        session_.emplace(folder_, desktop_);
        session_->equipProgram = [this](SiteProgram& program) {
            offerWorkstationProcedures(program, printers_);
        };
        window_.emplace(*session_, registry_);
        window_->bench().printers = &printers_;
        window_->showMaximized();
        reportingErrors([this] { session_->log().archiveIfOvergrown({msgbox, confirmed}); });
        clearNotice();
        if (logIn()) {
            reportingErrors([this] { window_->showMenus(); });
            return true;
        }
    } catch (const Error& failure) {
        msgbox('W' + failure.message());
    }
    window_.reset();
    return false;
}

bool Application::logIn() {
    return !session_->settings().passwordsOn() || window_->bench().choose("getpass");
}

} // namespace pdvex
