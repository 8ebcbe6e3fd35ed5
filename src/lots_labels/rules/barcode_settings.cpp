/*
 * Turns the stored barcode settings into choices and label widths that are ready for use, then
 * offers the same values as variables for a site's own program. The constructor settles what
 * counts as not set, so later code reads the fields without looking for defaults.
 */
#include "lots_labels/rules/barcode_settings.h"

#include "core/settings.h"
#include "schema/goods.h"

namespace pdvex {

BarcodeSettings::BarcodeSettings(const Settings& settings) {
    // A length stored as 0 or less gives way to the usual one.
    const auto length = [&](SettingPlace place, int usual) {
        return settings.number(place) > 0 ? settings.number(place) : usual;
    };

    content = settings.number(Settings::kBarcodeContentAt);
    service = BarcodeService(settings.number(Settings::kBarcodeServiceAt));
    printer = settings.at(Settings::kBarcodePrinterAt).trimmed();
    // Holds for a name of zeros alone, such as "000" (3 of 3), and for an empty one (0 of 0).
    if (printer.count(u'0') == printer.size()) // never set
        printer.clear();
    format = settings.number(Settings::kBarcodeFormatAt);
    barcodeLength = length(Settings::kBarcodeLengthAt, db::goods.gbarcode.width());
    nameLength = length(Settings::kBarcodeNameLengthAt, db::goods.goodname.width());
    price = {length(Settings::kBarcodePriceLengthAt, db::goods.listprice.width()),
             settings.priceMask().decimals};
    specLength = length(Settings::kBarcodeSpecLengthAt, 10);
    typeLength = length(Settings::kBarcodeTypeLengthAt, 2);
}

// The three choices count from 0 in the fields but from 1 in the variables: Sato is 2 here and
// goes out as nSertype 3.
Scope BarcodeSettings::variables() const {
    return {
        {"nBartype", content + 1},      {"nSertype", int(service) + 1}, {"nRpttype", format + 1},
        {"nBarcodelen", barcodeLength}, {"nGnamelen", nameLength},      {"nListplen", price.width},
        {"nSpeclen", specLength},       {"nSizelen", typeLength},       {"cBarcode_Printer_name", printer}};
}

} // namespace pdvex
