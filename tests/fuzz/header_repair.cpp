// The repair of a damaged .dbf header, and the table read after it.
#include "platform/dbf/header_repair.h"

#include "fuzz_input.h"
#include "platform/dbf/dbf.h"
#include "platform/store/row_set.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = pdvex::fuzz::asFile(data, size, "table.dbf");
    pdvex::fuzz::read([&] {
        if (pdvex::header_repair::repairTable(path).outcome ==
            pdvex::header_repair::TableCheck::Outcome::Repaired)
            pdvex::readDbf(path);
    });
    return 0;
}
