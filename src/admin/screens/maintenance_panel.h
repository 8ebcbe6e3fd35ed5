#pragma once

#include "admin/maintenance/rebuild.h"
#include "platform/store/table.h"

#include <functional>

class QProgressBar;

namespace pdvex {

class Form;

/// The maintenance panel `gendbc`: its warning, the field `Getkey1` with the word that says what to do, the
/// progress bar and the buttons 執行維護, 結構更新 and 離開. A host puts it into a form of its own.
///
/// By default its two work buttons act on one database and those of its tables that the host lists, and
/// stop when another workstation uses it. A host may bring operations of its own instead.
class MaintenancePanel {
public:
    /// What the work buttons do with the word of the field, without its outer blanks.
    struct Operations {
        std::function<void(const QString& word)> maintain;
        std::function<void(const QString& word)> update;
    };

    MaintenancePanel(Form& host, TableList list);
    MaintenancePanel(Form& host, Operations operations);
    MaintenancePanel(const MaintenancePanel&) = delete;
    MaintenancePanel& operator=(const MaintenancePanel&) = delete;

    /// Makes the panel the body of the host. Call it in the host's constructor.
    void place();

    /// Shows a run's wait lines as notices, and its progress on the bar.
    RunWatcher watcher() const;
    void setProgress(int percent) const;
    /// The word `@command`: runs the command and stays open for the next; `@QUIT` only says so.
    /// `inEnglish` lets the texts follow the language in force.
    void runTyped(const QString& command, bool inEnglish);
    /// What a maintenance run does on reaching each table: the words `DEMO` and `#TABLE@command`.
    std::function<void(const Table&)> atTable(const QString& word, bool inEnglish) const;

private:
    QString word() const;
    void maintainListed(const QString& word);
    void updateListed(const QString& word);
    /// Runs over the listed tables with the progress bar, then says `done` and closes the host; a database
    /// that another user holds stops it with a box and keeps the host open.
    void runListed(const std::function<void()>& run, const QString& done);

    Form& host_;
    TableList list_;
    Operations operations_;
    const Text input_{"Getkey1", 250};
    QProgressBar* bar_;
};

} // namespace pdvex
