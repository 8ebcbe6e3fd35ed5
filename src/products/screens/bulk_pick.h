#pragma once

#include <QStringList>

#include <optional>

namespace pdvex {

class Workbench;

/// `ogoodadd`: the user gathers goods by criteria and ticks some. Gives the codes of those; nothing when none
/// were gathered, or the window was closed.
std::optional<QStringList> pickManyGoods(Workbench& bench);

} // namespace pdvex
