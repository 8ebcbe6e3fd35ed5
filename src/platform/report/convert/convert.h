#pragma once

#include "platform/report/pages.h"
#include "platform/report/progress.h"

/// A finished report as files of other programs. What is written is whole, or an Error names the file.
namespace pdvex::report {

/// One sheet for all pages, with the page header once. Numbers and dates keep their kinds.
void writeSpreadsheet(const Document& document, const QString& path);
/// RTF: tables that can be edited, page for page as printed.
void writeWordProcessorFile(const Document& document, const QString& path);
/// One file that holds its pictures, page for page as printed.
void writeHtml(const Document& document, const QString& path);
/// UTF-8, in columns that line up in a font of fixed width.
void writePlainText(const Document& document, const QString& path);
/// One picture of each page: stem + "1.JPG", stem + "2.JPG" and so on.
void writeJpegs(const Document& document, const QString& stem, const Progress& progress = {});

} // namespace pdvex::report
