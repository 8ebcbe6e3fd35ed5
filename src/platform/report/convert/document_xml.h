#pragma once

#include "platform/report/pages.h"

namespace pdvex::report {

/// All that is needed to show the pages again. The kinds of values and the printer block are not kept.
QByteArray documentXml(const Document& document);
/// Throws Error for anything but such a document.
Document parseDocumentXml(const QByteArray& xml);

} // namespace pdvex::report
