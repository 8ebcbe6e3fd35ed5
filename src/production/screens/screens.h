/*
 * Declares a registration function for each group of production screens, so that a caller can fill
 * a Registry without seeing the screens' classes.
 */
#pragma once

namespace pdvex {

class Registry;

void registerOrders(Registry& registry);
void registerPicking(Registry& registry);
void registerReceipts(Registry& registry);
void registerDocumentPrints(Registry& registry);
void registerInspectionReturns(Registry& registry);
void registerProgressPrints(Registry& registry);
void registerMaterialPrints(Registry& registry);
void registerResultPrints(Registry& registry);
void registerStockPrints(Registry& registry);

} // namespace pdvex
