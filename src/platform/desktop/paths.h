#pragma once

#include <QStringList>

#include <optional>

namespace pdvex {

/// Turns the names that settings, layouts and site programs hold into real paths. Such names are written
/// as on Windows: with backslashes, and in any case.
class Paths {
public:
    /// The folders of the search path are resolved like any other name.
    explicit Paths(const QString& programFolder, QStringList searchPath = {});

    const QString& programFolder() const { return programFolder_; }
    const QStringList& searchPath() const { return searchPath_; }

    /// The full path of a name, which is relative to the program folder unless it is a full path itself.
    /// The parts that exist are spelt as on disk and the others as given, so the file need not be there.
    QString resolve(const QString& name) const;
    /// The file of that name in the program folder, else in the first folder of the search path that has it.
    std::optional<QString> find(const QString& name) const;

private:
    QString programFolder_;
    QStringList searchPath_;
};

} // namespace pdvex
