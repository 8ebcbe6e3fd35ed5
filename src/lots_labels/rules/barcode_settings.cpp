#include "lots_labels/rules/barcode_settings.h"

#include "core/settings.h"
#include "schema/goods.h"

namespace pdvex {

BarcodeSettings::BarcodeSettings(const Settings& settings) {
    const auto number = [&](int at, int length) {
        return int(Decimal::leading(settings.getnmark(kString, at, length)).toInt());
    };
    const auto length = [&](int at, int usual) { return number(at, 2) > 0 ? number(at, 2) : usual; };

    content = number(kContentAt, 1);
    service = BarcodeService(number(kServiceAt, 1));
    printer = settings.getnmark(kString, kPrinterAt, kPrinterLength).trimmed();
    if (printer.count(u'0') == printer.size()) // never set
        printer.clear();
    format = number(kFormatAt, 1);
    barcodeLength = length(kBarcodeLengthAt, db::goods.gbarcode.width());
    nameLength = length(kNameLengthAt, db::goods.goodname.width());
    price = {length(kPriceLengthAt, db::goods.listprice.width()), settings.priceMask().decimals};
    specLength = length(kSpecLengthAt, 10);
    typeLength = length(kTypeLengthAt, 2);
}

Scope BarcodeSettings::variables() const {
    return {
        {"nBartype", content + 1},      {"nSertype", int(service) + 1}, {"nRpttype", format + 1},
        {"nBarcodelen", barcodeLength}, {"nGnamelen", nameLength},      {"nListplen", price.width},
        {"nSpeclen", specLength},       {"nSizelen", typeLength},       {"cBarcode_Printer_name", printer}};
}

} // namespace pdvex
