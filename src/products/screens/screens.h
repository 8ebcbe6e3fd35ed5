/*
 * Declares the functions through which the product screens, pickers and print dialogs enter the
 * registry, so that start-up code needs none of their classes.
 */
#pragma once

namespace pdvex {

// A declaration is enough, as the functions only take references.
class Registry;

void registerBills(Registry& registry);
void registerBillPrint(Registry& registry);
void registerDepartments(Registry& registry);
void registerGoods(Registry& registry);
void registerGoodsLists(Registry& registry);
void registerGoodsPrint(Registry& registry);
void registerKinds(Registry& registry);
void registerProductionLines(Registry& registry);
void registerPhraseBook(Registry& registry);
void registerProcessSteps(Registry& registry);
void registerProductionLinePrint(Registry& registry);

} // namespace pdvex
