#include "lots_labels/rules/barcode_labels.h"

#include "lots_labels/rules/cut_copy.h"
#include "lots_labels/rules/labels.h"
#include "platform/report/barcode.h"
#include "platform/store/store.h"
#include "platform/values/error.h"
#include "platform/values/text.h"
#include "schema/goods.h"
#include "schema/subcontractor_receipts.h"

namespace pdvex {
namespace {

using namespace db;

/// The text goes into the printer's commands as it is, and must not be able to end one.
void checkBarcode(const QString& barcode, const QString& goodno, BarcodeService service) {
    const auto delimits = [service](QChar c) {
        return c.category() == QChar::Other_Control || (service == BarcodeService::Tsc && c == u'"');
    };
    if (std::ranges::any_of(barcode, delimits))
        throw Refusal(QString("%1 條碼含有條碼機無法列印的字元").arg(goodno));
}

} // namespace

BarcodeColumns::BarcodeColumns(const BarcodeSettings& settings)
    : goodname("goodname", settings.nameLength),
      gbarcode("gbarcode", settings.barcodeLength),
      listprice("listprice", 20, settings.price.decimals),
      spec("spec", settings.specLength),
      size1("size1", settings.typeLength) {}

Fields BarcodeColumns::all() const {
    return {goodno, goodname, gbarcode, listprice, nw,       pnw,   spec,
            size1,  sgoodno,  supno,    udcname1,  udcname2, note1, lotno};
}

Scope BarcodeChoice::variables() const {
    return goods.as("cBgoodno", "cEgoodno")
        .set("cKindno", kind)
        .set("nPcount", copies)
        .set("cItradeno", padToWidth(receipt, outinp.inpno.width()));
}

std::optional<RowSet> goodsToBarcode(Store& store, const BarcodeSettings& settings,
                                     const BarcodeChoice& choice) {
    const Fields ofGoods{goods.goodname, goods.gbarcode, goods.kindno,  goods.listprice, goods.spec,
                         goods.size1,    goods.supno,    goods.sgoodno, goods.udcname1,  goods.udcname2};
    const bool ofReceipt = !choice.receipt.isEmpty();
    const RowSet found = store.select(ofReceipt ? from(outinpp)
                                                      .only({outinpp.goodno, outinpp.inpqty})
                                                      .lookUp(goods.goodno, outinpp.goodno, ofGoods)
                                                      .where(outinpp.inpno == choice.receipt)
                                                      .orderBy({outinpp.line_no})
                                                : from(goods)
                                                      .only(ofGoods)
                                                      .also(goods.goodno, goods.goodno)
                                                      .where(choice.goods.of(goods.goodno)));
    if (found.empty())
        return std::nullopt;

    const BarcodeColumns column(settings);
    const QString kind = choice.kind.trimmed();
    RowSet rows(column.all());
    for (const Record& row : found) {
        if (ofReceipt || kind.isEmpty() || row[goods.kindno].trimmed() == kind)
            appendCut(rows, row).set(column.nw, ofReceipt ? row[outinpp.inpqty] : choice.copies);
    }
    return rows;
}

RowSet finishedBarcodes(RowSet rows, const BarcodeSettings& settings) {
    const BarcodeColumns column(settings);
    for (Record& row : rows) {
        const QString goodno = row[column.goodno];
        if (settings.content == 0)
            setCut(row, column.gbarcode, goodno);
        checkCopies(row[column.nw], goodno);
        if (!settings.price.fits(row[column.listprice]))
            throw Refusal(QString("%1 標準售價超過參數設定的長度 %2").arg(goodno).arg(settings.price.width));

        const QString barcode = row[column.gbarcode].trimmed();
        checkBarcode(barcode, goodno, settings.service);
        if (settings.service == BarcodeService::Layout && row[column.nw] > 0 && !barcode.isEmpty())
            report::code39(barcode); // throws now, while the row can still be changed
    }
    return rows;
}

} // namespace pdvex
