#include "core/settings.h"

namespace pdvex {
namespace {

struct Setting {
    char string;
    int pos;
    int len;
    const char* text = "";
};

constexpr char kFirst = Settings::kFirst;

/// Every position that is not named here starts as '0'.
constexpr Setting kNotZero[] = {
    // Number prefixes. Each kind of document has its own, so a number tells what it is.
    {kFirst, 242, 1, "C"}, // manufacturing orders
    {kFirst, 244, 1, "W"}, // outsourcing notices
    {kFirst, 246, 1, "M"}, // picking slips
    {kFirst, 248, 1, "I"}, // finished-goods receipts
    {kFirst, 249, 1, "P"}, // settlements
    {kFirst, 254, 1, "H"}, // inspection returns
    {kFirst, 256, 1, "T"}, // issues to subcontractors
    {kFirst, 258, 1, "R"}, // receipts from subcontractors
    {kFirst, 308, 1, "D"}, // deductions
    {kFirst, 310, 1, "K"}, // goods kinds
    {'2', 234, 2, "A4"},   // customers, with the length of a group's serial
    {'2', 237, 2, "S4"},   // suppliers, likewise

    {kFirst, 250, 1, "2"},  // decimals of quantities
    {kFirst, 251, 1, "2"},  // of unit prices
    {kFirst, 252, 1, "2"},  // of amounts
    {kFirst, 306, 1, "4"},  // of the quantities in bills of materials
    {kFirst, 266, 2, "06"}, // depth of their explosion

    {'5', 54, 10, "2020102010"}, // lengths on barcode labels: code, name, price, specification, type
    {'0', 1, 40, "jpg\\"},       // folder of the site's pictures
    {'0', 81, 5, "00200"},       // time of the scrolling line

    // Texts, which would otherwise show as rows of zeros.
    {kFirst, 296, 10}, // names of the dealer prices
    {'2', 180, 40},    // captions of user-defined fields: goods 1 to 5
    {'3', 1, 80},      // goods 6 to 15
    {'3', 343, 8},     // goods 16
    {'3', 151, 112},   // goods 17 to 30
    {'2', 256, 40},    // customers
    {'2', 301, 40},    // suppliers
    {'4', 1, 60},      // folders of the linked programs
    {'5', 3, 50},      // name of the label printer
    {'0', 41, 40},     // names of the site's pictures
};

} // namespace

Settings firstSettings() {
    Settings settings;
    for (const char k : Settings::kMainStrings)
        settings.setmark(k, 1, Settings::kLength, QString(Settings::kLength, u'0'));
    for (const Setting& setting : kNotZero)
        settings.setmark(setting.string, setting.pos, setting.len, setting.text);
    settings.temppath = "tmp\\";
    settings.program = "01PDVEX";
    return settings;
}

} // namespace pdvex
