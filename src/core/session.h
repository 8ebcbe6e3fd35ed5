#pragma once

#include "core/rights.h"

#include <QDate>
#include <QSet>
#include <QString>
#include <QTime>

#include <functional>
#include <memory>

namespace pdvex {

class Desktop;
class OperationLog;
class Paths;
class Scope;
class ServerMode;
class Settings;
class SharedFiles;
class SiteProgram;
class Store;

/// One run of the program at one workstation: its settings, its store and its user.
class Session {
public:
    /// Starts up in the program folder, creating whatever a new site lacks and overwriting nothing.
    /// Throws an Error that is fit to show when the program cannot run there. The clock is the one that
    /// stamps the workstation's files, which the exchange of the firm's files reads (the machine's if none).
    Session(const QString& programFolder, Desktop& desktop, std::function<qint64()> clock = {});
    ~Session();

    /// For the start of every screen: applies the date form and the language, and takes today's date.
    void refreshEnvironment();

    Store& store() const { return *store_; }
    const Paths& paths() const { return *paths_; }
    Desktop& desktop() const { return desktop_; }
    OperationLog& log() const { return *log_; }
    /// The connections to database servers, which are not the store's.
    ServerMode& server() const { return *server_; }

    /// The reference lasts as long as the session, and shows what was saved last.
    const Settings& settings() const { return *settings_; }
    /// This workstation's copy of the settings file as it now stands, which its next start will run with,
    /// but with what this run put in force only (such as the start's own setting of the phrase lists): what
    /// the settings forms open with. On a database server it holds what the others saved as far as the last
    /// exchange. Where the file is missing or cannot be read, the settings in force.
    Settings standingSettings() const;
    /// Writes into the settings file each setting that `changed` changes of `over`, and no other: what other
    /// runs have saved meanwhile stays. Those changes are put in force, and the file goes to the firm at
    /// once. Returns what the box that follows the save must also say (of a damaged file that was set aside,
    /// or that the firm has not had the save yet), or nothing. When the file cannot be written it throws,
    /// and the settings in force stay as they were.
    QString saveSettings(const Settings& changed, const Settings& over);
    /// The changes of the settings in force.
    QString saveSettings(const Settings& changed) { return saveSettings(changed, settings()); }
    /// Changes the settings in force for this run, and leaves the file alone.
    void changeSettings(const Settings& settings);
    /// On a database server, sends the firm the settings file, layouts and site programs changed at this
    /// workstation, and fetches those changed at others. The settings in force stay until the next start.
    void shareFiles() const;
    /// What the exchanges of those files have had to say since the last call, as message boxes. A file that
    /// still cannot be written is told only once in a run.
    QStringList fileNotices();

    /// The working date, `_xtoday`.
    QDate today() const { return today_; }
    static QString version() { return QStringLiteral("06.00.0029"); }
    /// `_xsysrunid`, which ends the note of every log row.
    const QString& runId() const { return runId_; }
    /// `_xsysidkey`, the key of the log rows of the program's exits.
    const QString& exitKey() const { return exitKey_; }

    /// Layouts and site programs read a user who logged in in `_xnowuser` filled with blanks to this width.
    static constexpr int kUserWidth = 10;
    /// Until this is called the user is "SA" and has every right.
    void logIn(const QString& user, RightsMatrix rights, bool hidePrices = false);
    const QString& user() const { return user_; }
    QTime loginTime() const { return loginTime_; }
    /// `_xnoutprimk`: the user may not see the prices on subcontractors' receipts.
    bool hidesPrices() const { return hidePrices_; }
    /// Allows everything while passwords are off.
    Rights rightsOf(MenuPlace place) const;
    /// True when the user may NOT open the function.
    bool isgetright(MenuPlace place) const { return !rightsOf(place).allows(1); }

    /// A fresh unique name. Kind 'F' gives it as a full path in the temporary folder, without an extension.
    QString tempfile(char kind) const;

    /// The variables that every layout and site program can read, as they are now.
    Scope globals() const;
    /// Offers every site program the procedures of the layers above this one.
    std::function<void(SiteProgram&)> equipProgram = [](SiteProgram&) {};

private:
    Desktop& desktop_;
    std::unique_ptr<SharedFiles> shared_; // before the settings, which it may fetch
    std::unique_ptr<Settings> settings_;
    /// As the file held them at the start, with this run's own saves: without what the run put in force
    /// only, such as the start's own setting of the phrase lists.
    std::unique_ptr<Settings> asRead_;
    std::unique_ptr<Paths> paths_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<OperationLog> log_;
    std::unique_ptr<ServerMode> server_;
    QDate today_;
    QString runId_;
    QString exitKey_;
    QString user_ = QStringLiteral("SA");
    bool loggedIn_ = false;
    QTime loginTime_;
    bool hidePrices_ = false;
    RightsMatrix rights_;
    QSet<QString> told_;
};

} // namespace pdvex
