#pragma once

#include <QString>

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <utility>

/// Every setting of the program, with its place and width, and where the administrator meets it.
///
/// A setting is one position, or one run of positions, of a settings string, or one of the other values of
/// the settings file. This table is the one list of them: the named places of `Settings` take their widths
/// from it, the settings forms their places and captions, and the merge of two workstations' settings its
/// units. A position that no setting here takes is a setting of its own.
namespace pdvex {

/// A run of positions in one settings string.
struct SettingPlace {
    char string;
    int at;
    int length = 1;

    constexpr int last() const { return at + length - 1; }
    bool operator==(const SettingPlace&) const = default;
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

/// The forms that edit settings, by the names of their menu bars or buttons.
namespace settings_forms {
inline constexpr std::string_view kParameters = "系統參數設定";
inline constexpr std::string_view kTitle = "公司抬頭設定";
inline constexpr std::string_view kWizards = "精靈參數設定";
inline constexpr std::string_view kBarcodes = "條碼列印相關參數設定";
} // namespace settings_forms

/// One setting.
struct SettingEntry {
    SettingPlace place{' ', 0, 0};
    /// A value of the file beside the strings, such as `_xtitle`; then `place` is none.
    std::string_view variable = {};
    /// Empty where no form shows the setting.
    std::string_view form = {};
    /// The page of the form, where the caption is not the form's own.
    std::string_view page = {};
    /// As the form labels its field. Where `number` is not 0 it holds "%1" for the number.
    std::string_view caption = {};
    /// Where the form's rows and columns name the field rather than a label of its own: the column.
    std::string_view column = {};
    int number = 0;
    /// Whether the form labels the field with the caption, rather than with its row and column.
    bool labelled = true;
};

namespace setting_table {

using namespace settings_forms;

inline constexpr NumberingPlaces kCustomerSerials{233, 234, '2'};
inline constexpr NumberingPlaces kSupplierSerials{236, 237, '2'};

/// The kinds of document numbered on the numbering page, in its order, with their captions there. The
/// numbering of customers and suppliers has no form.
struct NumberedSetting {
    NumberingPlaces places;
    std::string_view caption;
};
inline constexpr NumberedSetting kNumbered[] = {
    {{241, 242}, "[01]製令單號"},     {{245, 246}, "[03]領料單"},   {{247, 248}, "[04]入庫單號"},
    {{253, 254}, "[05]驗退單號"},     {{243, 244}, "[06]託工單號"}, {{255, 256}, "[07]託工領料"},
    {{257, 258}, "[08]託工進料"},     {{307, 308}, "[09]託工扣款"}, {{262, 249}, "[10]應付沖帳"},
    {{309, 310}, "[11]貨品類別序號"},
};

/// The user-defined fields of each master, with the caption of their group.
struct UserFieldSetting {
    std::span<const UserFieldRun> runs;
    std::string_view group;
};
inline constexpr UserFieldRun kGoodsUserFields[] = {
    {5, '2', 180, 220}, {10, '3', 1, 81}, {1, '3', 343, 263}, {14, '3', 151, 264}};
inline constexpr UserFieldRun kCustomerUserFields[] = {{5, '2', 256, 296}};
inline constexpr UserFieldRun kSupplierUserFields[] = {{5, '2', 301, 341}};
inline constexpr UserFieldSetting kUserFields[] = {
    {kGoodsUserFields, "貨品 自定(C%1)"},
    {kCustomerUserFields, "客戶 自定(C%1)"},
    {kSupplierUserFields, "廠商 自定(C%1)"},
};

/// The names of the five dealer prices, of two positions each, one after another under one label.
inline constexpr SettingPlace kFirstDealerPriceName{' ', 296, 2};
inline constexpr int kDealerPrices = 5;

inline constexpr std::string_view kNumberingPage = "單號設定";
inline constexpr std::string_view kUserFieldsPage = "自訂欄位設定";

/// The settings that are neither dealer-price names, numbering nor user fields.
inline constexpr SettingEntry kNamed[] = {
    // 系統參數設定, its first page.
    {.place{' ', 31}, .form = kParameters, .caption = "[01]日期型態"},
    {.place{' ', 40}, .form = kParameters, .caption = "[02]密碼檢查"},
    {.variable = "_xformrgb", .form = kParameters, .caption = "[03]背景顏色"},
    {.place{' ', 0, 30}, .variable = "_xtemppath", .form = kParameters, .caption = "[04]暫存目錄"},
    {.place{' ', 250}, .form = kParameters, .caption = "[05]數量小數"},
    {.place{' ', 251}, .form = kParameters, .caption = "[06]單價小數"},
    {.place{' ', 252}, .form = kParameters, .caption = "[07]總價小數"},
    {.place{' ', 274}, .form = kParameters, .caption = "[10]貨品檔有無盤商價"},
    {.place{' ', 306}, .form = kParameters, .caption = "組立數量小數"},
    {.place{' ', 266, 2}, .form = kParameters, .caption = "[12]組立拆解最高階數"},
    {.place{' ', 290}, .form = kParameters, .caption = "[13]ERP進銷存連結"},
    {.place{'4', 1, 30}, .form = kParameters, .caption = "[14]進銷存資料庫路徑"},
    {.place{' ', 289}, .form = kParameters, .caption = "[15]ERP會計總帳連結"},
    {.place{'4', 31, 30}, .form = kParameters, .caption = "[16會計總帳資料路徑"},
    {.place{' ', 115}, .form = kParameters, .caption = "[16]自訂系統圖面"},
    {.place{'0', 1, 40}, .form = kParameters, .caption = "[17]圖檔存放目錄"},
    {.place{'0', 41, 10}, .form = kParameters, .caption = "[18]LOGO圖檔名"},
    {.place{'0', 51, 10}, .form = kParameters, .caption = "[19]標頭圖檔名"},
    {.place{'0', 61, 10}, .form = kParameters, .caption = "[20]首頁圖檔名"},
    {.place{'0', 71, 10}, .form = kParameters, .caption = "[21]公司圖檔名"},
    {.place{'0', 81, 5}, .form = kParameters, .caption = "[22]跑馬燈顯示時間"},

    // 公司抬頭設定: the widths of its fields.
    {.place{' ', 0, 60}, .variable = "_xtitle", .form = kTitle, .caption = "公司名稱"},
    {.place{' ', 0, 70}, .variable = "_xaddress", .form = kTitle, .caption = "公司地址"},
    {.place{' ', 0, 70}, .variable = "_xetitle", .form = kTitle, .caption = "英文名稱"},
    {.place{' ', 0, 70}, .variable = "_xeaddress1", .form = kTitle, .caption = "英文地址"},
    // It has no label of its own: it is the second line of the English address.
    {.place{' ', 0, 70},
     .variable = "_xeaddress2",
     .form = kTitle,
     .caption = "英文地址(第二行)",
     .labelled = false},
    {.place{' ', 0, 30}, .variable = "_xtel", .form = kTitle, .caption = "公司電話"},
    {.place{' ', 0, 30}, .variable = "_xfax", .form = kTitle, .caption = "傳真"},
    {.place{' ', 0, 70}, .variable = "_xmail", .form = kTitle, .caption = "電子信箱"},
    {.place{' ', 0, 70}, .variable = "_xip", .form = kTitle, .caption = "公司網址"},

    // 精靈參數設定 and the barcode labels' settings.
    {.place{'6', 1}, .form = kWizards, .caption = "[01]啟動批號精靈"},
    {.place{'5', 1}, .form = kBarcodes, .caption = "[01]條碼列印採"},
    {.place{'5', 2}, .form = kBarcodes, .caption = "[02]服務程式採"},
    {.place{'5', 3, 50}, .form = kBarcodes, .caption = "[03]條碼列印機安裝名稱"},
    {.place{'5', 53}, .form = kBarcodes, .caption = "[04]條碼格式"},
    {.place{'5', 54, 2}, .form = kBarcodes, .caption = "條碼編號"},
    {.place{'5', 56, 2}, .form = kBarcodes, .caption = "貨品名稱"},
    {.place{'5', 58, 2}, .form = kBarcodes, .caption = "標準售價"},
    {.place{'5', 60, 2}, .form = kBarcodes, .caption = "貨品規格"},
    {.place{'5', 62, 2}, .form = kBarcodes, .caption = "型別"},

    // Read by the program and set with the settings console only.
    {.place{' ', 21}},     // the server's kind
    {.place{' ', 26}},     // lines numbered again on a delete
    {.place{' ', 29}},     // the browse window hidden
    {.place{' ', 38}},     // the status bar
    {.place{' ', 55, 3}},  // the rows of a list's page
    {.place{' ', 58}},     // the kind of a report written to a file
    {.place{' ', 60}},     // the printer choice
    {.place{' ', 64}},     // an entry kept after a failed write
    {.place{' ', 76}},     // deletes only marked
    {.place{' ', 78}},     // the pages asked at every print
    {.place{' ', 80}},     // keys in capitals
    {.place{' ', 81, 3}},  // the attempts of a transaction switch
    {.place{' ', 85}},     // the program's own page set-up
    {.place{' ', 92}},     // the printer written into layouts
    {.place{' ', 101, 3}}, // the attempts of a look-up
    {.place{' ', 104}},    // the operation log
    {.place{' ', 106}},    // the phrase lists
    {.place{' ', 107}},    // the list of changed settings
    {.place{' ', 108}},    // the export hidden
    {.place{' ', 111}},    // the adjust buttons hidden
    {.place{' ', 113}},    // the question after a save
    {.place{' ', 291}},    // material prices make the cost
    {.place{'0', 97}},     // the English interface
    {.place{'0', 129}},    // the keyboard layouts
    {.place{'2', 169}},    // customers' labels
    {.place{'2', 350}},    // purchases kept out of stock
    {.place{'2', 235}},    // the length of a customer group's serial
    {.place{'2', 238}},    // the length of a supplier group's serial

    // Runs of several positions that the touch controls and tiles read.
    {.place{'0', 5, 2}},   // the entry scale's reads
    {.place{'0', 92, 3}},  // the currency prefix
    {.place{'0', 174, 2}}, // the scale's code
    {.place{'0', 177, 2}}, // the scale's reads
    {.place{'2', 2, 2}},   // the entry scale's number
    {.place{'3', 91, 2}},  // the tiles' font size, whose first position also chooses the display
    {.place{'5', 207, 2}}, // where a composite barcode's goods code begins
    {.place{'5', 209, 2}}, // and how long it is
    {.place{'5', 211, 2}}, // its price
    {.place{'5', 213, 2}},
    {.place{'5', 215, 2}}, // its remark
    {.place{'5', 217, 2}},
    {.place{'6', 378, 2}}, // the pole display's widths
    {.place{'6', 382, 2}},
    {.place{'7', 258, 5}}, // the table map's service charge
    {.place{'8', 358, 2}}, // the shares of the two lights
    {.place{'8', 360, 2}},
    {.place{'8', 397, 2}}, // the ordering pole display's width
};

/// With the serials of customers and suppliers.
constexpr std::size_t numberedCount() {
    return 2 * std::size(kNumbered) + 4;
}

constexpr std::size_t userFieldCount() {
    std::size_t count = 0;
    for (const UserFieldSetting& master : kUserFields) {
        for (const UserFieldRun& run : master.runs)
            count += 2 * std::size_t(run.count);
    }
    return count;
}

constexpr auto build() {
    std::array<SettingEntry, std::size(kNamed) + kDealerPrices + numberedCount() + userFieldCount()> table{};
    std::size_t i = std::ranges::copy(kNamed, table.begin()).out - table.begin();
    for (int k = 0; k < kDealerPrices; ++k) {
        const SettingPlace& first = kFirstDealerPriceName;
        table[i++] = {.place = {first.string, first.at + k * first.length, first.length},
                      .form = kParameters,
                      .caption = "[11]盤商價名稱(%1)",
                      .number = k + 1,
                      .labelled = false};
    }
    for (const NumberedSetting& document : kNumbered) {
        const std::string_view caption = document.caption;
        table[i++] = {.place = document.places.mode(),
                      .form = kParameters,
                      .page = kNumberingPage,
                      .caption = caption,
                      .column = "功能選擇",
                      .labelled = false};
        table[i++] = {.place = document.places.prefix(),
                      .form = kParameters,
                      .page = kNumberingPage,
                      .caption = caption,
                      .column = "起始字元",
                      .labelled = false};
    }
    for (const NumberingPlaces& serials : {kCustomerSerials, kSupplierSerials}) {
        table[i++] = {.place = serials.mode()};
        table[i++] = {.place = serials.prefix()};
    }
    for (const UserFieldSetting& master : kUserFields) {
        int number = 0;
        for (const UserFieldRun& run : master.runs) {
            for (int k = 0; k < run.count; ++k) {
                ++number;
                table[i++] = {.place = run.caption(k),
                              .form = kParameters,
                              .page = kUserFieldsPage,
                              .caption = master.group,
                              .column = "名稱",
                              .number = number,
                              .labelled = false};
                table[i++] = {.place = run.flag(k),
                              .form = kParameters,
                              .page = kUserFieldsPage,
                              .caption = master.group,
                              .column = "顯示",
                              .number = number,
                              .labelled = false};
            }
        }
    }
    if (i != table.size())
        throw "the table's size is miscounted";
    return table;
}

/// Each place lies within its string, and no two fields of the forms share a position.
consteval bool wellFormed(std::span<const SettingEntry> table) {
    constexpr std::string_view strings = " 234567890abcdefghij";
    std::array<std::array<bool, 501>, strings.size()> shown{};
    for (const SettingEntry& entry : table) {
        if (!entry.variable.empty())
            continue;
        const std::size_t k = strings.find(entry.place.string);
        if (k == std::string_view::npos || entry.place.at < 1 || entry.place.last() > 500)
            return false;
        for (int p = entry.place.at; !entry.form.empty() && p <= entry.place.last(); ++p) {
            if (std::exchange(shown[k][std::size_t(p)], true))
                return false;
        }
    }
    return true;
}

} // namespace setting_table

inline constexpr auto kSettingTable = setting_table::build();
static_assert(setting_table::wellFormed(kSettingTable));

/// The setting that begins at this position. Naming a position where none begins does not compile.
consteval SettingPlace settingAt(char string, int at) {
    for (const SettingEntry& entry : kSettingTable) {
        if (entry.variable.empty() && entry.place.string == string && entry.place.at == at)
            return entry.place;
    }
    throw "no setting begins at this position";
}

/// Of the kinds of document on the numbering page, the one whose mode is at this position.
consteval NumberingPlaces numberingAt(int modeAt) {
    for (const setting_table::NumberedSetting& document : setting_table::kNumbered) {
        if (document.places.modeAt == modeAt)
            return document.places;
    }
    throw "no kind of document is numbered there";
}

/// The entry of this place, or of this variable; none where the table has none.
const SettingEntry* settingEntry(SettingPlace place);
const SettingEntry* settingEntry(std::string_view variable);
/// As the administrator knows it: "系統參數設定 [06]單價小數". Empty where no form shows it.
QString shownName(const SettingEntry& entry);

} // namespace pdvex
