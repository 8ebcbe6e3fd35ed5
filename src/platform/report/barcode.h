#pragma once

#include <QBitArray>
#include <QString>

namespace pdvex::report {

/// The modules of the text's Code 39 symbol, start and stop included, without a check character.
/// Throws Error for a text that the code cannot hold.
QBitArray code39(const QString& text);

} // namespace pdvex::report
