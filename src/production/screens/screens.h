#pragma once

namespace pdvex {

class Registry;

void registerOrders(Registry& registry);
void registerPicking(Registry& registry);
void registerReceipts(Registry& registry);
void registerDocumentPrints(Registry& registry);

} // namespace pdvex
