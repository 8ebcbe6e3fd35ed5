#pragma once

#include "lots_labels/rules/barcode_labels.h"

/// The barcode services that hand a file, in Big5, to another program. A failure is an Error.
namespace pdvex {

class Session;

/// Writes `barcode.txt` into the temporary folder, and starts the SATO utility on it.
void printWithSato(const Session& session, const RowSet& rows, const BarcodeSettings& settings);
/// Writes `barcode.CSV` there, and gives its path.
QString writeBarcodeCsv(const Session& session, const RowSet& rows, const BarcodeSettings& settings);

} // namespace pdvex
