#pragma once

#include "platform/report/feed.h"

namespace pdvex {

class View;

/// The feed of one document: the rows of its item view, each related to `goods` by its `goodno`, and every
/// field of the header as a variable such as `cTradeno`.
report::Feed documentFeed(Store& store, const Record& header, const View& lines);

/// These fields of the row whose `key` is `code`, as variables such as `cGoodname`. Texts are trimmed, and
/// all are blank when the code is not on file.
Scope namesOf(Store& store, const Field& key, const Value& code, const Fields& fields);

} // namespace pdvex
