// Layouts of reports and labels (.frx, .lbx): the JSON reader, and a layout it reads written out again.
#include "fuzz_input.h"
#include "platform/report/layout_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pdvex::fuzz::read([&] {
        const pdvex::report::Layout layout =
            pdvex::report::parseLayout(pdvex::fuzz::bytesOf(data, size), "fuzz.frx");
        pdvex::report::parseLayout(pdvex::report::layoutJson(layout), "again.frx");
    });
    return 0;
}
