#pragma once

#include <QByteArray>
#include <QString>

/// Whole files. A failure is an Error that names the file.
namespace pdvex {

QByteArray readFile(const QString& path);
/// Replaces the file only once the new content is completely on disk.
void writeFile(const QString& path, const QByteArray& content);
/// Makes the folder, and those above it, when missing.
void makeFolder(const QString& path);

/// An underscore and nine random letters and digits: a name for a temporary file, or the key of a run.
QString uniqueName();
/// Deletes the files whose name is this path, a point and any extension. Those that won't go are left.
void erasetemp(const QString& path);

} // namespace pdvex
