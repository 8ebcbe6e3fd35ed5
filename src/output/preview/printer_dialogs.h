#pragma once

#include "platform/report/printer_block.h"

/// Each gives nothing when it is cancelled.
namespace pdvex {

/// One of the installed printers. An empty name is the system's default one.
std::optional<QString> askPrinter(const QString& current);
/// The printer, and its paper, tray and copies.
std::optional<report::PrinterBlock> askPrinterSetup(const report::PrinterBlock& current);

} // namespace pdvex
