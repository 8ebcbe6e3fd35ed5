#pragma once

#include <QString>

#include <optional>

namespace pdvex {

/// `cusoptions`: what the user confirmed for one conversion.
struct ConversionOptions {
    QString cOutputFile; ///< as typed
    QString cPageScope;  ///< empty for all pages, else such as "5-9"
};

/// The dialog `frmoptions`, for a format code such as "XLS". Nothing when it is cancelled or the file name
/// is cleared.
std::optional<ConversionOptions> askConversionOptions(const QString& cTarget, const QString& hint);

} // namespace pdvex
