#pragma once

#include <QByteArray>
#include <QString>

namespace pdvex::report {

/// Writes all of the content or leaves the file as it was, and then throws an Error that names it.
void writeWholeFile(const QString& path, const QByteArray& content);

} // namespace pdvex::report
