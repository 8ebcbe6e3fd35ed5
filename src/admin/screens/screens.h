#pragma once

namespace pdvex {

class Registry;

void registerAboutBox(Registry& registry);
void registerCompanyTitle(Registry& registry);
void registerHelpTopics(Registry& registry);
void registerLotSwitch(Registry& registry);
void registerSystemParameters(Registry& registry);

} // namespace pdvex
