#pragma once

#include "platform/values/dates.h"
#include "platform/values/mask.h"
#include "platform/values/value.h"

#include <QString>

#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace pdvex {

/// A run of positions in one settings string.
struct SettingPlace {
    char string;
    int at;
    int length = 1;
};

/// Where a kind of document keeps how it is numbered: the mode, and the prefix of its numbers.
struct NumberingPlaces {
    int modeAt;
    int prefixAt;
    char string = ' '; ///< the first string

    constexpr SettingPlace mode() const { return {string, modeAt}; }
    constexpr SettingPlace prefix() const { return {string, prefixAt}; }
};

/// Where customers or suppliers keep how their new codes are made: a group's serial has a length of its own.
struct PartyNumberingPlaces {
    NumberingPlaces serials;
    SettingPlace groupSerialLength;
};

/// User-defined fields whose captions follow one another in a settings string, as their show flags do.
struct UserFieldRun {
    static constexpr int kCaptionLength = 8;

    int count;
    char string;
    int firstCaption;
    int firstFlag;

    constexpr SettingPlace captions() const { return {string, firstCaption, count * kCaptionLength}; }
    /// Of the run's field i, counted from 0.
    constexpr SettingPlace caption(int i) const {
        return {string, firstCaption + i * kCaptionLength, kCaptionLength};
    }
    constexpr SettingPlace flag(int i) const { return {string, firstFlag + i}; }
};

/// Everything that `sysinit.ovl` keeps: twenty settings strings and the company's particulars.
///
/// A setting is a run of positions in one string. Positions count from 1 as Big5 bytes do, so a Chinese
/// character takes two. The strings are named '2' to '9', '0' and 'a' to 'j'; the first is kFirst.
///
/// Each setting that the program reads has its place declared below (`k…At`), and a reader named for what it
/// is; the forms that edit a setting name the same place. Site programs read positions by number through
/// getmark, get2mark and getnmark.
class Settings {
public:
    static constexpr char kFirst = ' ';
    /// The strings that the forms and the console edit. Each has kLength positions.
    static constexpr std::string_view kMainStrings = " 234567890";
    static constexpr int kLength = 500;
    static constexpr int kDefaultColour = 14215660;

    /// As an empty file would give them: the first string blank, the others zeros.
    Settings();

    /// Throws an Error that names a damaged file.
    static Settings load(const QString& path);
    /// Replaces the file as a whole, or throws and leaves it as it was.
    void save(const QString& path) const;

    // Reads and writes by number, which site programs use. The program reads through the places below.

    /// A run of the first string; shorter where the string ends. Half a character reads as a blank.
    QString getmark(int pos, int len = 1) const { return getnmark(kFirst, pos, len); }
    QString get2mark(int pos, int len = 1) const { return getnmark('2', pos, len); }
    QString getnmark(char k, int pos, int len = 1) const;
    /// Writes the text, cut or filled with blanks to `len`. No other position moves.
    void setmark(char k, int pos, int len, const QString& text);

    /// Whether this position of the first string holds that character.
    bool is(int pos, char mark) const { return getmark(pos) == QLatin1Char(mark); }
    /// The number that a run of the first string begins with; 0 for a blank one.
    int number(int pos, int len = 1) const;

    /// What a place holds, as getnmark reads it; for the forms and tables that hold places.
    QString at(SettingPlace place) const { return getnmark(place.string, place.at, place.length); }
    /// The number that a place begins with; 0 for a blank one.
    int number(SettingPlace place) const;
    void set(SettingPlace place, const QString& text) { setmark(place.string, place.at, place.length, text); }
    /// A whole string, all kLength positions of it.
    QString wholeString(char k) const { return getnmark(k, 1, kLength); }

    // Dates, decimals and bills of materials.
    static constexpr SettingPlace kDateFormAt{kFirst, 31};
    static constexpr SettingPlace kQuantityDecimalsAt{kFirst, 250};
    static constexpr SettingPlace kPriceDecimalsAt{kFirst, 251};
    static constexpr SettingPlace kAmountDecimalsAt{kFirst, 252};
    static constexpr SettingPlace kBillQuantityDecimalsAt{kFirst, 306};
    static constexpr SettingPlace kExplosionDepthAt{kFirst, 266, 2};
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
    static constexpr SettingPlace kPasswordsAt{kFirst, 40};
    static constexpr SettingPlace kEnglishAt{'0', 97};
    static constexpr SettingPlace kLogAt{kFirst, 104};
    static constexpr SettingPlace kSettingChangesShownAt{kFirst, 107};
    bool passwordsOn() const { return holds(kPasswordsAt, '1'); }
    bool english() const { return holds(kEnglishAt, '!'); }
    /// A mark that is neither '1' nor '0' makes no log ready, but rows are still written to one that exists.
    bool logOn() const { return holds(kLogAt, '1'); }
    bool logOff() const { return holds(kLogAt, '0'); }
    /// Whether the settings forms list, after a save, what they changed.
    bool settingChangesShown() const { return holds(kSettingChangesShownAt, '!'); }

    // Screens, entry and the record bar.
    static constexpr SettingPlace kLinesRenumberedAt{kFirst, 26};
    static constexpr SettingPlace kBrowseHiddenAt{kFirst, 29};
    static constexpr SettingPlace kStatusBarAt{kFirst, 38};
    static constexpr SettingPlace kKeysInCapitalsAt{kFirst, 80};
    static constexpr SettingPlace kPhrasesAt{kFirst, 106};
    static constexpr SettingPlace kAdjustmentHiddenAt{kFirst, 111};
    static constexpr SettingPlace kGoOnQuestionAt{kFirst, 113};
    static constexpr SettingPlace kPhoneticKeyboardAt{'0', 129};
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
    static constexpr SettingPlace kDealerPricesAt{kFirst, 274};
    /// Two positions for each of the five names.
    static constexpr SettingPlace kDealerPriceNamesAt{kFirst, 296, 10};
    /// Left blank by every save of the system parameters.
    static constexpr SettingPlace kBlankedOnSaveAt{kFirst, 275, 14};
    static constexpr SettingPlace dealerPriceNameAt(int k) {
        return {kFirst, kDealerPriceNamesAt.at + 2 * (k - 1), 2};
    }
    bool dealerPricesOn() const { return holds(kDealerPricesAt, '1'); }
    /// Of the dealer price k, from 1 to 5, as stored.
    QString dealerPriceName(int k) const { return at(dealerPriceNameAt(k)); }

    // The main-menu form's pictures.
    static constexpr SettingPlace kSitePicturesAt{kFirst, 115};
    static constexpr SettingPlace kPictureFolderAt{'0', 1, 40};
    /// Ten positions for each of the four file names.
    static constexpr SettingPlace kPictureFilesAt{'0', 41, 40};
    static constexpr SettingPlace kScrollTimeAt{'0', 81, 5};
    static constexpr SettingPlace pictureFileAt(int k) { return {'0', kPictureFilesAt.at + 10 * k, 10}; }
    /// Whether the site's own pictures replace the form's.
    bool sitePictures() const { return holds(kSitePicturesAt, '1'); }
    QString pictureFolder() const { return at(kPictureFolderAt).trimmed(); }
    /// The file of picture k, counted from 0: the logo, the header, the home page and the company.
    QString pictureFile(int k) const { return at(pictureFileAt(k)).trimmed(); }

    // Printing and the spreadsheet lists.
    static constexpr SettingPlace kListRowsAt{kFirst, 55, 3};
    static constexpr SettingPlace kFileReportKindAt{kFirst, 58};
    static constexpr SettingPlace kPrinterChoiceAt{kFirst, 60};
    static constexpr SettingPlace kPagesAskedAt{kFirst, 78};
    static constexpr SettingPlace kOwnPageSetupAt{kFirst, 85};
    static constexpr SettingPlace kPrinterIntoLayoutsAt{kFirst, 92};
    static constexpr SettingPlace kExportHiddenAt{kFirst, 108};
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
    static constexpr SettingPlace kServerKindAt{kFirst, 21};
    static constexpr SettingPlace kEntryKeptAt{kFirst, 64};
    static constexpr SettingPlace kDeletesMarkedAt{kFirst, 76};
    static constexpr SettingPlace kTransactionAttemptsAt{kFirst, 81, 3};
    static constexpr SettingPlace kLookUpAttemptsAt{kFirst, 101, 3};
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
    static constexpr SettingPlace kInventoryLinkedAt{kFirst, 290};
    static constexpr SettingPlace kLedgerLinkedAt{kFirst, 289};
    static constexpr SettingPlace kInventoryFolderAt{'4', 1, 30};
    static constexpr SettingPlace kLedgerFolderAt{'4', 31, 30};
    bool inventoryLinked() const { return holds(kInventoryLinkedAt, '1'); }
    bool ledgerLinked() const { return holds(kLedgerLinkedAt, '1'); }
    QString inventoryFolder() const { return at(kInventoryFolderAt).trimmed(); }
    QString ledgerFolder() const { return at(kLedgerFolderAt).trimmed(); }

    // Lots and labels.
    static constexpr SettingPlace kLotsAt{'6', 1};
    static constexpr SettingPlace kCustomerCopiesAt{'2', 169};
    static constexpr SettingPlace kKeptOutPurchasesAt{'2', 350};
    /// A mark that is neither '1' nor '0' keeps the lots off and their menu bars shown.
    bool lotsOn() const { return holds(kLotsAt, '1'); }
    bool lotsOff() const { return holds(kLotsAt, '0'); }
    /// Whether customers' labels start with one copy each rather than none.
    bool customersLabelledOnce() const { return holds(kCustomerCopiesAt, '0'); }
    /// Whether purchases that are kept out of stock are left out of the lot ledger.
    bool keptOutPurchasesDropped() const { return holds(kKeptOutPurchasesAt, '1'); }

    // Subcontractor receipts.
    static constexpr SettingPlace kMaterialPricesCostAt{kFirst, 291};
    /// Whether a material price of a receipt's line makes the product's cost.
    bool materialPricesCost() const { return holds(kMaterialPricesCostAt, '1'); }

    // Barcode labels, at the start of the fifth string.
    static constexpr SettingPlace kBarcodeContentAt{'5', 1};
    static constexpr SettingPlace kBarcodeServiceAt{'5', 2};
    static constexpr SettingPlace kBarcodePrinterAt{'5', 3, 50};
    static constexpr SettingPlace kBarcodeFormatAt{'5', 53};
    static constexpr SettingPlace kBarcodeLengthAt{'5', 54, 2};
    static constexpr SettingPlace kBarcodeNameLengthAt{'5', 56, 2};
    static constexpr SettingPlace kBarcodePriceLengthAt{'5', 58, 2};
    static constexpr SettingPlace kBarcodeSpecLengthAt{'5', 60, 2};
    static constexpr SettingPlace kBarcodeTypeLengthAt{'5', 62, 2};

    // Numbering.
    static constexpr NumberingPlaces kOrderNumberingAt{241, 242};
    static constexpr NumberingPlaces kNoticeNumberingAt{243, 244};
    static constexpr NumberingPlaces kPickingNumberingAt{245, 246};
    static constexpr NumberingPlaces kReceiptNumberingAt{247, 248};
    static constexpr NumberingPlaces kInspectionReturnNumberingAt{253, 254};
    static constexpr NumberingPlaces kIssueNumberingAt{255, 256};
    static constexpr NumberingPlaces kSupplierReceiptNumberingAt{257, 258};
    static constexpr NumberingPlaces kSettlementNumberingAt{262, 249};
    static constexpr NumberingPlaces kDeductionNumberingAt{307, 308};
    static constexpr NumberingPlaces kKindNumberingAt{309, 310};
    static constexpr PartyNumberingPlaces kCustomerNumberingAt{{233, 234, '2'}, {'2', 235}};
    static constexpr PartyNumberingPlaces kSupplierNumberingAt{{236, 237, '2'}, {'2', 238}};

    // User-defined fields: their captions and show flags.
    static constexpr UserFieldRun kGoodsUserFieldsAt[] = {
        {5, '2', 180, 220}, {10, '3', 1, 81}, {1, '3', 343, 263}, {14, '3', 151, 264}};
    static constexpr UserFieldRun kCustomerUserFieldsAt[] = {{5, '2', 256, 296}};
    static constexpr UserFieldRun kSupplierUserFieldsAt[] = {{5, '2', 301, 341}};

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
