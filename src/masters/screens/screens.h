#pragma once

namespace pdvex {

class Registry;

void registerCodeTables(Registry& registry);
void registerPartyPickers(Registry& registry);
void registerProjects(Registry& registry);

} // namespace pdvex
