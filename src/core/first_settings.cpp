#include "core/settings.h"

#include <span>

namespace pdvex {
namespace {

struct Setting {
    SettingPlace place;
    const char* text = "";
};

using S = Settings;

/// Every position that is not named here starts as '0'.
constexpr Setting kNotZero[] = {
    // Number prefixes. Each kind of document has its own, so a number tells what it is.
    {S::kOrderNumberingAt.prefix(), "C"},
    {S::kNoticeNumberingAt.prefix(), "W"},
    {S::kPickingNumberingAt.prefix(), "M"},
    {S::kReceiptNumberingAt.prefix(), "I"},
    {S::kSettlementNumberingAt.prefix(), "P"},
    {S::kInspectionReturnNumberingAt.prefix(), "H"},
    {S::kIssueNumberingAt.prefix(), "T"},
    {S::kSupplierReceiptNumberingAt.prefix(), "R"},
    {S::kDeductionNumberingAt.prefix(), "D"},
    {S::kKindNumberingAt.prefix(), "K"},
    {S::kCustomerNumberingAt.serials.prefix(), "A"},
    {S::kCustomerNumberingAt.groupSerialLength, "4"},
    {S::kSupplierNumberingAt.serials.prefix(), "S"},
    {S::kSupplierNumberingAt.groupSerialLength, "4"},

    {S::kQuantityDecimalsAt, "2"},
    {S::kPriceDecimalsAt, "2"},
    {S::kAmountDecimalsAt, "2"},
    {S::kBillQuantityDecimalsAt, "4"},
    {S::kExplosionDepthAt, "06"},

    // Lengths on barcode labels.
    {S::kBarcodeLengthAt, "20"},
    {S::kBarcodeNameLengthAt, "20"},
    {S::kBarcodePriceLengthAt, "10"},
    {S::kBarcodeSpecLengthAt, "20"},
    {S::kBarcodeTypeLengthAt, "10"},
    {S::kPictureFolderAt, "jpg\\"},
    {S::kScrollTimeAt, "00200"},

    // Texts, which would otherwise show as rows of zeros.
    {S::dealerPriceNameAt(1)},
    {S::dealerPriceNameAt(2)},
    {S::dealerPriceNameAt(3)},
    {S::dealerPriceNameAt(4)},
    {S::dealerPriceNameAt(5)},
    {S::kInventoryFolderAt},
    {S::kLedgerFolderAt},
    {S::kBarcodePrinterAt},
    {S::pictureFileAt(0)},
    {S::pictureFileAt(1)},
    {S::pictureFileAt(2)},
    {S::pictureFileAt(3)},
};

} // namespace

Settings firstSettings() {
    Settings settings;
    for (const char k : Settings::kMainStrings)
        settings.set({k, 1, Settings::kLength}, QString(Settings::kLength, u'0'));
    for (const Setting& setting : kNotZero)
        settings.set(setting.place, setting.text);
    // The captions of user-defined fields, which are texts too.
    for (const std::span<const UserFieldRun> runs :
         {S::kGoodsUserFieldsAt, S::kCustomerUserFieldsAt, S::kSupplierUserFieldsAt}) {
        for (const UserFieldRun& run : runs)
            settings.set(run.captions(), {});
    }
    settings.temppath = "tmp\\";
    settings.program = "01PDVEX";
    return settings;
}

} // namespace pdvex
