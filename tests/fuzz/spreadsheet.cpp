// The first sheet of an .xls workbook, as the imports read it.
#include "fuzz_input.h"
#include "platform/spreadsheet/sheet_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = pdvex::fuzz::asFile(data, size, "book.xls");
    pdvex::fuzz::read([&] { pdvex::readFirstSheet(path, 12); });
    return 0;
}
