/*
 * Takes the program from its folder to a visible menu and tells main() whether to enter the event
 * loop. start() gives the settings console the first turn, then checks the system, opens the
 * session and window, and asks for the login. An Error on the way is shown and sets failed_; a
 * console run or a declined login also gives false but leaves failed_ unset. openSession() serves
 * both the normal start and each console command.
 */
#include "app/application/application.h"

#include "admin/screens/repair_procedures.h"
#include "admin/screens/settings_console.h"
#include "core/desktop_services.h"
#include "core/operation_log.h"
#include "core/settings.h"
#include "core/site_programs.h"
#include "framework/control.h"
#include "framework/messages.h"
#include "framework/theme.h"
#include "output/charts/charts.h"
#include "output/preview/site_procedures.h"
#include "output/print/mail_procedures.h"
#include "output/print/older_report_run.h"
#include "platform/desktop/paths.h"
#include "platform/desktop/system_guard.h"
#include "platform/values/error.h"

#include <QFile>
#include <QScopeGuard>

namespace pdvex {

Application::Application(QString programFolder, Desktop& desktop, Registry screens)
    : folder_(std::move(programFolder)), desktop_(desktop), registry_(std::move(screens)) {}

bool Application::start() {
    applyTheme();
    try {
        if (runConsoleIfAsked())
            return false;
        checkOperatingSystem(desktop_, Paths(folder_));
        openSession();
        if (session_->settings().phoneticKeyboard()) {
            if (const QString failure = loadKeyboards(desktop_); !failure.isEmpty())
                msgbox(failure);
        }
        window_->showMaximized();
        for (const QString& notice : session_->fileNotices())
            msgbox(notice);
        reportingErrors([this] { session_->log().archiveIfOvergrown({msgbox, confirmed}); });
        clearNotice();
        if (logIn()) {
            reportingErrors([this] { window_->showMenus(); });
            return true;
        }
    } catch (const Error& failure) {
        msgbox('W' + failure.message());
        failed_ = true;
    }
    // The window was built on the session, so it goes first; the session stays until the
    // Application itself is destroyed.
    window_.reset();
    return false;
}

void Application::openSession() {
    session_.emplace(folder_, desktop_);
    // The lambda keeps `this` and the bench gets the address of printers_, so the Application must
    // stay at one address while a session is open.
    session_->equipProgram = [this](SiteProgram& program) {
        offerWorkstationProcedures(program, printers_);
        offerOlderReportProcedures(program, printers_);
        offerMailProcedures(program);
        offerRepairProcedures(program);
        offerChartProcedures(program);
        program.environment().offer("tool_menu_model", [](const ScriptArguments&) { showEditPopup(); });
    };
    window_.emplace(*session_, registry_);
    window_->bench().printers = &printers_;
}

bool Application::runConsoleIfAsked() {
    const Paths paths(folder_);
    const QString marker = paths.resolve("sysinit.exe");
    if (!QFile::exists(marker))
        return false;

    // The databases are opened only for a command: the console must come up when they cannot be.
    kvtool(paths, desktop_, [this](const QString& command) {
        // Runs however the command ends, also when openSession() throws halfway, so the next
        // command finds nothing open. The window is closed before the session it refers to.
        const auto close = qScopeGuard([this] {
            window_.reset();
            session_.reset();
        });
        openSession();
        return runCommand(window_->bench(), command);
    });
    // A marker left in place would bring up the console again at the next start, so failing to
    // delete it counts as a failed start.
    if (!QFile::remove(marker))
        throw Error("無法刪除 " + marker);
    return true;
}

bool Application::logIn() {
    // With passwords off the login window is not opened at all.
    return !session_->settings().passwordsOn() || window_->bench().choose("getpass");
}

} // namespace pdvex
