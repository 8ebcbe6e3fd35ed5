#pragma once

#include <QString>
#include <QStringList>

namespace pdvex {

/// Adds the servers of a browse answer ("SERVER:Server={A,B};..."), those between the first braces, to
/// the names unless they are there in any case. "(local)" is this computer.
void addBrowsedServers(QStringList& names, const QString& answer, const QString& computerName);

} // namespace pdvex
