/*
 * Shows the parameters of barcode printing, each entry bound to its place in the settings.
 * Choosing one of the two label formats fills the length entries with that format's presets, which
 * the user may still change afterwards.
 */
#include "framework/settings_form.h"
#include "lots_labels/screens/screens.h"

namespace pdvex {
namespace {

struct Length {
    SettingPlace place;
    const char* hint;
    /// For each of the two formats. Neither cuts a goods code.
    const char* presets[2];
};

// Must have static lifetime, since the change handlers below keep references to its elements.
constexpr Length kLengths[]{
    {Settings::kBarcodeLengthAt, "最長可設25個字元,至少5個字元", {"20", "25"}},
    {Settings::kBarcodeNameLengthAt, "最長可設40個字元,至少10個字元", {"20", "30"}},
    {Settings::kBarcodePriceLengthAt, "最長可設14個字元(包含小數位數,小數位數參考單價小數)", {"10", "12"}},
    {Settings::kBarcodeSpecLengthAt, "最長可設40個字元,至少10個字元", {"10", "20"}},
    {Settings::kBarcodeTypeLengthAt, "最長可設10個字元,至少2個字元", {"2", "10"}},
};

class BarcodeSettingsForm : public SettingsForm {
public:
    explicit BarcodeSettingsForm(const Opening& opening)
        : SettingsForm(opening, "barcodeset", "條碼列印相關參數設定") {
        setOpensModal(true);
        // Kept in a variable because each pass of the loop adds a handler to it; it goes into the
        // content only after the last one.
        Entry format =
            choice(Settings::kBarcodeFormatAt, {"格式一[38mm*18mm,間格3mm]", "格式二[60mm*30mm,間格2mm]"});
        Items lengths;
        for (const Length& length : kLengths) {
            const Entry box = text(length.place).width(3);
            lengths.push_back(Beside{box, note(length.hint)});
            // The comparison serves as the index: format 2 gives true and takes presets[1],
            // anything else takes presets[0]. For the name length, format 1 sets 20 and format 2
            // sets 30.
            format.onChange([&length, chosen = format.field, preset = box.field](Record& values) {
                values.set(preset, length.presets[values.value(chosen) == Value(2)]);
            });
        }
        setContent(Column{
            choice(Settings::kBarcodeContentAt, {"貨品代號", "條碼編號"}),
            choice(Settings::kBarcodeServiceAt,
                   {"條碼字型", "LabelView", "SATO-CX400", "ARGOX(OS214)", "Godex(EZ1000)", "CSV",
                    "TSC(TTP-245)"},
                   Entry::Look::RadioColumn),
            Beside{text(Settings::kBarcodePrinterAt).width(36), note("(適用:Godex/Tsc)")},
            format,
            note("註:當任選其中一個格式時,系統會自動預設欄位長度,可調"),
            Group("[05]條碼內容輸出長度設定", Column(lengths)),
        });
    }
};

} // namespace

void registerBarcodeSettings(Registry& registry) {
    registry.addScreen<BarcodeSettingsForm>("barcodeset");
}

} // namespace pdvex
