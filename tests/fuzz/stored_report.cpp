// Reports that the previewer stored: XML where the file begins as XML does, else the packed form.
#include "platform/report/convert/stored_report.h"

#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const bool xml = size > 0 && data[0] == '<';
    const QString path = pdvex::fuzz::asFile(data, size, xml ? "report.xml" : "report.pdr");
    pdvex::fuzz::read([&] { pdvex::report::readStoredReport(path); });
    return 0;
}
