#pragma once

#include <QString>

#include <optional>

namespace pdvex::report {

/// The printer settings that a layout may carry. What is left out stays as the current printer has it.
/// They never change the pages, so the block can be dropped without harm.
struct PrinterBlock {
    QString device;                 ///< the printer's name
    std::optional<int> paperSize;   ///< the Windows paper code: 9 is A4, 256 is custom
    std::optional<int> paperWidth;  ///< tenths of a millimetre
    std::optional<int> paperLength; ///< tenths of a millimetre
    std::optional<int> source;      ///< the Windows paper-source code
    std::optional<int> copies;

    bool operator==(const PrinterBlock&) const = default;
};

} // namespace pdvex::report
