#pragma once

namespace pdvex {

class Registry;

void registerBills(Registry& registry);
void registerGoods(Registry& registry);
void registerGoodsLists(Registry& registry);
void registerProductionLines(Registry& registry);
void registerPhraseBook(Registry& registry);
void registerProcessSteps(Registry& registry);
void registerProductionLinePrint(Registry& registry);

} // namespace pdvex
