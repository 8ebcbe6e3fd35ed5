// Tables in .dbf files, with their memo files left out.
#include "platform/dbf/dbf.h"

#include "fuzz_input.h"
#include "platform/store/row_set.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = pdvex::fuzz::asFile(data, size, "table.dbf");
    pdvex::fuzz::read([&] { pdvex::readDbf(path); });
    return 0;
}
