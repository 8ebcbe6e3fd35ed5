#pragma once

#include "platform/script/scope.h"
#include "platform/values/mask.h"

namespace pdvex {

class Settings;

/// Numbered as the settings keep them.
enum class BarcodeService { Layout, LabelView, Sato, Argox, Godex, Csv, Tsc };

/// How barcode labels are printed: the start of settings string 5.
struct BarcodeSettings {
    explicit BarcodeSettings(const Settings& settings);

    /// Under the names that the site's own program knows.
    Scope variables() const;

    int content; ///< 0 prints the goods code as the barcode, 1 the goods' barcode number
    BarcodeService service;
    QString printer;
    int format; ///< which of the two LabelView documents

    // The widths of a label's values. None is 0.
    int barcodeLength;
    int nameLength;
    Mask price;
    int specLength;
    int typeLength;
};

} // namespace pdvex
