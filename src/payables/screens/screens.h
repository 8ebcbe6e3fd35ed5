/*
 * Declares the functions that enter the payables screens and prints in the registry.
 */
#pragma once

namespace pdvex {

// A forward declaration is enough, as the registry is only passed by reference.
class Registry;

void registerSettlements(Registry& registry);
void registerAccountPrints(Registry& registry);
void registerPeriodPrints(Registry& registry);
void registerProjectPrints(Registry& registry);

} // namespace pdvex
