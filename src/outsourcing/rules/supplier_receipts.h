#pragma once

#include "core/numbering.h"
#include "core/posting.h"
#include "outsourcing/rules/line_rules.h"
#include "products/rules/explosion.h"

#include <set>

/// Receipts of processed goods from subcontractors.
namespace pdvex {

extern const Numbering kSupplierReceiptNumbering;

/// The lines of a draft over `outinp_v`.
struct SupplierReceiptLines {
    explicit SupplierReceiptLines(Draft& draft);

    Lines& products;
    Lines& materials;
};

void startSupplierReceipt(Record& receipt);

/// The product lines whose material price the user has been through in this entry: their products take
/// their cost from them at save.
class CostedLines {
public:
    explicit CostedLines(const Lines& products) : products_(products) {}

    void mark(const Record& line);
    void clear() { serials_.clear(); }
    /// Their serials, after the save has drawn anew those of new lines that another workstation's lines took
    /// meanwhile.
    const std::set<int>& serials();

private:
    const Lines& products_;
    std::set<int> serials_;
    int redrawnAt_ = 0;
};

/// The product lines whose serials are in `costed` also set their product's cost.
Postings postingsOfSupplierReceipt(const Document& receipt, bool withLots, const std::set<int>& costed = {});

/// The notice's product line that a product line returns; blank when there is none.
Record noticeLineOf(Store& store, const Record& line);
/// Fills what is still empty in a product line.
void proposeFromNotice(const Record& noticeLine, const Settings& settings, Record& line);

/// The materials that the subcontractor used up for the products.
RowSet materialsUsedUp(const BillOf& billOf, const Record& receipt, const RowSet& products, int depthSetting);

Pricing processingCharge(const Settings& settings);
/// Works out the tax and the total from the subtotal.
void addTax(Record& receipt);
/// Numbers the lines and works out the three amounts, and what is owed once a settlement has marked the
/// receipt. Call it once the empty lines are gone.
void completeSupplierReceipt(Record& receipt, const SupplierReceiptLines& lines, const Settings& settings);
/// Every save completes the receipt over the lines that it writes.
void completeAtSave(Draft& draft, const SupplierReceiptLines& lines, const Settings& settings);

// The older receipt screen ties a product line to the notice by the notice number and the product alone,
// and tracks no lots.

/// The lines of a draft over `outinp_v` as the older screen keeps them: a line without goods stays once it
/// has a number.
struct OlderReceiptLines {
    explicit OlderReceiptLines(Draft& draft);

    Lines& products;
    Lines& materials;
};

Postings postingsOfOlderReceipt(const Document& receipt, const std::set<int>& costed = {});
/// The first of the notice's product lines with the line's product; blank when there is none.
Record firstNoticeLineOf(Store& store, const Record& line);

} // namespace pdvex
