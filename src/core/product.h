/*
 * Holds the product's name as a constant that includers share.
 */
#pragma once

#include <QString>

namespace pdvex {

inline const QString kProductName = QStringLiteral("生產製造管理系統");

} // namespace pdvex
