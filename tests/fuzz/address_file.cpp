// The national address file: a .dbf table, made into the tree of counties, towns and roads.
#include "fuzz_input.h"
#include "masters/rules/address_tree.h"
#include "platform/dbf/dbf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = pdvex::fuzz::asFile(data, size, "address.dbf");
    pdvex::fuzz::read([&] { pdvex::addressTreeOf(pdvex::readDbf(path)); });
    return 0;
}
