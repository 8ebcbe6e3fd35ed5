/*
 * Asks for a file and a way of handling existing data, then lets a site program import bills of
 * material from it. The program works on in-memory copies of the header and line tables, and these
 * are written to the store only after it has finished without an error. Each way the run can end
 * is turned into one message for the user.
 */
#include "products/screens/bill_import.h"

#include "core/site_programs.h"
#include "framework/dialog.h"
#include "framework/messages.h"
#include "framework/record_commands.h"
#include "framework/start_program.h"
#include "platform/desktop/paths.h"
#include "schema/bills.h"

#include <QDir>
#include <QFileInfo>

namespace pdvex {
namespace {

using namespace db;

constexpr char kProgram[] = "prg\\udf_bomimport.prg";

/// Both tables in memory, so that nothing is stored, and no other workstation waits, while the program runs.
class BufferedBills {
public:
    explicit BufferedBills(Store& store) : store_(store) {}

    // Refills the buffers before the program sees them and registers them under the names of their
    // views, bom and bitem. The program holds on to these buffers, so this object must outlive it.
    void handTo(SiteProgram& program) {
        for (RowBuffer* rows : {&headers_, &lines_}) {
            rows->requery();
            program.tables().add(rows->view().name(), *rows);
        }
    }

    // Headers and lines go in one transaction. If either write throws, the commit is not reached.
    void write() const {
        Transaction transaction(store_);
        headers_.write();
        lines_.write();
        transaction.commit();
    }

private:
    Store& store_;
    // The views and store_ must stay declared above the buffers, which are initialised from them.
    const View allHeaders_ = View("bom", from(bom)).updatable({bom.prodno});
    const View allLines_ = View("bitem", from(bitem)).updatable({bitem.prodno});
    RowBuffer headers_{store_, allHeaders_};
    RowBuffer lines_{store_, allLines_};
};

class BillImport : public Dialog {
public:
    explicit BillImport(Workbench& bench) : Dialog(bench, "bomimport", "組立整批檔案匯入") {
        setStartProgram("Scr_owimport");
        const Command browse{.name = "browsebtn",
                             .caption = "瀏覽",
                             .icon = "folder_open",
                             .action = [this] { chooseFile(); },
                             .takesFocus = false};
        const Command import{
            .name = "Command1", .caption = "匯入", .icon = "upload_file", .action = [this] { run(); }};
        setBody(Column{Beside{field(path_, "匯入檔案名稱").width(50).initially("C:\\TEMP\\"), browse},
                       field(handling_, "資料處理方式").options({"取代", "忽略"}).initially(1)},
                {}, Beside{gap(), import, closeButton(*this, "離開")});
    }

private:
    QString chosenFile() { return session().paths().resolve(record()[path_]); }

    // Opens at the folder of the typed path, or at the program folder if that does not exist.
    // Cancelling leaves the path alone.
    void chooseFile() {
        const QString folder = QFileInfo(chosenFile()).path();
        const QString chosen =
            chosenImportFile(*this, QDir(folder).exists() ? folder : session().paths().programFolder());
        if (!chosen.isEmpty())
            record().set(path_, chosen);
    }

    // Checks the import file before the program file. A folder, such as the initial C:\TEMP\, does
    // not pass isFile and gets the first message.
    void run() {
        const QString programFile = session().paths().resolve(kProgram);
        if (!QFileInfo(chosenFile()).isFile())
            msgbox("S 檔案不存在,請檢查");
        else if (!QFileInfo::exists(programFile))
            msgbox(QString("W程式檔%1未建立,請先建立!").arg(kProgram));
        else
            msgbox(outcomeOf(programFile));
    }

    QString outcomeOf(const QString& programFile) {
        // Declared outside the try blocks because the buffers are filled in the first and written
        // in the second.
        BufferedBills bills(store());
        try {
            Environment choices;
            // The program receives the path as typed, not the resolved one, and the handling as a
            // number: 1 for the first option, 2 for the second.
            choices.variables = {{"lcDatapath", record()[path_]}, {"nOpkey1", record()[handling_]}};
            SiteProgram program(session(), choices, showProgramBox);
            bills.handTo(program);
            program.run(programFile);
        } catch (const Error& failure) {
            // Returning here skips the write, so whatever the program did to the buffers is
            // dropped.
            return withReason("W匯入未完成,組立資料未更動", failure);
        }
        try {
            bills.write();
        } catch (const StoreError& failure) {
            return withReason("S存檔不成功,請重存!", failure);
        }
        return "S 更新完成";
    }

    const Text path_{"datapath", 254};
    const Integer handling_{"opkey1"};
};

} // namespace

void importBills(Workbench& bench) {
    BillImport(bench).exec();
}

} // namespace pdvex
