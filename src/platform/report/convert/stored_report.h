#pragma once

#include "platform/report/pages.h"

/// A finished report kept in a file, to be opened again without its data. A file whose path holds "xml"
/// anywhere, in any case (`reports.xml`, `XmlReports/one.PDR`), holds it as XML, and any other the same XML
/// packed. Every failure is an Error that names the file.
namespace pdvex::report {

/// The packed format's name, and its extension.
inline constexpr char kStoredFormat[] = "PDR";

void writeStoredReport(const Document& document, const QString& path);
Document readStoredReport(const QString& path);

} // namespace pdvex::report
