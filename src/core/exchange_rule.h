#pragma once

#include "core/settings.h"
#include "core/settings_changes.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <vector>

/// The rule by which a workstation's copies of the firm's files and the firm's own come together, one file or
/// one setting at a time. It knows no folder, store or clock: it is told what each side did since this
/// workstation last exchanged the file, and when, and says what to send, what to take, what to keep and what
/// to tell. The exchange (shared_files.h) carries it out on the folders and the store.
///
/// Two changes are concurrent when neither was made over the other: each side had last seen an older version.
/// Only then does time decide, the later staying; the one that gives way is kept for whoever wrote it, at
/// this workstation or, through a record at the firm, at the writer's next exchange. A change made over the
/// other replaces it without a word. All times are on one clock, the server's.
namespace pdvex::exchange {

/// A version that gave way unseen at the firm, kept there for its writer until the writer has its copy.
struct GaveWay {
    enum class Kind {
        Replaced, ///< a change of the writer's, replaced by a later change
        Deleted,  ///< a change of the writer's, deleted by a later deletion
        CameBack, ///< a deletion of the writer's, undone by a later change
        Settings, ///< settings of the writer's, replaced by later changes of them
    };
    QString by;      ///< the writer, as workstationId() names it
    int version = 0; ///< the firm's version that gave way
    Kind kind = Kind::Replaced;
    QStringList settings; ///< of Kind::Settings, as SettingsChanges::Unit::id() names them
};

/// The record for this workstation among the firm's records of one file, if any.
std::optional<GaveWay> recordFor(const std::vector<GaveWay>& records, const QString& us);
/// Adds a record: a writer's settings that gave way join those of its record there already.
void addRecord(std::vector<GaveWay>& records, const GaveWay& record);

/// Whether ours, made at `ours`, is later than theirs, made at `theirs`. At a tie the firm's stays: it
/// reached the firm first.
inline bool oursIsLater(qint64 ours, qint64 theirs) {
    return ours > theirs;
}

/// One file as this workstation and the firm stand at an exchange.
struct FileSides {
    int seenVersion = 0;   ///< the firm's version that it last exchanged
    bool seenGone = false; ///< which was a deletion
    bool hasCopy = false;
    bool changedHere = false; ///< changed or deleted since
    qint64 changedHereAt = 0;
    bool atFirm = false; ///< the firm has a row for it
    int firmVersion = 0;
    bool firmGone = false;
    qint64 firmAt = 0;  ///< when the firm's version was made
    QString firmBy;     ///< by whom; empty where an earlier version of the program sent it
    bool alike = false; ///< the copy holds what the firm holds
    bool isSettings = false;
    std::optional<GaveWay> forUs; ///< a record at the firm for this workstation
};

struct FileDecision {
    enum class Action {
        Nothing,
        Send,  ///< ours replaces the firm's
        Take,  ///< the firm's replaces ours
        Merge, ///< of the settings file: merged setting by setting (decideSettings)
        Forget ///< neither has it any more
    };
    Action action = Action::Nothing;
    /// Keep this workstation's copy under `bak` before the firm's replaces or deletes it.
    bool keepOurs = false;
    /// What this workstation's box says of the file.
    std::optional<GaveWay::Kind> told;
    /// The firm's version gives way to ours, which was made without seeing it: a record for its writer.
    std::optional<GaveWay::Kind> firmsGaveWay;
    /// The firm's record for this workstation has served, or has no more to say.
    bool clearForUs = false;
};

/// For a file that this workstation has exchanged before.
FileDecision decide(const FileSides& sides);

/// One setting of the settings file as both sides stand, each changed or not since this workstation last
/// exchanged the file.
struct SettingSides {
    SettingsChanges::Unit unit; ///< which of the sides changed it, and whether they clash
    qint64 oursAt = 0;          ///< when ours changed it; of one that both changed only
    qint64 theirsAt = 0;        ///< when the firm's was changed; of one that both changed only
    QString theirsBy;           ///< by whom
    QString us;                 ///< this workstation
    bool forUs = false;         ///< the firm records ours, as this workstation sent it, as having given way
};

struct SettingDecision {
    SettingsChanges::Side take = SettingsChanges::Side::Theirs;
    bool oursTaken = false;   ///< the firm takes ours, with its time and writer
    bool oursGaveWay = false; ///< ours gave way here to a later change: kept here and told
    QString recordFor;        ///< the firm's gave way to a later one of ours: a record for its writer
    bool toldForUs = false; ///< the firm's record for us still stands for what this copy holds: kept and told
};

SettingDecision decideSetting(const SettingSides& sides);

/// The settings file of both sides, for its merge setting by setting (decideSetting).
struct SettingsSides {
    const Settings& base; ///< as this workstation last exchanged them
    const Settings& ours;
    const Settings& theirs;
    /// When this workstation changed a setting, on the server's clock.
    std::function<qint64(const SettingsChanges::Unit&)> oursAt;
    /// When the firm's setting was changed, and by whom.
    std::function<std::pair<qint64, QString>(const SettingsChanges::Unit&)> theirsAt;
    QString us; ///< this workstation
    /// Settings of ours that the firm records as having given way, as SettingsChanges::Unit::id() names them.
    QStringList forUs;
};

struct SettingsDecision {
    Settings merged;
    /// The settings whose value the firm takes from ours, so their times and writer too.
    std::vector<SettingsChanges::Unit> oursTaken;
    /// Ours that gave way here to later changes at the firm: kept here and told.
    SettingsChanges oursGaveWay;
    /// The firm's that gave way to later ones of ours, by their writers: records for them.
    std::map<QString, SettingsChanges> theirsGaveWay;
    /// Of the records for us, those that still stand for what this copy holds: kept here and told.
    SettingsChanges toldForUs;
};

SettingsDecision decideSettings(const SettingsSides& sides);

} // namespace pdvex::exchange
