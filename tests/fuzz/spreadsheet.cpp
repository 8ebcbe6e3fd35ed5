// The first sheet of an .xls workbook, as the imports read it.
#include "fuzz_input.h"
#include "platform/spreadsheet/sheet_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace std::chrono_literals;
    const QString path = pdvex::fuzz::asFile(data, size, "book.xls");
    // A library that loops is ended and its file refused, well before the fuzzer would call the input a hang.
    pdvex::fuzz::read([&] { pdvex::readFirstSheet(path, 12, {{}, 5s}); });
    return 0;
}
