#pragma once

#include "core/numbering.h"
#include "core/posting.h"

namespace pdvex {

extern const Numbering kIssueNumbering;

/// The lines of a draft over `outmop_v`.
struct IssueLines {
    explicit IssueLines(Draft& draft);

    Lines& materials;
    Lines& products;
};

Postings postingsOfIssue(const Document& issue, bool withLots);

/// Fills an issue from the notice that it names: the supplier and currency, the outstanding materials by
/// goods and room, and all products. False, and nothing changes, when no material is outstanding.
bool fetchNotice(Store& store, Record& issue, const IssueLines& lines);

} // namespace pdvex
