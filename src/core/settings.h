#pragma once

#include "core/setting_table.h"
#include "platform/values/dates.h"
#include "platform/values/error.h"
#include "platform/values/mask.h"
#include "platform/values/value.h"

#include <QString>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace pdvex {

/// A settings file that cannot be read as one.
class DamagedSettings : public Error {
public:
    DamagedSettings(const QString& path, const QString& where);
    /// "系統參數檔 … 已損毀(…)", without what to do about it.
    QString damage() const { return damage_; }

private:
    QString damage_;
};

/// Everything that `sysinit.ovl` keeps: twenty settings strings and the company's particulars.
///
/// A setting is a run of positions in one string. Positions count from 1 as Big5 bytes do, so a Chinese
/// character takes two. The strings are named '2' to '9', '0' and 'a' to 'j'; the first is kFirst.
///
/// Each setting that the program reads has its place declared below (`k…At`), which takes its width from the
/// table of settings (setting_table.h), and a reader named for what it is; the forms that edit a setting name
/// the same place. Site programs read positions by number through getmark, get2mark and getnmark.
class Settings {
public:
    static constexpr char kFirst = ' ';
    /// The strings that the forms and the console edit. Each has kLength positions.
    static constexpr std::string_view kMainStrings = " 234567890";
    static constexpr int kLength = 500;
    static constexpr int kDefaultColour = 14215660;

    /// As an empty file would give them: the first string blank, the others zeros.
    Settings();

    /// Throws DamagedSettings for a damaged file, and an Error for one that cannot be read.
    static Settings load(const QString& path);
    /// From what such a file holds; a damaged one is named as `path` in the Error.
    static Settings fromBytes(const QByteArray& bytes, const QString& path);
    /// Replaces the file as a whole, or throws and leaves it as it was.
    void save(const QString& path) const;
    /// What save() writes.
    QByteArray bytes() const;

    // Reads and writes by number, which site programs use. The program reads through the places below.

    /// A run of the first string; shorter where the string ends. Half a character reads as a blank.
    QString getmark(int pos, int len = 1) const { return getnmark(kFirst, pos, len); }
    QString get2mark(int pos, int len = 1) const { return getnmark('2', pos, len); }
    QString getnmark(char k, int pos, int len = 1) const;
    /// Writes the text, cut or filled with blanks to `len`. No other position moves.
    void setmark(char k, int pos, int len, const QString& text);

    /// What a place holds, as getnmark reads it; for the forms and tables that hold places.
    QString at(SettingPlace place) const { return getnmark(place.string, place.at, place.length); }
    /// The number that a place begins with; 0 for a blank one.
    int number(SettingPlace place) const;
    void set(SettingPlace place, const QString& text) { setmark(place.string, place.at, place.length, text); }
    /// A whole string, all kLength positions of it.
    QString wholeString(char k) const { return getnmark(k, 1, kLength); }

    // Dates, decimals and bills of materials.
    static constexpr SettingPlace kDateFormAt = settingAt(kFirst, 31);
    static constexpr SettingPlace kQuantityDecimalsAt = settingAt(kFirst, 250);
    static constexpr SettingPlace kPriceDecimalsAt = settingAt(kFirst, 251);
    static constexpr SettingPlace kAmountDecimalsAt = settingAt(kFirst, 252);
    static constexpr SettingPlace kBillQuantityDecimalsAt = settingAt(kFirst, 306);
    static constexpr SettingPlace kExplosionDepthAt = settingAt(kFirst, 266);
    DateForm dateForm() const;
    /// Only a '0' numbers by the Taiwan year; a blank, which dateForm() reads as Taiwan, does not.
    bool numbersInTaiwanYears() const { return holds(kDateFormAt, '0'); }
    Mask quantityMask(int width = 13) const { return {width, number(kQuantityDecimalsAt)}; }
    Mask priceMask() const { return {14, number(kPriceDecimalsAt)}; }
    Mask amountMask() const { return {14, number(kAmountDecimalsAt)}; }
    Mask billQuantityMask() const { return {13, number(kBillQuantityDecimalsAt)}; }
    /// 0 stands for the default of each use.
    int explosionDepth() const { return number(kExplosionDepthAt); }

    // The login, the language and the operation log.
    static constexpr SettingPlace kPasswordsAt = settingAt(kFirst, 40);
    static constexpr SettingPlace kEnglishAt = settingAt('0', 97);
    static constexpr SettingPlace kLogAt = settingAt(kFirst, 104);
    static constexpr SettingPlace kSettingChangesShownAt = settingAt(kFirst, 107);
    bool passwordsOn() const { return holds(kPasswordsAt, '1'); }
    bool english() const { return holds(kEnglishAt, '!'); }
    /// A mark that is neither '1' nor '0' makes no log ready, but rows are still written to one that exists.
    bool logOn() const { return holds(kLogAt, '1'); }
    bool logOff() const { return holds(kLogAt, '0'); }
    /// Whether the settings forms list, after a save, what they changed.
    bool settingChangesShown() const { return holds(kSettingChangesShownAt, '!'); }

    // Screens, entry and the record bar.
    static constexpr SettingPlace kLinesRenumberedAt = settingAt(kFirst, 26);
    static constexpr SettingPlace kBrowseHiddenAt = settingAt(kFirst, 29);
    static constexpr SettingPlace kStatusBarAt = settingAt(kFirst, 38);
    static constexpr SettingPlace kKeysInCapitalsAt = settingAt(kFirst, 80);
    static constexpr SettingPlace kPhrasesAt = settingAt(kFirst, 106);
    static constexpr SettingPlace kAdjustmentHiddenAt = settingAt(kFirst, 111);
    static constexpr SettingPlace kGoOnQuestionAt = settingAt(kFirst, 113);
    static constexpr SettingPlace kPhoneticKeyboardAt = settingAt('0', 129);
    /// Whether deleting a document's line numbers the others again.
    bool linesRenumberedOnDelete() const { return holds(kLinesRenumberedAt, '0'); }
    bool browseHidden() const { return holds(kBrowseHiddenAt, '!'); }
    bool statusBarShown() const { return holds(kStatusBarAt, '1'); }
    /// Whether what is typed into key fields becomes upper case.
    bool keysInCapitals() const { return holds(kKeysInCapitalsAt, '1'); }
    /// Which phrases a field's phrase list offers: its group's only, also the shared ones, or the server's.
    enum class Phrases { OfGroup, WithShared, FromServer };
    Phrases phrases() const;
    /// Hides the adjust buttons (程式調整) of screens and print dialogs.
    bool adjustmentHidden() const { return holds(kAdjustmentHiddenAt, '1'); }
    /// Whether a save asks "Y存檔完畢!是否繼續".
    bool asksToGoOn() const { return !holds(kGoOnQuestionAt, '1'); }
    /// Whether fields switch the Chinese phonetic keyboard on and off.
    bool phoneticKeyboard() const { return holds(kPhoneticKeyboardAt, '!'); }

    // The goods' dealer prices.
    static constexpr SettingPlace kDealerPricesAt = settingAt(kFirst, 274);
    /// Left blank by every save of the system parameters: what lies between the dealer prices' switch and
    /// the ledger's link.
    static constexpr SettingPlace kBlankedOnSaveAt{kFirst, kDealerPricesAt.at + 1,
                                                   settingAt(kFirst, 289).at - kDealerPricesAt.at - 1};
    /// Two positions for each of the five names, one after another.
    static constexpr SettingPlace dealerPriceNameAt(int k) {
        const SettingPlace first = settingAt(kFirst, 296);
        return {kFirst, first.at + first.length * (k - 1), first.length};
    }
    bool dealerPricesOn() const { return holds(kDealerPricesAt, '1'); }
    /// Of the dealer price k, from 1 to 5, as stored.
    QString dealerPriceName(int k) const { return at(dealerPriceNameAt(k)); }

    // The main-menu form's pictures.
    static constexpr SettingPlace kSitePicturesAt = settingAt(kFirst, 115);
    static constexpr SettingPlace kPictureFolderAt = settingAt('0', 1);
    static constexpr SettingPlace kScrollTimeAt = settingAt('0', 81);
    /// The four file names, one after another.
    static constexpr SettingPlace pictureFileAt(int k) {
        const SettingPlace first = settingAt('0', 41);
        return {'0', first.at + first.length * k, first.length};
    }
    /// Whether the site's own pictures replace the form's.
    bool sitePictures() const { return holds(kSitePicturesAt, '1'); }
    QString pictureFolder() const { return at(kPictureFolderAt).trimmed(); }
    /// The file of picture k, counted from 0: the logo, the header, the home page and the company.
    QString pictureFile(int k) const { return at(pictureFileAt(k)).trimmed(); }

    // Printing and the spreadsheet lists.
    static constexpr SettingPlace kListRowsAt = settingAt(kFirst, 55);
    static constexpr SettingPlace kFileReportKindAt = settingAt(kFirst, 58);
    static constexpr SettingPlace kPrinterChoiceAt = settingAt(kFirst, 60);
    static constexpr SettingPlace kPagesAskedAt = settingAt(kFirst, 78);
    static constexpr SettingPlace kOwnPageSetupAt = settingAt(kFirst, 85);
    static constexpr SettingPlace kPrinterIntoLayoutsAt = settingAt(kFirst, 92);
    static constexpr SettingPlace kExportHiddenAt = settingAt(kFirst, 108);
    /// The rows of a list's page; 0 for the default.
    int listRowsPerPage() const { return number(kListRowsAt); }
    /// The kind of a report written to a file when its program names none.
    int fileReportKind() const { return number(kFileReportKindAt); }
    /// Whether choosing the printer also chooses its paper, tray and copies.
    bool printerChosenWithSetup() const { return holds(kPrinterChoiceAt, '0'); }
    /// Whether every print asks for the pages to print.
    bool pagesAsked() const { return holds(kPagesAskedAt, '1'); }
    /// Whether the printer set-up is the program's own page set-up rather than the system's dialogue.
    bool ownPageSetup() const { return holds(kOwnPageSetupAt, '1'); }
    /// Whether a site program may write the current printer into a layout.
    bool printerIntoLayouts() const { return !holds(kPrinterIntoLayoutsAt, '0'); }
    bool exportHidden() const { return holds(kExportHiddenAt, '!'); }

    // The server mode.
    static constexpr SettingPlace kServerKindAt = settingAt(kFirst, 21);
    static constexpr SettingPlace kEntryKeptAt = settingAt(kFirst, 64);
    static constexpr SettingPlace kDeletesMarkedAt = settingAt(kFirst, 76);
    static constexpr SettingPlace kTransactionAttemptsAt = settingAt(kFirst, 81);
    static constexpr SettingPlace kLookUpAttemptsAt = settingAt(kFirst, 101);
    /// Whether the server is of the Oracle kind, whose maximum of no rows is null.
    bool oracleKind() const { return holds(kServerKindAt, '2'); }
    /// Whether an entry whose write failed stays, to be put right and saved again.
    bool entryKeptAfterFailedWrite() const { return holds(kEntryKeptAt, '1'); }
    /// Whether a delete only marks the row.
    bool deletesMarked() const { return holds(kDeletesMarkedAt, '1'); }
    /// The attempts of a transaction switch; 0 for the default.
    int transactionAttempts() const { return number(kTransactionAttemptsAt); }
    /// The attempts of a look-up; 0 for no limit.
    int lookUpAttempts() const { return number(kLookUpAttemptsAt); }

    // The links to the purchase-and-sales program and the ledger.
    static constexpr SettingPlace kInventoryLinkedAt = settingAt(kFirst, 290);
    static constexpr SettingPlace kLedgerLinkedAt = settingAt(kFirst, 289);
    static constexpr SettingPlace kInventoryFolderAt = settingAt('4', 1);
    static constexpr SettingPlace kLedgerFolderAt = settingAt('4', 31);
    bool inventoryLinked() const { return holds(kInventoryLinkedAt, '1'); }
    bool ledgerLinked() const { return holds(kLedgerLinkedAt, '1'); }
    QString inventoryFolder() const { return at(kInventoryFolderAt).trimmed(); }
    QString ledgerFolder() const { return at(kLedgerFolderAt).trimmed(); }

    // Lots and labels.
    static constexpr SettingPlace kLotsAt = settingAt('6', 1);
    static constexpr SettingPlace kCustomerCopiesAt = settingAt('2', 169);
    static constexpr SettingPlace kKeptOutPurchasesAt = settingAt('2', 350);
    /// A mark that is neither '1' nor '0' keeps the lots off and their menu bars shown.
    bool lotsOn() const { return holds(kLotsAt, '1'); }
    bool lotsOff() const { return holds(kLotsAt, '0'); }
    /// Whether customers' labels start with one copy each rather than none.
    bool customersLabelledOnce() const { return holds(kCustomerCopiesAt, '0'); }
    /// Whether purchases that are kept out of stock are left out of the lot ledger.
    bool keptOutPurchasesDropped() const { return holds(kKeptOutPurchasesAt, '1'); }

    // Subcontractor receipts.
    static constexpr SettingPlace kMaterialPricesCostAt = settingAt(kFirst, 291);
    /// Whether a material price of a receipt's line makes the product's cost.
    bool materialPricesCost() const { return holds(kMaterialPricesCostAt, '1'); }

    // Barcode labels, at the start of the fifth string.
    static constexpr SettingPlace kBarcodeContentAt = settingAt('5', 1);
    static constexpr SettingPlace kBarcodeServiceAt = settingAt('5', 2);
    static constexpr SettingPlace kBarcodePrinterAt = settingAt('5', 3);
    static constexpr SettingPlace kBarcodeFormatAt = settingAt('5', 53);
    static constexpr SettingPlace kBarcodeLengthAt = settingAt('5', 54);
    static constexpr SettingPlace kBarcodeNameLengthAt = settingAt('5', 56);
    static constexpr SettingPlace kBarcodePriceLengthAt = settingAt('5', 58);
    static constexpr SettingPlace kBarcodeSpecLengthAt = settingAt('5', 60);
    static constexpr SettingPlace kBarcodeTypeLengthAt = settingAt('5', 62);

    // Numbering.
    static constexpr NumberingPlaces kOrderNumberingAt = numberingAt(241);
    static constexpr NumberingPlaces kNoticeNumberingAt = numberingAt(243);
    static constexpr NumberingPlaces kPickingNumberingAt = numberingAt(245);
    static constexpr NumberingPlaces kReceiptNumberingAt = numberingAt(247);
    static constexpr NumberingPlaces kInspectionReturnNumberingAt = numberingAt(253);
    static constexpr NumberingPlaces kIssueNumberingAt = numberingAt(255);
    static constexpr NumberingPlaces kSupplierReceiptNumberingAt = numberingAt(257);
    static constexpr NumberingPlaces kSettlementNumberingAt = numberingAt(262);
    static constexpr NumberingPlaces kDeductionNumberingAt = numberingAt(307);
    static constexpr NumberingPlaces kKindNumberingAt = numberingAt(309);
    static constexpr PartyNumberingPlaces kCustomerNumberingAt{setting_table::kCustomerSerials,
                                                               settingAt('2', 235)};
    static constexpr PartyNumberingPlaces kSupplierNumberingAt{setting_table::kSupplierSerials,
                                                               settingAt('2', 238)};

    // User-defined fields: their captions and show flags.
    static constexpr std::span<const UserFieldRun> kGoodsUserFieldsAt = setting_table::kGoodsUserFields;
    static constexpr std::span<const UserFieldRun> kCustomerUserFieldsAt = setting_table::kCustomerUserFields;
    static constexpr std::span<const UserFieldRun> kSupplierUserFieldsAt = setting_table::kSupplierUserFields;

    // The touch controls' and tiles' settings. Host programs set them; no screen of this program does.
    // The restaurant's ordering screen and its customer display.
    /// '1' the goods keys show their line on the pole display, '2' on the second screen.
    QString orderDisplay() const { return getnmark('3', 91); }
    bool orderPoleOn() const { return orderDisplay() == u"1"; }
    bool orderSecondScreenOn() const { return orderDisplay() == u"2"; }
    /// The second screen's detail rows of the ordered lines, beside its summary.
    bool secondScreenDetailRows() const { return orderSecondScreenOn() && getnmark('8', 390) == u"1"; }
    QString orderPoleKind() const { return getnmark('8', 396); }       ///< '0' text, '1' price and total
    QString orderPoleConversion() const { return getnmark('7', 367); } ///< the text layout's variant
    QString orderPoleWidth() const { return at(settingAt('8', 397)); } ///< bytes; 0 = 30
    bool priceDisplayShowsPrice() const { return getnmark('0', 171) == u"0"; } ///< else the total
    /// Which cost a line takes, `scost` or `cost`: each control says by which value.
    QString lineCostMark() const { return getmark(328); }
    bool notDiscountableRead() const { return getnmark('3', 381) == u"1"; }
    bool customerDiscountOnGoods() const { return getnmark('8', 317) == u"1"; }
    bool taxRateFromOrder() const { return getnmark('4', 235) == u"!"; }
    /// Promotion rules 1 to 5 of a goods line.
    bool promotionRuleOn(int rule) const { return getnmark('8', 361 + rule) == u"1"; }
    /// The price box's currency prefix: the site's own, or "NT".
    bool ownCurrencyPrefix() const { return getnmark('0', 95) == u"!"; }
    QString currencyPrefix() const { return at(settingAt('0', 92)).trimmed(); }
    /// The colours and fonts of the menu rows: none, no back colours, no fore colours and fonts.
    bool menuLooksIgnored() const { return getnmark('8', 136) == u"0"; }
    bool menuBackColoursIgnored() const { return getnmark('8', 137) == u"0"; }
    bool menuForeColoursIgnored() const { return getnmark('8', 138) == u"0"; }
    bool optionItemLooksOwn() const { return getnmark('6', 55) == u"1"; }
    // The two-pad ordering screen.
    bool imageKeysAskQuantity() const { return get2mark(392) == u"1"; }
    bool flavourWindowOn() const { return getnmark('5', 373) == u"1" && getnmark('5', 376) == u"0"; }
    /// On the server: '1' the customer's discount, '2' the member price.
    QString serverMemberPricing() const { return get2mark(353); }
    bool lightSecondScreenOn() const { return getmark(199) == u"1" && getmark(200) == u"0"; }
    bool lightPoleOn() const { return getmark(300) == u"1"; }
    QString lightPoleKind() const {
        return getmark(387);
    } ///< '0' text, '1' price and total, '2' price display
    // The scale.
    bool scaleOn() const { return getnmark('0', 172) == u"1"; }
    bool weighOnScale() const { return scaleOn() && getnmark('0', 173) == u"0"; }
    QString scaleCode() const { return at(settingAt('0', 174)); }
    int scaleReads() const { return std::max(1, at(settingAt('0', 177)).trimmed().toInt()); }
    // The table map.
    bool lockHolderIsComputer() const { return getnmark('0', 96) == u"!"; }
    bool salespersonVerified() const { return getnmark('8', 369) == u"0"; }
    int salespersonForm() const { return getnmark('7', 323) == u"0" ? 2 : 3; }
    bool compactTables() const { return getnmark('7', 350) == u"0"; }
    bool tableAmountShown() const { return getnmark('7', 340) == u"1"; }
    QString tableServiceCharge() const { return at(settingAt('7', 258)).trimmed(); }   ///< per cent
    int firstLightShare() const { return at(settingAt('8', 358)).trimmed().toInt(); }  ///< per cent
    int secondLightShare() const { return at(settingAt('8', 360)).trimmed().toInt(); } ///< per cent
    // The shop's tiles: the main goods tile.
    /// '0' the goods tile shows its line on the pole display, otherwise on the second screen.
    QString goodsTileDisplay() const { return getnmark('6', 208); }
    bool goodsTileSecondScreenRows() const {
        return goodsTileDisplay() == u"1" && getnmark('6', 308) == u"1";
    }
    QString goodsTilePoleConversion() const { return getnmark('6', 380); }
    QString goodsTilePoleKind() const { return getnmark('6', 381); }
    QString goodsTilePoleWidth() const { return at(settingAt('6', 382)); }
    bool tileDealerLevelsOn() const { return getmark(274) != u"0"; } ///< else the level counts as 0
    QString goodsTilePriceRule() const { return getnmark('3', 133); }
    bool presetPromotionPrices() const { return getnmark('a', 241) != u"0"; }
    bool goodsTileTaxByLine() const { return getnmark('5', 394) == u"!"; }
    bool barcodeHoldsPrice() const { return getnmark('5', 206) == u"1"; }
    bool stockWarnings() const { return getnmark('9', 397) == u"1"; }
    bool tapAddsToLine() const { return getnmark('9', 393) == u"1"; }
    bool assembliesEntered() const { return getnmark('7', 84) == u"1"; }
    bool timedPromotionsOn() const { return getnmark('9', 299) == u"1"; }
    bool addOnPromotionsOn() const { return getnmark('9', 300) == u"1"; }
    bool weighedPriceByQuantity() const { return getnmark('9', 392) == u"1"; }
    bool goodsTileEditsLine() const { return getnmark('7', 255) == u"1"; }
    // The rental, entry, points and timed-goods tiles.
    bool entryAsksQuantity() const { return getnmark('2', 1) == u"1"; }
    bool rentalDealerPrices() const { return getmark(336) != u"0"; }
    bool rentalTileEditsLine() const { return getnmark('6', 264) == u"1"; }
    bool textTileStandardCost() const { return getnmark('2', 267) == u"1"; }
    bool textTilePoleOn() const { return getnmark('4', 67) == u"1"; }
    QString textTilePoleKind() const { return getnmark('4', 70); }
    bool rentalTilePoleOn() const { return getnmark('6', 80) == u"1"; }
    QString rentalTilePoleKind() const { return getnmark('6', 83); }
    // The server-capable goods tile.
    bool twinTileAddsToLine() const { return getnmark('6', 34) == u"1"; }
    bool composedGoodsFormOn() const { return getmark(399) == u"!"; }
    bool twinTileStandardCost() const { return getnmark('6', 40) == u"1"; }
    bool commissionSharesOn() const { return getnmark('5', 293) == u"1" && getnmark('5', 400) == u"1"; }
    QString twinTilePriceRule() const { return getnmark('6', 32); }
    bool peopleAsked() const { return getnmark('5', 123) == u"1"; }
    bool twinTileTaxByLine() const { return getnmark('6', 41) == u"1"; }
    bool twinTileSecondScreen() const { return getnmark('6', 84) == u"1" && getnmark('6', 85) == u"0"; }
    bool twinTileEditsLine() const { return getnmark('6', 33) == u"1"; }
    // The process tile.
    QString processTilePriceRule() const { return getnmark('6', 352); }
    bool processTileAddsToLine() const { return getnmark('6', 333) == u"1"; }
    bool processTileTaxByLine() const { return getnmark('6', 351) == u"1"; }
    bool processTileEditsLine() const { return getnmark('6', 377) == u"1"; }
    bool processOptionsShort() const { return getnmark('7', 26) == u"0"; }
    bool processTilePoleOn() const { return getnmark('6', 64) == u"1"; }
    QString processTilePoleKind() const { return getnmark('6', 67); }
    // The server sales tile.
    QString salesTilePriceRule() const { return getnmark('4', 79); }
    bool quantityBreaksOn() const { return getnmark('9', 338) == u"1"; }
    bool salesTileTaxByLine() const { return getnmark('3', 386) == u"!"; }
    bool salesTileEditsLine() const { return getnmark('4', 81) == u"1"; }
    bool salesTilePoleOn() const { return getnmark('4', 80) == u"1"; }
    QString salesTilePoleConversion() const { return getnmark('6', 376); }
    QString salesTilePoleKind() const { return getnmark('6', 377); }
    QString salesTilePoleWidth() const { return at(settingAt('6', 378)); }
    // The tiles' own.
    int tileParentFontSize() const { return at(settingAt('3', 91)).trimmed().toInt(); } ///< 0 = 12
    int tileScaleNumber() const { return scaleCode().trimmed().toInt(); }
    int entryScaleReads() const { return std::max(1, at(settingAt('0', 5)).trimmed().toInt()); }
    int entryScaleNumber() const { return at(settingAt('2', 2)).trimmed().toInt(); }
    /// The runs of a composite barcode: where each begins and how many characters it takes.
    enum class BarcodePart { GoodsCode = 207, Price = 211, Remark = 215 };
    static constexpr std::pair<SettingPlace, SettingPlace> kBarcodePartsAt[] = {
        {settingAt('5', 207), settingAt('5', 209)},
        {settingAt('5', 211), settingAt('5', 213)},
        {settingAt('5', 215), settingAt('5', 217)}};
    QString barcodePart(const QString& code, BarcodePart part) const {
        const auto [from, length] = kBarcodePartsAt[(int(part) - int(BarcodePart::GoodsCode)) / 4];
        return code.mid(at(from).trimmed().toInt() - 1, at(length).trimmed().toInt());
    }

    /// Every value under the name that the file, layouts and site programs know it by.
    std::vector<std::pair<QString, Value>> variables() const;
    /// Sets the value of such a name, in any case. False for an unknown name or a value of the wrong kind.
    bool setVariable(const QString& name, const Value& value);

    bool operator==(const Settings&) const = default;

    QString title;                ///< `_xtitle`: the company's name
    QString address;              ///< `_xaddress`
    QString tel;                  ///< `_xtel`
    QString fax;                  ///< `_xfax`
    QString mail;                 ///< `_xmail`
    QString ip;                   ///< `_xip`: the web address
    QString etitle;               ///< `_xetitle`: the name in English
    QString eaddress1;            ///< `_xeaddress1`
    QString eaddress2;            ///< `_xeaddress2`
    QString temppath;             ///< `_xtemppath`: the folder of temporary files, ending in a backslash
    int formrgb = kDefaultColour; ///< `_xformrgb`: the screens' colour, red + 256 × green + 65536 × blue
    QString bkdisk;               ///< `_xbkdisk`: the drive letter of the backup sets; empty for this drive
    QString bkdir = "KV_BACK";    ///< `_xbkdir`: their folder on that drive
    QString prgver = "DBF";       ///< `_xprgver`: the kind of data
    int cpymk = 0;                ///< `_xcpymk`: 1 when several companies share a server database
    QString touchmode;            ///< `_xtouchmode`: "!" for the touch-screen mode of key fields
    QString logHead;              ///< `_xlog_head`: the suffix of the server's log table
    QString program;              ///< `_xprogram`: from its third character, our folder in the backup sets
    QString sqlDriver = "SQL SERVER"; ///< `_xsqldriver`: the ODBC driver of the server mode

private:
    bool holds(SettingPlace place, char mark) const { return at(place) == QLatin1Char(mark); }

    std::array<QString, 20> strings_;
};

/// What a new site starts with.
Settings firstSettings();

} // namespace pdvex
