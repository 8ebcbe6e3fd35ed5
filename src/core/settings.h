#pragma once

#include "platform/values/dates.h"
#include "platform/values/mask.h"
#include "platform/values/value.h"

#include <QString>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace pdvex {

/// Everything that `sysinit.ovl` keeps: twenty settings strings and the company's particulars.
///
/// A setting is a run of positions in one string. Positions count from 1 as Big5 bytes do, so a Chinese
/// character takes two. The strings are named '2' to '9', '0' and 'a' to 'j'; the first is kFirst.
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

    bool english() const { return getnmark('0', 97) == u"!"; }
    bool passwordsOn() const { return is(40, '1'); }
    bool logOn() const { return is(104, '1'); }
    bool lotsOn() const { return getnmark('6', 1) == u"1"; }
    bool ledgerLinked() const { return is(289, '1'); }
    bool inventoryLinked() const { return is(290, '1'); }
    Mask quantityMask(int width = 13) const { return {width, number(250)}; }
    Mask priceMask() const { return {14, number(251)}; }
    Mask amountMask() const { return {14, number(252)}; }
    Mask billQuantityMask() const { return {13, number(306)}; }
    /// 0 stands for the default of each use.
    int explosionDepth() const { return number(266, 2); }
    DateForm dateForm() const;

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
    QString orderPoleWidth() const { return getnmark('8', 397, 2); }   ///< bytes; 0 = 30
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
    QString currencyPrefix() const { return getnmark('0', 92, 3).trimmed(); }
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
    QString scaleCode() const { return getnmark('0', 174, 2); }
    int scaleReads() const { return std::max(1, getnmark('0', 177, 2).trimmed().toInt()); }
    // The table map.
    bool lockHolderIsComputer() const { return getnmark('0', 96) == u"!"; }
    bool salespersonVerified() const { return getnmark('8', 369) == u"0"; }
    int salespersonForm() const { return getnmark('7', 323) == u"0" ? 2 : 3; }
    bool compactTables() const { return getnmark('7', 350) == u"0"; }
    bool tableAmountShown() const { return getnmark('7', 340) == u"1"; }
    QString tableServiceCharge() const { return getnmark('7', 258, 5).trimmed(); }   ///< per cent
    int firstLightShare() const { return getnmark('8', 358, 2).trimmed().toInt(); }  ///< per cent
    int secondLightShare() const { return getnmark('8', 360, 2).trimmed().toInt(); } ///< per cent
    // The shop's tiles: the main goods tile.
    /// '0' the goods tile shows its line on the pole display, otherwise on the second screen.
    QString goodsTileDisplay() const { return getnmark('6', 208); }
    bool goodsTileSecondScreenRows() const {
        return goodsTileDisplay() == u"1" && getnmark('6', 308) == u"1";
    }
    QString goodsTilePoleConversion() const { return getnmark('6', 380); }
    QString goodsTilePoleKind() const { return getnmark('6', 381); }
    QString goodsTilePoleWidth() const { return getnmark('6', 382, 2); }
    bool dealerPricesOn() const { return getmark(274) != u"0"; }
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
    QString salesTilePoleWidth() const { return getnmark('6', 378, 2); }
    // The tiles' own.
    int tileParentFontSize() const { return getnmark('3', 91, 2).trimmed().toInt(); } ///< 0 = 12
    int tileScaleNumber() const { return scaleCode().trimmed().toInt(); }
    int entryScaleReads() const { return std::max(1, getnmark('0', 5, 2).trimmed().toInt()); }
    int entryScaleNumber() const { return get2mark(2, 2).trimmed().toInt(); }
    /// The runs of a composite barcode: where each begins and how many characters it takes.
    enum class BarcodePart { GoodsCode = 207, Price = 211, Remark = 215 };
    QString barcodePart(const QString& code, BarcodePart part) const {
        const int pos = int(part);
        return code.mid(getnmark('5', pos, 2).trimmed().toInt() - 1,
                        getnmark('5', pos + 2, 2).trimmed().toInt());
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
    std::array<QString, 20> strings_;
};

/// What a new site starts with.
Settings firstSettings();

} // namespace pdvex
