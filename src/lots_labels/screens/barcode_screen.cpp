/*
 * Prints barcode labels for goods picked by receipt, code range and kind. A print run reads the
 * settings and binds the library of the configured printer service; it then either leaves the work
 * to the site's own program or selects the rows, lets the user correct them and sends them to that
 * service. The other commands open the parameters, the layout or the site program for editing. The
 * library is owned by the print run and only lent as a bare pointer to its steps, so no step may
 * keep it.
 */
#include "core/site_programs.h"
#include "framework/form.h"
#include "framework/messages.h"
#include "framework/start_program.h"
#include "lots_labels/rules/barcode_files.h"
#include "lots_labels/rules/barcode_printers.h"
#include "lots_labels/rules/labels.h"
#include "lots_labels/screens/confirm_grid.h"
#include "lots_labels/screens/goods_range.h"
#include "lots_labels/screens/screens.h"
#include "output/designer/layout_designer.h"
#include "output/designer/program_editor.h"
#include "output/print/report_run.h"
#include "platform/desktop/automation.h"
#include "platform/desktop/native_library.h"
#include "platform/desktop/paths.h"
#include "products/screens/goods_fields.h"
#include "schema/subcontractor_receipts.h"

#include <QFileInfo>

namespace pdvex {
namespace {

using namespace db;

// Demanded by the three commands that change parameters, layout or program; printing and leaving
// name no right.
constexpr int kAdjustRight = 7;

/// Opened with a receipt's number, it starts with that receipt.
class BarcodeDialog : public Form {
public:
    explicit BarcodeDialog(const Opening& opening) : Form(opening, "plabelg2", "貨品條碼列印") {
        setOpensModal(true);
        setState(FormState::Editing);
        const auto checkTyped = [this](Record& values) { checkCopies(values[copies_], {}); };
        setBody(
            Column{
                Group("單據列印",
                      key(outinp.inpno, "進貨單號", "seekoinp").initially(opening.argument.text())),
                Group("基本資料",
                      Column{
                          codes_,
                          Beside{kindField(store(), goods.kindno, "貨品類別"), note("(空白表全部)")},
                          field(copies_, "列印數量").initially(1).onLeave(checkTyped),
                      }),
                note("*條碼服務程式因原廠版本不同,列印版面有異,版面調整,須洽條碼機廠商處理*"),
            },
            {}, buttons());
    }

private:
    Item buttons() {
        // The adjusting commands are all built here, so they share the one right and differ only
        // in name, caption, key, icon and action.
        const auto adjusting = [](const char* name, const char* caption, char key, const char* icon,
                                  std::function<void()> action) {
            return Command{.name = name,
                           .caption = caption,
                           .accessKey = key,
                           .icon = icon,
                           .action = std::move(action),
                           .rights = {kAdjustRight}};
        };
        // Only the exit command turns checksEntry off, so that an entry still in error does not
        // keep the user in the dialog.
        return bar("buttons",
                   {{.name = "prtbtn",
                     .caption = "條碼列印",
                     .accessKey = 'W',
                     .icon = "print",
                     .action = [this] { print(); }},
                    adjusting("setbtn", "參數調整", 'G', "settings", [this] { bench().open("barcodeset"); }),
                    adjusting("layoutbtn", "報表格式", 'A', "view_quilt", [this] { editLayout(); }),
                    adjusting("prgsetbtn", "程式調整", 'P', "tune", [this] { editProgram(); }),
                    {.name = "exitbtn",
                     .caption = "結束離開",
                     .accessKey = 'H',
                     .icon = "logout",
                     .action = [this] { finish(); },
                     .checksEntry = false}});
    }

    /// The site's own program, which takes the place of the selection and the output.
    std::optional<QString> siteProgram() const {
        // Looked up on each call and not remembered, so a program file that is added or removed
        // while the dialog is open counts from the next command on.
        const QString path = session().paths().resolve("prg\\plabelset.prg");
        return QFileInfo(path).isFile() ? std::optional(path) : std::nullopt;
    }

    // The first branch that applies ends the run. A site program gets the settings and the choice
    // merged into one scope and bypasses selection, confirmation and output. An empty result of
    // goodsToBarcode gives a message, while a cancelled confirmation ends silently.
    void print() {
        // Built for each print and not kept as a member, since the parameter window can be opened
        // from this dialog between two prints.
        const BarcodeSettings how(settings());
        const BarcodeChoice choice{record()[outinp.inpno], codes_.in(*this), record()[goods.kindno],
                                   int(record()[copies_].toInt())};
        // Must stay in this scope until the chosen branch has returned, because runProgram and
        // output work with the bare pointer. It may be null, which runProgram allows for.
        const std::unique_ptr<NativeLibrary> library = bindPrinterLibrary(session().paths(), how.service);
        if (const std::optional<QString> path = siteProgram())
            runProgram(*path, how.variables().merge(choice.variables()), library.get());
        else if (const std::optional<RowSet> rows = goodsToBarcode(store(), how, choice); !rows)
            msgbox(kNothingFound);
        else if (const std::optional<RowSet> labels = confirm(*rows, how))
            output(*labels, how, library.get());
    }

    // Makes each function that the library names callable from the script under the same name.
    // Without a library the list is empty and the program runs with the variables alone.
    void runProgram(const QString& path, const Scope& variables, NativeLibrary* library) {
        Environment environment;
        environment.variables = variables;
        for (const QString& name : library ? library->names() : QStringList()) {
            // The name is captured by copy because the loop variable is gone when the script
            // calls. The library pointer stays valid since print() holds the library until the
            // program has ended.
            environment.offer(name, [library, name](const ScriptArguments& arguments) {
                std::vector<Value> values;
                for (const ScriptValue& argument : arguments.all())
                    values.push_back(argument.value());
                return library->call(name, values);
            });
        }
        runSiteProgram(session(), path, environment, showProgramBox);
    }

    // Takes its columns from the same settings as the selection and as finishedBarcodes, so all
    // three must be given the same `how`. The finishing step holds it by reference, which works
    // because confirmLabels returns only after the window has closed.
    std::optional<RowSet> confirm(const RowSet& rows, const BarcodeSettings& how) {
        const BarcodeColumns column(how);
        const Entries columns{
            field(column.nw, "列印數量").mask(settings().amountMask()).width(9),
            field(column.goodno, "貨品代號").width(24),
            field(column.goodname, "貨品名稱").width(32),
            field(column.gbarcode, "條碼編號").width(24),
            field(column.listprice, "標準售價").mask(settings().priceMask()),
        };
        return confirmLabels(
            bench(),
            {.name = "plabbrog2",
             .caption = "貨品標籤列印",
             .columns = columns,
             .code = column.goodno,
             .finish = [&](const RowSet& confirmed) { return finishedBarcodes(confirmed, how); }},
            rows);
    }

    // Every case returns, so the message after the switch appears only for a service value that
    // has no case. A new service therefore needs its own case here.
    void output(const RowSet& rows, const BarcodeSettings& how, NativeLibrary* library) {
        using enum BarcodeService;
        switch (how.service) {
        case Layout: // a label for each copy, each with its row's copies in `nw`, which a layout may print
            // When no row asks for a copy there is no label, and no preview is opened.
            if (RowSet labels = onePerCopy(rows, BarcodeColumns(how).nw, CopiesShown::OfTheRow);
                !labels.empty())
                runReport(bench(), {"lplabelg2", {std::move(labels)}}, {Output::Mode::Preview});
            return;
        case LabelView:
            return printWithLabelView(*createAutomationObject(kLabelViewClass), session().paths(), rows, how);
        case Sato:
            return printWithSato(session(), rows, how);
        case Csv:
            msgbox("W轉檔完成,檔名:" + writeBarcodeCsv(session(), rows, how));
            return;
        case Argox:
        case Godex:
        case Tsc:
            // These three services dereference the library, so they need one that was bound in
            // print(); the cases above do without it.
            return printWithLibrary(*library, rows, how);
        }
        msgbox("W服務程式設定不正確,請調整參數!");
    }

    // Refused for any other service, because only the Layout case of output() prints through this
    // layout. The file has the same base name, lplabelg2, as the report run there.
    void editLayout() {
        if (BarcodeSettings(settings()).service != BarcodeService::Layout) {
            msgbox("W服務程式採條碼字型者,才能使用!,請調整參數!");
            return;
        }
        msgbox("W採條碼字型者,因字型不同須自行依字型檔使用方法或由岫禾調整但須酌收費用!");
        designer::LayoutDesigner(session(), session().paths().resolve("rpt\\lplabelg2.lbx"), this).exec();
    }

    void editProgram() {
        if (const std::optional<QString> path = siteProgram()) {
            // The call blocks until the editor is closed, so the sharing and compiling that follow
            // work on the file as the user left it.
            ProgramEditor(*path, this).exec();
            session().shareFiles();
            msgbox("S請按確定鈕開始編譯程式!");
            compileProgram(*path);
        } else {
            msgbox("S檔案不存在,執行預設程式!");
        }
    }

    const CodeRange codes_ = searchableGoods(kBrowseOrQueryGoods);
    const Number copies_{"copies", 4};
};

} // namespace

// The name is the same one that the dialog passes to Form.
void registerBarcodePrint(Registry& registry) {
    registry.addScreen<BarcodeDialog>("plabelg2");
}

} // namespace pdvex
