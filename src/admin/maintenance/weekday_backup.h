#pragma once

#include <QString>

#include <functional>

namespace pdvex {

class Session;

/// Seven backups that take turns, one for each day of the week, on the drive that the settings name.
class WeekdayBackup {
public:
    explicit WeekdayBackup(Session& session);

    bool hasDrive() const;
    /// The folder of the seven sets.
    const QString& parent() const { return parent_; }
    void makeParent() const;
    void makeTodaysSet() const;

    static constexpr int kSteps = 8;
    /// Replaces today's set with the layouts, data, site programs and settings. Counts the steps from 1.
    void write(const std::function<void(int step)>& beforeStep) const;

private:
    Session& session_;
    QString drive_;
    QString parent_;
    QString set_;
};

} // namespace pdvex
