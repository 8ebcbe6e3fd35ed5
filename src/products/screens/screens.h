#pragma once

namespace pdvex {

class Registry;

void registerPhraseBook(Registry& registry);
void registerProcessSteps(Registry& registry);
void registerProductionLinePrint(Registry& registry);

} // namespace pdvex
