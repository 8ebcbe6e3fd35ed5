/*
 * Ties each key of the file format to a member, and each enumeration to its words. The reader
 * passes one object, so that `each` gets a key and a target to fill; the writer passes two, so
 * that it gets a value and the usual one to compare it with. The order of the calls is the order
 * in which the keys are written.
 */
#pragma once

#include "platform/report/layout.h"

#include <QStringList>

/// The words of the file format, listed once for both the reader and the writer.
/// `each` is called with a key and that member of every object given.
namespace pdvex::report {

void lookKeys(auto&& each, auto&... look) {
    each("font", look.font...);
    each("size", look.size...);
    each("bold", look.bold...);
    each("italic", look.italic...);
    each("underline", look.underline...);
    each("align", look.align...);
    each("color", look.color...);
    each("fill", look.fill...);
    each("lineWidth", look.lineWidth...);
    each("lineColor", look.lineColor...);
}

// The kind, the place and the style are not listed, since readers and writers of items handle them
// apart.
void itemKeys(auto&& each, auto&... item) {
    lookKeys(each, item.look...);
    each("overflow", item.overflow...);
    each("decimals", item.decimals...);
    each("blankZero", item.blankZero...);
    each("total", item.total...);
    each("per", item.per...);
    each("when", item.when...);
}

void groupKeys(auto&& each, auto&... group) {
    each("by", group.by...);
    each("newPage", group.newPage...);
    each("repeatHeader", group.repeatHeader...);
}

void paperKeys(auto&& each, auto&... paper) {
    each("paper", paper.size...);
    each("margins", paper.margins...);
    each("across", paper.across...);
    each("gap", paper.gap...);
}

void printerKeys(auto&& each, auto&... printer) {
    each("device", printer.device...);
    each("paperSize", printer.paperSize...);
    each("paperWidth", printer.paperWidth...);
    each("paperLength", printer.paperLength...);
    each("source", printer.source...);
    each("copies", printer.copies...);
}

// In the order of each enumeration.
inline QStringList wordsFor(Align) {
    // The place of a word is the enumerator's value, so a new enumerator needs its word at the
    // same place.
    return {"auto", "left", "center", "right"};
}
inline QStringList wordsFor(Overflow) {
    return {"shrink", "wrap", "stretch"};
}
inline QStringList wordsFor(Total) {
    return {"none", "sum", "count"};
}
inline QStringList wordsFor(Item::Kind) {
    return {"label", "field", "line", "box", "picture", "barcode"};
}

inline bool hasText(Item::Kind kind) {
    return kind != Item::Kind::Line && kind != Item::Kind::Box;
}

inline QMap<QString, QSizeF> namedPapers() {
    QMap<QString, QSizeF> papers{
        {"A3", {297, 420}}, {"A4", {210, 297}}, {"A5", {148, 210}}, {"Letter", {215.9, 279.4}}};
    // keys() is a copy, so the names added here are not visited in turn. "A4 landscape" comes out
    // as 297 by 210.
    for (const QString& name : papers.keys())
        papers.insert(name + " landscape", papers.value(name).transposed());
    return papers;
}

} // namespace pdvex::report
