#pragma once

#include "platform/report/pages.h"
#include "platform/report/progress.h"

#include <QPageLayout>

#include <span>

namespace pdvex::report {

/// Writes the whole file or nothing; the Error names it. The fonts are embedded and the text can be searched.
void writePdf(const Document& document, const QString& path, const Progress& progress = {});
/// The content of that file.
QByteArray pdfOf(const Document& document, const Progress& progress = {});

/// Qt files each glyph of a PDF under the lowest character that has it, so that 生 is read as the radical ⽣
/// and no search finds it. This files it under the character that the pages hold instead.
void fileTextAsWritten(QByteArray& pdf, std::span<const Page> pages);

/// The paper without margins, for a paged device.
QPageLayout pageLayoutOf(const QSizeF& paper);

} // namespace pdvex::report
