/*
 * Declares the functions that put the outsourcing screens into a Registry, which needs only a
 * forward declaration here.
 */
#pragma once

namespace pdvex {

class Registry;

void registerNotices(Registry& registry);
void registerProcessPrices(Registry& registry);
void registerIssues(Registry& registry);
void registerSupplierReceipts(Registry& registry);
void registerOlderReceipts(Registry& registry);
void registerDeductions(Registry& registry);

} // namespace pdvex
