#pragma once

#include "lots_labels/rules/barcode_labels.h"

#include <memory>

/// The barcode services that work a printer through its maker's software. A failure is an Error.
namespace pdvex {

class AutomationObject;
class NativeLibrary;
class Paths;

/// The service's library, from the search path or else the system's, with every function that a site's
/// program may call. Null for a service that has none.
std::unique_ptr<NativeLibrary> bindPrinterLibrary(const Paths& paths, BarcodeService service);
void printWithLibrary(NativeLibrary& library, const RowSet& rows, const BarcodeSettings& settings);

inline constexpr char kLabelViewClass[] = "Lblvw.Document";
void printWithLabelView(AutomationObject& document, const Paths& paths, const RowSet& rows,
                        const BarcodeSettings& settings);

} // namespace pdvex
