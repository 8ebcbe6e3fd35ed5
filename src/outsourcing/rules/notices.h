#pragma once

#include "core/draft.h"
#include "core/numbering.h"
#include "products/rules/explosion.h"

namespace pdvex {

extern const Numbering kNoticeNumbering;

/// The lines of a draft over `outwork_v`.
struct NoticeLines {
    explicit NoticeLines(Draft& draft);

    Lines& products;
    Lines& materials;
};

void startNotice(Record& notice);

/// The material lines that the products' bills call for.
RowSet noticeMaterials(const BillOf& billOf, const Record& notice, const RowSet& products, int depthSetting);

/// Gives the first line of each goods all that the stored issues hold of it, and the other lines nothing.
void carryIssued(Store& store, const QString& tradeno, RowSet& materials);

/// Saves the draft. However its material lines were replaced or moved, and whatever was issued meanwhile,
/// the issued quantities end up where the issues will look for them.
RowId saveNotice(Draft& draft);

/// What is still to come back of a product line.
Decimal unreturned(const Record& product);

} // namespace pdvex
