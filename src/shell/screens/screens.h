/*
 * Declares the functions that enter the shell's screens in the registry.
 */
#pragma once

namespace pdvex {

class Registry;

void registerBulletins(Registry& registry);
void registerLogin(Registry& registry);
void registerUsers(Registry& registry);

} // namespace pdvex
