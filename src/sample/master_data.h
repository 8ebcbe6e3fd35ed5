#pragma once

#include "sample/dice.h"

#include <QStringList>

namespace pdvex {
class Store;
}

namespace pdvex::sample {

inline constexpr char kMaterialRoom[] = "A01";
inline constexpr char kProductRoom[] = "C01";
inline constexpr char kBadGoodsRoom[] = "D01";
inline constexpr char kBankAccount[] = "007";

/// The codes that documents can name.
struct Catalogue {
    /// Made in the plant, of assemblies, which are made of parts.
    QStringList products;
    /// Made by subcontractors, of materials.
    QStringList parts;
    QStringList customers;
    QStringList subcontractors;
    QStringList lines;
    QStringList steps;
    QStringList projects;
};

/// Stores the master data of a maker of office furniture, with about this many goods.
Catalogue addMasterData(Store& store, int goodsCount, QDate since, Dice& dice);

} // namespace pdvex::sample
