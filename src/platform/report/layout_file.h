#pragma once

#include "platform/report/layout.h"
#include "platform/values/error.h"

#include <QByteArray>

/// Layouts as `.frx` and `.lbx` files. Every failure is an Error that names the file.
namespace pdvex::report {

/// Shorthands come back as ordinary items.
Layout loadLayout(const QString& path);
/// Replaces the file only once the new one is complete.
void saveLayout(const Layout& layout, const QString& path);

Layout parseLayout(const QByteArray& json, const QString& fileName);
/// One item per line, in a fixed order, without what is as the default.
QByteArray layoutJson(const Layout& layout);

Error layoutError(const QString& fileName, const Error& cause);

} // namespace pdvex::report
