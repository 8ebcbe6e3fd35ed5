#pragma once

#include "platform/report/feed.h"

namespace pdvex {

class Query;

/// The feed of one document: its lines as the rows, each related to its `goods`, and every field of the
/// header as a variable such as `cTradeno`.
report::Feed documentFeed(Store& store, const Record& header, const Query& lines, const Field& goodno);

/// These fields of the row whose `key` is `code`, as variables such as `cGoodname`. Texts are trimmed, and
/// all are blank when the code is not on file.
Scope namesOf(Store& store, const Field& key, const Value& code, const Fields& fields);

} // namespace pdvex
