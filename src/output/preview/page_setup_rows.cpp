/*
 * Describes a printer's current setup as rows of source, name and value. The rows come in three
 * groups: page measures from the layout, device settings from settingsOf(), and details of the
 * printer itself. Values are held as text or numbers until addRows() formats them.
 */
#include "output/preview/page_setup_rows.h"

#include "core/language.h"
#include "platform/values/text.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace pdvex {
namespace {

constexpr int kCustomPaper = 256;
constexpr int kAutomaticTray = 7;

struct Setting {
    QString chinese; ///< empty where only the English name exists
    QString english;
    Value value;
};

void addRows(RowSet& rows, const char* source, const std::vector<Setting>& settings) {
    for (const auto& [chinese, name, value] : settings) {
        // The value's kind picks the format: text is cut to the width of the value column,
        // everything else is written as a number. A new setting must therefore be one of the two.
        const bool isText = value.kind() == Value::Kind::Text;
        rows.append()
            .setAt(0, source)
            .setAt(1, english() || chinese.isEmpty() ? name : chinese + '(' + name + ')')
            .setAt(2,
                   isText ? cutToWidth(value.text(), rows.fields()[2].width()) : value.number().toString(2));
    }
}

} // namespace

report::PrinterBlock settingsOf(const QPrinter& printer) {
    const QPageSize paper = printer.pageLayout().pageSize();
    // Tenths of a millimetre, rounded: A4 gives 2100 by 2970. The page size takes no account of
    // orientation, so these stay the same for a landscape page.
    const QSize tenths = (paper.size(QPageSize::Millimeter) * 10).toSize();
    return {.device = printer.printerName(),
            .paperSize = paper.windowsId() > 0 ? paper.windowsId() : kCustomPaper,
            .paperWidth = tenths.width(),
            .paperLength = tenths.height(),
            .source = kAutomaticTray,
            .copies = std::max(printer.copyCount(), 1)};
}

RowSet pageSetupRows(const QPrinter& printer) {
    QPageLayout page = printer.pageLayout();
    // Must come before the measures are read, since the layout gives its rectangle and margins in
    // its current unit. It is a copy, so the printer keeps its own unit.
    page.setUnits(QPageLayout::Millimeter);
    // Unlike the page size, the full rectangle follows the orientation: landscape A4 gives 2970 by
    // 2100 here.
    const QSize sheet = (page.fullRect().size() * 10).toSize();
    // Margins are in hundredths of a millimetre, ten times finer than the sheet: 2.5 mm becomes
    // 250.
    const QMargins least = (page.minimumMargins() * 100).toMargins(),
                   margins = (page.margins() * 100).toMargins();
    const report::PrinterBlock block = settingsOf(printer);
    const QPrinterInfo about(printer);

    RowSet rows({Text("src", 20), Text("name", 40), Text("value", 80)});
    addRows(rows, "PAGESETUPDLG",
            {{"紙張寬", "Paper width", sheet.width()},
             {"紙張高", "Paper height", sheet.height()},
             {"最小左邊界", "MinMargin left", least.left()},
             {"最小上邊界", "MinMargin top", least.top()},
             {"最小右邊界", "MinMargin right", least.right()},
             {"最小下邊界", "MinMargin bottom", least.bottom()},
             {"左邊界", "Margin left", margins.left()},
             {"上編界", "Margin top", margins.top()},
             {"右編界", "Margin right", margins.right()},
             {"下編界", "Margin bottom", margins.bottom()}});
    // The block's values can be dereferenced unchecked because settingsOf() fills each one used
    // here. The plain numbers in this group are constants, not read from the printer, and the
    // resolution serves for two rows.
    addRows(rows, "DEVMODE",
            {{"印表機名稱", "Device name", block.device},
             {"紙張名稱", "Form name", page.pageSize().key()},
             {"驅動程式版本", "Driver version", 0},
             {"", "DEVMODE structure size", 156},
             {"方向性", "Orientation", page.orientation() == QPageLayout::Portrait ? 1 : 2},
             {"頁號", "Paper size", *block.paperSize},
             {"紙張長", "Paper length", *block.paperLength},
             {"紙張寬", "Paper width", Decimal::fromUnits(*block.paperWidth, 1)},
             {"度量", "Scale", 100},
             {"列印份數", "Copies", *block.copies},
             {"預設來源", "Default source", *block.source},
             {"列印品質", "Print quality", printer.resolution()},
             {"Y解析度", "Y resolution", printer.resolution()},
             {"媒體", "Media type", 0},
             {"", "Ditherting type", 0}});
    // The default flag is cast to int so that it is shown as a number, 1 or 0.
    addRows(rows, "DEVNAMES",
            {{"驅動程式", "Device driver name", about.makeAndModel()},
             {"印表機名稱", "Device name", block.device},
             {"輸出埠", "Output port", about.location()},
             {"預設印表機", "The printer is default", int(about.isDefault())}});
    return rows;
}

} // namespace pdvex
