#pragma once

#include "core/session.h"
#include "output/preview/printers.h"
#include "shell/main_window.h"

#include <optional>

namespace pdvex {

/// One run of the program, from start-up to shut-down.
class Application {
public:
    Application(QString programFolder, Desktop& desktop, Registry screens);

    /// Starts up as far as the menu. False when the program is to end at once; the user has been told why.
    bool start();
    /// Whether it was an error that ended start(), rather than the user.
    bool hasFailed() const { return failed_; }

    /// Both exist once start() has got that far.
    Session& session() { return session_.value(); }
    MainWindow& window() { return window_.value(); }

private:
    void openSession();
    /// The settings console takes the program's place for one start, when its marker file is there.
    bool runConsoleIfAsked();
    bool logIn();

    QString folder_;
    Desktop& desktop_;
    Registry registry_;
    Printers printers_;
    std::optional<Session> session_;
    std::optional<MainWindow> window_;
    bool failed_ = false;
};

} // namespace pdvex
