// Stands in for the label printers' libraries: each call becomes a line of the file that
// PDVEX_RECORDED_CALLS names.

#include <cstdlib>
#include <fstream>

namespace {

using Chars = const char*;

// Shorts are promoted to int and come here too.
void put(std::ostream& log, int number) {
    log << ' ' << number;
}
// The brackets keep empty texts and outer blanks visible in the log.
void put(std::ostream& log, Chars text) {
    log << " [" << text << ']';
}

// Writes the function's name and then its arguments in order: a call of A_CreatePrn with 1 and "x"
// gives "A_CreatePrn 1 [x]". PDVEX_RECORDED_CALLS must be set before the first call.
int record(Chars function, auto... arguments) {
    // Opened for appending and closed again on return, so earlier lines stay and each call is in
    // the file before the caller goes on.
    std::ofstream log(std::getenv("PDVEX_RECORDED_CALLS"), std::ios::app);
    log << function;
    (put(log, arguments), ...);
    log << '\n';
    // A fixed result for all functions that return a number; the void ones drop it.
    return 7;
}

} // namespace

// clang-format off
extern "C" {
// C linkage exports the plain names, and __func__ writes the same name to the log, so renaming a
// function changes both.
int A_CreatePrn(int a, Chars b) { return record(__func__, a, b); }
int A_Set_Darkness(int a) { return record(__func__, a); }
int A_Prn_Text_TrueType(int a, int b, int c, Chars d, int e, int f, int g, int h, int i, Chars j, Chars k, int l) {
    return record(__func__, a, b, c, d, e, f, g, h, i, j, k, l);
}
int A_Prn_Text_TrueType_W(int a, int b, int c, int d, Chars e, int f, int g, int h, int i, int j, Chars k, Chars l, int m) {
    return record(__func__, a, b, c, d, e, f, g, h, i, j, k, l, m);
}
int A_Prn_Barcode(int a, int b, int c, short d, int e, int f, int g, short h, int i, Chars j) {
    return record(__func__, a, b, c, d, e, f, g, h, i, j);
}
int A_Print_Out(int a, int b, int c, int d) { return record(__func__, a, b, c, d); }
void A_ClosePrn() { record(__func__); }

void openport(Chars a) { record(__func__, a); }
int closeport() { return record(__func__); }
int sendcommand(Chars a) { return record(__func__, a); }
int beginjob(int a, int b, int c, int d, int e, int f) { return record(__func__, a, b, c, d, e, f); }
int endjob() { return record(__func__); }
int getjobcount() { return record(__func__); }
int ecTextOut(int a, int b, int c, Chars d, Chars e) { return record(__func__, a, b, c, d, e); }

void setup(Chars a, Chars b, Chars c, Chars d, Chars e, Chars f, Chars g) { record(__func__, a, b, c, d, e, f, g); }
void clearbuffer() { record(__func__); }
void barcode(Chars a, Chars b, Chars c, Chars d, Chars e, Chars f, Chars g, Chars h, Chars i) {
    record(__func__, a, b, c, d, e, f, g, h, i);
}
void windowsfont(int a, int b, int c, int d, int e, int f, Chars g, Chars h) { record(__func__, a, b, c, d, e, f, g, h); }
void printlabel(Chars a, Chars b) { record(__func__, a, b); }
}
