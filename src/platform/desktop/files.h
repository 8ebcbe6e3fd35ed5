#pragma once

#include <QByteArray>
#include <QString>

/// Whole files. Every failure is an Error that names the file.
namespace pdvex {

QByteArray readFile(const QString& path);
/// Replaces the file only once the new content is completely on disk.
void writeFile(const QString& path, const QByteArray& content);
/// Makes the folder, and those above it, when missing.
void makeFolder(const QString& path);

} // namespace pdvex
