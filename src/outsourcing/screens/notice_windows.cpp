/*
 * Offers the ways to get at notices: pickers for notices, notice lines and sales orders, and an
 * import of product lines from a file. A chosen notice line travels as one text of fixed-width
 * parts, which is built in the chooser and cut apart again when a receipt line takes it over. The
 * import replaces all product lines of the screen that opened it.
 */
#include "outsourcing/screens/notice_windows.h"

#include "framework/common_entries.h"
#include "framework/dialog.h"
#include "framework/messages.h"
#include "framework/pick_list.h"
#include "outsourcing/rules/notice_import.h"
#include "outsourcing/screens/document_parts.h"
#include "platform/desktop/paths.h"
#include "platform/values/text.h"
#include "schema/goods.h"
#include "schema/notices.h"
#include "schema/parties.h"
#include "schema/sales_orders.h"
#include "schema/subcontractor_receipts.h"

#include <QFileInfo>

namespace pdvex {
namespace {

using namespace db;

constexpr char kPickerCaption[] = "託工管理選擇視窗";

/// Gives notice number, product and serial in one text, each in a fixed width.
std::optional<QString> chooseNoticeLine(Workbench& bench, const QString& start) {
    const Entries columns{
        shown(outworkp.tradeno, "託工單號"),
        supplierName(outworkp.supno).width(24),
        shown(outworkp.prodno, "產品代號"),
        ofGoods(goods.goodname, outworkp.prodno, "產品名稱"),
        shown(outworkp.tradeqty, "託工數量").mask(bench.session().settings().quantityMask(14)),
        shown(outworkp.pkno, "託工序").width(6)};
    // The parts have no separators, so the padding is what lets them be found again. A serial of 7
    // ends the text as nine blanks and the digit. The widths must equal those of the receipt
    // fields that the text is cut by.
    const auto answer = [](const Record& line) {
        return padToWidth(line[outworkp.tradeno], outworkp.tradeno.width()) +
               padToWidth(line[outworkp.prodno], outworkp.prodno.width()) +
               QString::number(line[outworkp.pkno]).rightJustified(10);
    };
    return pickFrom(bench, {"seekoutwp", kPickerCaption, columns, answer}, outworkp_sv.query(start));
}

Entries noticeColumns(const Settings&) {
    return {shown(outwork.tradeno, "託工單號"), supplierName(outwork.supno),
            shown(outwork.datadate, "開單日期")};
}

Entries salesOrderColumns(const Settings& settings) {
    return {shown(salc.salcno, "訂單單號 "),
            shown(salc.datadate, "訂單日期"),
            shown(salc.ctmno, "客戶代號"),
            shown(ctm.ctmname, "客戶名稱").lookUp(ctm.ctmno, salc.ctmno),
            shown(salc.tamount, "訂單金額").mask(settings.amountMask()),
            shown(salc.salesno, "業務代號")};
}

// Works on the caller's lines through a reference, so imported lines show up there without a
// result being returned.
class ImportDialog : public Dialog {
public:
    ImportDialog(Workbench& bench, Lines& products)
        : Dialog(bench, "owimport", "託工通知檔案匯入"), products_(products) {
        const Command browse{.name = "browse",
                             .caption = "瀏覽",
                             .icon = "folder_open",
                             .action = [this] { chooseFile(); },
                             .takesFocus = false};
        const Command go{
            .name = "Command1", .caption = "匯入", .icon = "check", .action = [this] { import(); }};
        setBody(Beside{field(path_, "匯入檔案名稱").width(50).initially("C:\\TEMP\\"), browse}, {},
                Beside{gap(), go, closeButton(*this, "取消")});
    }

private:
    QString file() { return session().paths().resolve(record()[path_]); }

    void chooseFile() {
        // A cancelled file choice gives an empty text and leaves the path as typed.
        if (const QString chosen = chosenImportFile(*this, file()); !chosen.isEmpty())
            record().set(path_, chosen);
    }

    void import() {
        // The question comes only when there are lines to lose. Declining it skips the import, but
        // the window still finishes.
        if (!products_.isFilled() || confirmed("Y此託工成品明細已有資料,是否刪除重新抓入")) {
            if (!QFileInfo(file()).isFile()) {
                msgbox("S 檔案不存在,請檢查");
                // The window stays open for another path, and the old lines are untouched because
                // the file is checked before they are replaced.
                return;
            }
            products_.replaceWith(importedProducts(file()));
        }
        finish();
    }

    const Text path_{"filename", 260};
    Lines& products_;
};

} // namespace

void registerNoticePickers(Registry& registry) {
    addPicker(registry, "seekoutw", kPickerCaption, outwork_sv, noticeColumns);
    // Registered as a chooser with its own function, since it answers with three joined values
    // rather than one code.
    registry.addChooser("seekoutwp", {chooseNoticeLine, outworkp.tradeno});
    addPicker(registry, "seeksalc", "客戶訂單查詢視窗", salc_sv, salesOrderColumns);
}

void pickNoticeLine(Workbench& bench, Record& receiptLine) {
    QString rest = bench.choose("seekoutwp", receiptLine[outinpp.tradeno]).value_or(QString());
    // Closing the window without a choice leaves the receipt line as it was.
    if (rest.isEmpty())
        return;
    // The order must be that of the joined text: notice number, product, then the serial as what
    // is left over.
    for (const Text& part : {outinpp.tradeno, outinpp.goodno}) {
        const QString text = cutToWidth(rest, part.width());
        receiptLine.set(part, text);
        // Width and number of characters can differ with wide characters, so as many characters
        // are removed as were really cut.
        rest.remove(0, text.size());
    }
    // The rest still has its leading blanks, and the number is read from its start.
    receiptLine.set(outinpp.wpkno, Decimal::leading(rest));
}

void importProducts(Workbench& bench, Lines& products) {
    ImportDialog(bench, products).exec();
}

} // namespace pdvex
