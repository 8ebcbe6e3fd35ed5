/*
 * Declares the browsing list of goods, which returns the chosen code.
 */
#pragma once

#include <QString>

#include <optional>

namespace pdvex {

class Workbench;

/// `lookgoodbrs`
std::optional<QString> browseGoods(Workbench& bench);

} // namespace pdvex
