#pragma once

#include "platform/report/pages.h"
#include "platform/report/progress.h"

#include <QPageLayout>

namespace pdvex::report {

/// Writes the whole file or nothing; the Error names it. The fonts are embedded and the text can be searched.
void writePdf(const Document& document, const QString& path, const Progress& progress = {});
/// The content of that file.
QByteArray pdfOf(const Document& document, const Progress& progress = {});

/// The paper without margins, for a paged device.
QPageLayout pageLayoutOf(const QSizeF& paper);

} // namespace pdvex::report
