#pragma once

#include "platform/store/row_set.h"

#include <QString>

#include <functional>

namespace pdvex {

class Session;

/// Who did what and when: `syskvlog.dbf` in the program folder, which the workstations share. It commits
/// on its own, whatever becomes of the work that is logged, and is open only while it is used.
class OperationLog {
public:
    /// With the log switched on, creates it when it is missing or of an older layout.
    explicit OperationLog(const Session& session);

    /// Appends a row, unless the log is switched off or missing. The names of the record bar's buttons
    /// become their words, and texts are cut to their fields. A log that can't be written stops nothing.
    void insertlog(const QString& sysname, const QString& tradeno, const QString& cmdname,
                   const QString& mark = {}, const QString& note = {}, const QString& remark = {});
    /// The same row for the data kind "SQL": into the server's table `syskvlog`, or `syskvlog_` and the
    /// suffix (`_xlog_head` when `table` is blank), on `_xconnectionid`. A refusal is told, and stops
    /// nothing.
    void insertServerLog(const QString& sysname, const QString& tradeno, const QString& cmdname,
                         const QString& mark = {}, const QString& note = {}, const QString& table = {});
    /// "SQL" goes to the server, anything else to the file.
    void insertlog(const QString& sysname, const QString& tradeno, const QString& cmdname,
                   const QString& mark, const QString& note, const QString& table, const QString& kind) {
        kind == u"SQL" ? insertServerLog(sysname, tradeno, cmdname, mark, note, table)
                       : insertlog(sysname, tradeno, cmdname, mark, note);
    }

    /// All rows, the oldest first.
    RowSet rows() const;

    /// Both get a `msgbox` text, box letter included.
    struct ArchivePrompts {
        std::function<void(const QString& notice)> notify;
        /// Asked while another workstation uses the log. True (Yes) leaves the archive to the next start.
        std::function<bool(const QString& question)> giveUp;
    };
    /// For start-up: moves the rows of an overgrown log into a new CSV file in `upd`.
    /// When that can't be written it throws, and the log keeps its rows.
    void archiveIfOvergrown(const ArchivePrompts& prompts);

private:
    const Session& session_;
};

} // namespace pdvex
