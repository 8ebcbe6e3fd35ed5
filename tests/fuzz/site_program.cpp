// The source of a site program, as the interpreter checks it before a run, and a layout's expression.
#include "fuzz_input.h"
#include "platform/script/evaluator.h"
#include "platform/script/program.h"

#include <QCoreApplication>

// The script engine needs an application object.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    new QCoreApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(pdvex::fuzz::bytesOf(data, size));
    pdvex::fuzz::read([&] {
        pdvex::checkSyntax(text, "fuzz.prg");
        pdvex::Evaluator evaluator;
        evaluator.compile(text.left(200));
    });
    return 0;
}
