/*
 * Declares the functions that enter the label and lot dialogs in the Registry.
 */
#pragma once

namespace pdvex {

class Registry;

void registerLotRecompute(Registry& registry);
void registerLotPrints(Registry& registry);
void registerLabelPrints(Registry& registry);
void registerBarcodePrint(Registry& registry);
void registerBarcodeSettings(Registry& registry);

} // namespace pdvex
