#pragma once

#include "platform/report/pages.h"

/// The two previews. Each returns when the user has closed it.
namespace pdvex {

class Printers;
class Session;

/// The plain one: looking, finding and printing.
void showPreview(const Printers& printers, const report::Document& document);

/// `kvpreview`, which also converts the report to files, opens stored reports and starts a mail.
void showKvpreview(const Session& session, const Printers& printers, const report::Document& document);

} // namespace pdvex
