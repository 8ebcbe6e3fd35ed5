/*
 * Has the zint library, reached through an on-demand macro, encode a text as Code 39 and copies
 * the resulting row of modules into a bit array.
 */
#include "platform/report/barcode.h"

#include "platform/desktop/library_on_demand.h"
#include "platform/values/error.h"

#include <zint.h>

#include <memory>

#define ZINT(function) PDVEX_ON_DEMAND(ZINT_LIBRARY, function)

namespace pdvex::report {

QBitArray code39(const QString& text) {
    // The library's own delete function frees the symbol, also when the error below is thrown.
    const std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> symbol(ZINT(ZBarcode_Create)(),
                                                                          ZINT(ZBarcode_Delete));
    symbol->symbology = BARCODE_CODE39;
    const QByteArray bytes = text.toUtf8();
    // Results below ZINT_ERROR are warnings, which still leave a symbol.
    if (ZINT(ZBarcode_Encode)(symbol.get(), reinterpret_cast<const uchar*>(bytes.data()),
                              int(bytes.size())) >= ZINT_ERROR)
        throw Error(QString("\"%1\" 無法印成 Code 39 條碼").arg(text));
    return QBitArray::fromBits(reinterpret_cast<const char*>(symbol->encoded_data[0]), symbol->width);
}

} // namespace pdvex::report
