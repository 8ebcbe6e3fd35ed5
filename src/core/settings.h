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
