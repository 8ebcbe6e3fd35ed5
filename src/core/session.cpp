#include "core/session.h"

#include "core/formats.h"
#include "core/language.h"
#include "core/made_files.h"
#include "core/operation_log.h"
#include "core/server_mode.h"
#include "core/settings.h"
#include "core/settings_changes.h"
#include "core/shared_files.h"
#include "core/site.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/files.h"
#include "platform/script/scope.h"
#include "platform/store/store.h"
#include "platform/values/text.h"

#include <QDir>

namespace pdvex {
namespace {

/// The shipped files come first, so that the exchange sees them as the program made them: where the firm has
/// its own of one, or has deleted it, the firm's stands.
std::unique_ptr<SharedFiles> fetchSharedFiles(const QString& programFolder, SharedFiles::LocalClock clock) {
    auto shared = std::make_unique<SharedFiles>(programFolder, std::move(clock));
    furnishShipped(Paths(programFolder), shared->exchanged());
    shared->exchange();
    return shared;
}

/// On a database server the firm keeps the settings too, which a workstation without a file of its own
/// takes.
Settings openSiteSettings(const QString& programFolder, const SharedFiles& shared) {
    try {
        return openSettings(Paths(programFolder));
    } catch (const DamagedSettings& damaged) {
        if (!shared.onServer())
            throw;
        throw Error(
            damaged.message() +
            bilingual("\n本工作站的資料在資料庫伺服器上:把這個檔案移出程式目錄(留著可供修復)後,下次啟動會改用"
                      "公司的系統參數檔",
                      "\nThis workstation's data is on a database server: once this file is moved out "
                      "of the program folder (keep it for repair), the next start takes the firm's "
                      "settings file"));
    }
}

} // namespace

Session::Session(const QString& programFolder, Desktop& desktop, std::function<qint64()> clock)
    : desktop_(desktop),
      shared_(fetchSharedFiles(programFolder, std::move(clock))),
      settings_(std::make_unique<Settings>(openSiteSettings(programFolder, *shared_))),
      asRead_(std::make_unique<Settings>(*settings_)),
      paths_(std::make_unique<Paths>(sitePaths(programFolder, *settings_))),
      runId_(uniqueName()),
      exitKey_(uniqueName()),
      loginTime_(desktop.now().time()) {
    // Phrase lists always read the program's own phrase table.
    settings_->set(Settings::kPhrasesAt, "1");
    refreshEnvironment();
    furnishSite(*paths_, *settings_);
    store_ = openDatabases(*paths_, *settings_);
    shared_->useStore(*store_);
    shared_->exchange(); // the first settings, where the start has just made them
    log_ = std::make_unique<OperationLog>(*this);
    server_ = std::make_unique<ServerMode>(*this);
}

Session::~Session() = default;

void Session::refreshEnvironment() {
    setDateForm(settings_->dateForm());
    setEnglish(settings_->english());
    today_ = desktop_.today();
}

Settings Session::standingSettings() const {
    const QString path = paths_->resolve(kSettingsFile);
    if (!QFileInfo::exists(path))
        return *settings_;
    try {
        return SettingsChanges::merged(*asRead_, *settings_, Settings::load(path),
                                       SettingsChanges::Side::Ours);
    } catch (const Error&) {
        return *settings_; // a save says what is wrong with the file, and sets a damaged one aside
    }
}

QString Session::saveSettings(const Settings& changed, const Settings& over) {
    const SavedSettings saved = pdvex::saveSettings(*shared_, *paths_, over, changed, *asRead_);
    // `over` may be the settings in force themselves.
    Settings inForce = SettingsChanges::merged(over, changed, *settings_, SettingsChanges::Side::Ours);
    *asRead_ = SettingsChanges::merged(over, changed, *asRead_, SettingsChanges::Side::Ours);
    *settings_ = std::move(inForce);
    return saved.told();
}

void Session::changeSettings(const Settings& settings) {
    *settings_ = settings;
}

void Session::shareFiles() const {
    shared_->exchange();
}

QStringList Session::fileNotices() {
    QStringList notices;
    for (const QString& notice : shared_->takeReport().boxes()) {
        // A file that still cannot be written is told once a run; each copy that gave way is told.
        if (!told_.contains(notice))
            notices << notice;
        if (notice.startsWith('W'))
            told_.insert(notice);
    }
    return notices;
}

void Session::logIn(const QString& user, RightsMatrix rights, bool hidePrices) {
    user_ = user;
    loggedIn_ = true;
    rights_ = std::move(rights);
    hidePrices_ = hidePrices;
    loginTime_ = desktop_.now().time();
}

Rights Session::rightsOf(MenuPlace place) const {
    return settings_->passwordsOn() ? rights_.at(place) : Rights();
}

QString Session::tempfile(char kind) const {
    if (kind != 'F')
        return uniqueName();
    const QFileInfo folder(paths_->resolve(settings_->temppath));
    return QDir(folder.isDir() && folder.isWritable() ? folder.filePath() : QDir::tempPath())
        .filePath(uniqueName());
}

Scope Session::globals() const {
    Scope scope{{"_xtoday", today_},
                {"_xnowuser", loggedIn_ ? padToWidth(user_, kUserWidth) : user_},
                {"_xverno", version()},
                {"_xsysrunid", runId_},
                {"_xsysidkey", exitKey_},
                {"_xsyspath", ownFolders().join(u';')},
                {"_xlogin_time", loginTime_.toString("HH:mm:ss")},
                {"_xnoutprimk", int(hidePrices_)},
                {"_xconnectionid", server_->connectionId}};
    for (const auto& [name, value] : settings_->variables())
        scope.set(name, value);

    const std::pair<QString, Mask> masks[] = {{"cqty", settings_->quantityMask()},
                                              {"cpri", settings_->priceMask()},
                                              {"camo", settings_->amountMask()},
                                              {"cbom", settings_->billQuantityMask()}};
    for (const auto& [stem, mask] : masks) {
        const QString decimals = QString::number(mask.decimals);
        scope.set(stem + "dec", decimals).set(stem + "pic", getimk(mask.width, decimals));
    }
    // The names of the five dealer prices.
    for (int price = 1; price <= 5; ++price)
        scope.set("cname" + QString::number(price), settings_->dealerPriceName(price).trimmed());
    return scope;
}

} // namespace pdvex
