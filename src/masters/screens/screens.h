/*
 * Declares the functions that enter the master data windows in the registry; a forward declaration
 * of Registry is enough, since it is passed by reference.
 */
#pragma once

namespace pdvex {

class Registry;

void registerAddressInput(Registry& registry);
void registerAddressTree(Registry& registry);
void registerCodeTables(Registry& registry);
void registerCustomers(Registry& registry);
void registerPartyPickers(Registry& registry);
void registerPartyPrints(Registry& registry);
void registerPartyQueries(Registry& registry);
void registerProjects(Registry& registry);
void registerSuppliers(Registry& registry);

} // namespace pdvex
