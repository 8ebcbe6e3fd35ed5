#pragma once

namespace pdvex {

class Registry;

void registerAboutBox(Registry& registry);
void registerBackup(Registry& registry);
void registerCompanyTitle(Registry& registry);
void registerHelpTopics(Registry& registry);
void registerLayoutReset(Registry& registry);
void registerLinkTool(Registry& registry);
void registerLotSwitch(Registry& registry);
void registerRebuildTool(Registry& registry);
void registerSystemParameters(Registry& registry);

} // namespace pdvex
