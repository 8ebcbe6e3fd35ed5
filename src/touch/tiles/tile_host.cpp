/*
 * Shares one column table, built on first use, among ProcessOptions objects and accepts only
 * regular files as existing.
 */
#include "touch/tiles/tile_host.h"

#include <QFileInfo>

namespace pdvex::touch {

ProcessOptions::ProcessOptions() : steps(columns().shape()) {}

const ProcessOptions::Columns& ProcessOptions::columns() {
    static const Columns table;
    return table;
}

bool TileHost::fileExists(const QString& path) const {
    return QFileInfo(path).isFile();
}

} // namespace pdvex::touch
