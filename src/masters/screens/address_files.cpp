/*
 * Runs two jobs that start from a DBF file behind one shared dialog. `runOnFile` asks for the
 * path, reads the rows and hands them to the job's `work`, whose answer decides whether the dialog
 * closes. The conversion writes the tree file under the name that the import offers as its usual
 * file, so the two can be run one after the other.
 */
#include "framework/dialog.h"
#include "framework/messages.h"
#include "masters/rules/address_tree.h"
#include "masters/screens/address_windows.h"
#include "output/preview/page_progress.h"
#include "platform/dbf/dbf.h"
#include "platform/desktop/paths.h"

#include <QDir>
#include <QFileInfo>

namespace pdvex {
namespace {

constexpr char kTreeFile[] = "oaddr.dbf";

struct FileTask {
    QString name;
    QString caption;
    QString usualFile;
    QString action;
    QString hint;
    /// False keeps the dialog open.
    std::function<bool(const RowSet& rows)> work;
};

/// Asks for a table file and works on its rows. True once that has succeeded.
bool runOnFile(Workbench& bench, const FileTask& task) {
    const Paths& paths = bench.session().paths();
    const Text path("file", 1000);
    Dialog dialog(bench, task.name, task.caption);
    const Command browse{.name = "browsebtn",
                         .caption = "瀏覽",
                         .icon = "folder_open",
                         .action =
                             [&] {
                                 dialog.record().set(path, chosenImportFile(dialog, paths.programFolder(),
                                                                            "DBF (*.dbf *.DBF)"));
                             },
                         .takesFocus = false};
    // A blank name, a missing file or a `work` that returns false leaves the dialog open for
    // another try. `isFile` turns away folders as well.
    const auto run = [&] {
        const QString name = dialog.record()[path].trimmed();
        if (name.isEmpty())
            return;
        if (!QFileInfo(paths.resolve(name)).isFile())
            msgbox("W找不到檔案");
        else if (task.work(readDbf(paths.resolve(name))))
            dialog.accept();
    };
    const Entry box = field(path, "全省地址資料檔")
                          .width(56)
                          .initially(QDir::toNativeSeparators(paths.resolve(task.usualFile)));
    Items rows{Beside{box, browse}};
    if (!task.hint.isEmpty())
        rows.push_back(note(task.hint));
    dialog.setBody(Column(rows), {},
                   Beside{gap(),
                          Command{.name = "Command1", .caption = task.action, .icon = "check", .action = run},
                          Command{.name = "Command2", .caption = "離開", .icon = "close", .action = [&] {
                                      dialog.finish();
                                  }}});
    // The commands capture this function's locals by reference, which holds because the dialog is
    // over before they go out of scope.
    return dialog.ask();
}

} // namespace

void convertNationalAddresses(Workbench& bench) {
    const auto convert = [&](const RowSet& national) {
        // Without a tree nothing is written, so an earlier tree file stays as it was, and false
        // keeps the dialog open.
        const std::optional<RowSet> tree = addressTreeOf(national);
        if (tree)
            writeDbf(bench.session().paths().resolve(kTreeFile), *tree);
        msgbox(tree ? "S 地址轉檔處理完成。" : "D錯誤");
        return tree.has_value();
    };
    runOnFile(bench, {"addrtran2", "全省地址轉檔處理", "rall1.dbf", "地址轉檔",
                      "*此處理可產生全省地址匯入所需的檔案", convert});
}

bool importAddressTree(Workbench& bench) {
    const auto replace = [&](const RowSet& nodes) {
        // False from `withProgress` means no success message and a dialog that stays open, so the
        // user can start again or leave.
        const bool replaced = withProgress("匯入資料中", [&](const report::Progress& progress) {
            replaceAddressTree(bench.session().store(), nodes, progress);
        });
        if (replaced)
            msgbox("S 匯入資料成功。");
        return replaced;
    };
    return runOnFile(bench, {"addrtran", "全省地址匯入系統", kTreeFile, "匯入資料", {}, replace});
}

} // namespace pdvex
