#pragma once

#include "core/ranges.h"
#include "lots_labels/rules/barcode_settings.h"
#include "platform/store/row_set.h"

#include <optional>

namespace pdvex {

class Store;

/// The columns of the barcode labels' rows. Copies and price are wider than a label allows, so that the user
/// sees what does not fit and can put it right.
struct BarcodeColumns {
    explicit BarcodeColumns(const BarcodeSettings& settings);

    Fields all() const;

    Text goodno{"goodno", 20};
    Text goodname;
    Text gbarcode;
    Number listprice;
    Number nw{"nw", 14}; ///< copies
    Text pnw{"pnw", 4};  ///< stays blank, as do `note1` and `lotno`; a site's layout may name them
    Text spec;
    Text size1;
    Text sgoodno{"sgoodno", 30};
    Text supno{"supno", 10};
    Text udcname1{"udcname1", 20};
    Text udcname2{"udcname2", 20};
    Text note1{"note1", 20};
    Text lotno{"lotno", 30};
};

struct BarcodeChoice {
    /// A receipt from a subcontractor. When it is given, the rest plays no part.
    QString receipt;
    Codes goods;
    QString kind; ///< blank for all
    int copies = 1;

    /// Under the names that the site's own program knows.
    Scope variables() const;
};

/// Nothing when the receipt or the range holds no goods; no rows when they are all of another kind.
std::optional<RowSet> goodsToBarcode(Store& store, const BarcodeSettings& settings,
                                     const BarcodeChoice& choice);

/// The confirmed rows, as a service gets them. Throws Refusal for one that this service cannot print as it
/// is.
RowSet finishedBarcodes(RowSet rows, const BarcodeSettings& settings);

} // namespace pdvex
