#include "lots_labels/rules/barcode_printers.h"

#include "platform/desktop/automation.h"
#include "platform/desktop/native_library.h"
#include "platform/desktop/paths.h"
#include "platform/values/error.h"

#include <QDir>

namespace pdvex {
namespace {

using Chars = NativeLibrary::Chars;

constexpr char kChineseFont[] = "細明體";

/// What the libraries print of a row.
struct Label {
    QString barcode;
    QString code;
    QString name;
    QString price;
    Decimal copies;
};

using Labels = std::vector<Label>;

const QString& printerName(const BarcodeSettings& settings) {
    if (settings.printer.isEmpty())
        throw Error("參數設定之條碼機名稱位設定!");
    return settings.printer;
}

void bindArgox(NativeLibrary& library) {
    library.bind<int, int, Chars>("A_CreatePrn");
    library.bind<int, int, int, int, Chars, int, int, int, int, int, Chars, Chars, int>(
        "A_Prn_Text_TrueType");
    library.bind<int, int, int, int, int, Chars, int, int, int, int, int, Chars, Chars, int>(
        "A_Prn_Text_TrueType_W");
    library.bind<int, int, int, int, int, int, int, int, short, int, Chars>("A_Prn_Text");
    library.bind<int, int, int, int, short, int, int, int, short, int, Chars>("A_Prn_Barcode");
    library.bind<int, int, int, int, short, Chars>("A_Get_Graphic");
    library.bind<int, int>("A_Set_Darkness");
    library.bind<int, int, int, int, int>("A_Print_Out");
    library.bind<void>("A_ClosePrn");
}

void printArgox(NativeLibrary& library, const Labels& labels, const BarcodeSettings&) {
    constexpr int kCode39 = 'A';
    library.call("A_CreatePrn", {1, "bacode.prn"});
    library.call("A_Set_Darkness", {10});
    for (const Label& label : labels) {
        library.call("A_Prn_Text_TrueType_W",
                     {60, 62, 25, 11, "Arial", 1, 10, 0, 0, 0, "AB1", label.price, 1});
        library.call("A_Prn_Text_TrueType", {8, 9, 25, "Arial", 1, 10, 0, 0, 0, "AB2", label.code, 1});
        library.call("A_Prn_Text_TrueType", {8, 1, 20, "Arial", 1, 10, 0, 0, 0, "AB3", label.name, 1});
        library.call("A_Prn_Barcode", {10, 22, 1, kCode39, 2, 6, 30, int('N'), 0, label.barcode});
        library.call("A_Print_Out", {1, 1, label.copies, 1});
    }
    library.call("A_ClosePrn");
}

void bindGodex(NativeLibrary& library) {
    library.bind<void, Chars>("openport");
    library.bind<int, int, int, int, int, int, int>("beginjob");
    library.bind<int, Chars>("sendcommand");
    for (const char* name : {"intloadimage", "extloadimage"})
        library.bind<int, Chars, Chars, Chars>(name);
    for (const char* name : {"closeport", "endjob", "getjobcount"})
        library.bind<int>(name);
    library.bind<int, int, int, int, Chars, Chars>("ecTextOut");
    library.bind<int, int, int, int, Chars, Chars, int, int, int>("ectextoutr");
    library.bind<int, int, Chars, Chars, int, int, int, Chars>("ectextdownload");
    library.bind<int, int, int, Chars, int>("putimage");
    library.bind<int, Chars, int, Chars>("downloadimage");
    library.bind<int, int, int, int, Chars, Chars, int, int, int, int, int, int, int>("ectextoutfine");
}

void printGodex(NativeLibrary& library, const Labels& labels, const BarcodeSettings& settings) {
    // Labels of 50 by 30 mm that are 3 mm apart, by thermal transfer.
    const QStringList setUp{"^Q30,3", "^W50", "^H10", "^S4",  "^AT",   "^C1", "^R0",
                            "~Q+0",   "^O0",  "^D0",  "^E12", "~R200", "^L"};
    library.call("openport", {printerName(settings)});
    for (const Label& label : labels) {
        library.call("beginjob", {30, 5, 2, 0, 3, 0});
        for (const QString& command : setUp)
            library.call("sendcommand", {command});
        library.call("sendcommand", {"^P" + label.copies.toString()});
        library.call("sendcommand", {"BA,24,126,2,4,58,0,1," + label.barcode});
        library.call("ecTextOut", {26, 94, 28, kChineseFont, label.name});
        library.call("ecTextOut", {24, 60, 28, kChineseFont, label.code});
        library.call("ecTextOut", {218, 26, 28, kChineseFont, label.price});
        library.call("sendcommand", {"E"});
        library.call("endjob");
    }
    library.call("closeport");
}

void bindTsc(NativeLibrary& library) {
    for (const char* name : {"closeport", "clearbuffer", "formfeed", "nobackfeed"})
        library.bind<void>(name);
    for (const char* name : {"openport", "sendcommand"})
        library.bind<void, Chars>(name);
    for (const char* name : {"downloadpcx", "printlabel"})
        library.bind<void, Chars, Chars>(name);
    for (const char* name : {"setup", "printerfont"})
        library.bind<void, Chars, Chars, Chars, Chars, Chars, Chars, Chars>(name);
    library.bind<void, Chars, Chars, Chars, Chars, Chars, Chars, Chars, Chars, Chars>("barcode");
    library.bind<void, int, int, int, int, int, int, Chars, Chars>("windowsfont");
}

void printTsc(NativeLibrary& library, const Labels& labels, const BarcodeSettings& settings) {
    library.call("openport", {printerName(settings)});
    for (const Label& label : labels) {
        library.call("setup", {"50", "30", "2", "10", "0", "2", "0"});
        library.call("clearbuffer");
        library.call("barcode", {"26", "45", "39", "80", "1", "0", "2", "4", label.barcode});
        library.call("windowsfont", {26, 150, 35, 0, 0, 0, kChineseFont, label.name});
        library.call("windowsfont", {24, 10, 35, 0, 0, 0, "Arial", label.code});
        library.call("windowsfont", {180, 4, 40, 0, 0, 0, "Arial", label.price});
        library.call("printlabel", {"1", label.copies.toString()});
    }
    library.call("closeport");
}

struct PrinterMake {
    const char* library;
    void (*bind)(NativeLibrary&);
    void (*print)(NativeLibrary&, const Labels&, const BarcodeSettings&);
};

const std::map<BarcodeService, PrinterMake> kMakes{
    {BarcodeService::Argox, {"WINPPLA.Dll", bindArgox, printArgox}},
    {BarcodeService::Godex, {"ezweb.Dll", bindGodex, printGodex}},
    {BarcodeService::Tsc, {"tsclib.Dll", bindTsc, printTsc}},
};

} // namespace

std::unique_ptr<NativeLibrary> bindPrinterLibrary(const Paths& paths, BarcodeService service) {
    if (!kMakes.contains(service))
        return nullptr;
    const PrinterMake& make = kMakes.at(service);
    auto library = std::make_unique<NativeLibrary>(paths.find(make.library).value_or(make.library));
    make.bind(*library);
    return library;
}

void printWithLibrary(NativeLibrary& library, const RowSet& rows, const BarcodeSettings& settings) {
    const BarcodeColumns column(settings);
    Labels labels;
    for (const Record& row : rows)
        labels.push_back({row[column.gbarcode].trimmed(), row[column.goodno].trimmed(),
                          row[column.goodname].trimmed(),
                          "售價" + settings.price.format(row[column.listprice]), row[column.nw]});
    kMakes.at(settings.service).print(library, labels, settings);
}

void printWithLabelView(AutomationObject& document, const Paths& paths, const RowSet& rows,
                        const BarcodeSettings& settings) {
    if (settings.format != 0 && settings.format != 1)
        return;
    const QString path = QDir::toNativeSeparators(
        paths.resolve(settings.format == 0 ? "rpt\\glabel.lbl" : "rpt\\glabel2.lbl"));
    if (!QFileInfo(path).isFile())
        throw Error(QString("找不到標籤檔 %1").arg(path));
    document.call("Open", {path, true});
    const std::unique_ptr<AutomationObject> fields = document.object("LabelFields", {});

    const BarcodeColumns column(settings);
    const auto put = [&](const char* name, const QString& text) {
        fields->object("Item", {name})->set("Value", text);
    };
    const auto neverEmpty = [](const QString& text) { return text.isEmpty() ? "\u3000" : text; };
    for (const Record& row : rows) {
        const QString barcode = row[column.gbarcode].trimmed();
        if (settings.format == 1)
            put("goodno", barcode);
        put("gbarcode", barcode);
        if (settings.format == 0)
            put("goodname", row[column.goodname].trimmed());
        put("listprice", settings.price.format(row[column.listprice]));
        if (settings.format == 1) {
            put("spec", neverEmpty(row[column.spec].trimmed()));
            put("size1", neverEmpty(row[column.size1].trimmed()));
        }
        document.call("PrintLabel", {row[column.nw]});
    }
}

} // namespace pdvex
