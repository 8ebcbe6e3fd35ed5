#pragma once

#include "platform/report/feed.h"
#include "platform/report/layout.h"
#include "platform/report/pages.h"
#include "platform/report/progress.h"

namespace pdvex::report {

/// Runs the layout over the rows in their order; without rows there is still one page, without details.
/// Besides the feed, expressions see `_pageno`, `nTotpage` and `_recno`. Progress counts rows.
/// A failing expression or a band that fits on no page throws an Error that names `fileName`.
Document paginate(const Layout& layout, const QString& fileName, const Feed& feed,
                  const Progress& progress = {});

} // namespace pdvex::report
