#pragma once

#include "core/ranges.h"
#include "platform/store/row_set.h"

/// The rows of mailing and goods labels. Each comes with its number of copies, for the user to change.
namespace pdvex {

class Settings;
class Store;

inline constexpr int kMostCopies = 9999;

/// Throws a Refusal that names `code` unless the number is from 0 to kMostCopies.
void checkCopies(const Decimal& copies, const QString& code);
/// What each label's row holds in `copies`: 0, as in the print tables of the mailing and goods labels, or
/// the count of the row that it was repeated from, which the barcode layout may print.
enum class CopiesShown { None, OfTheRow };

/// Each row as often as the whole part of its `copies` says. The first column is the rows' code. Throws
/// Refusal for more than kMostCopies of one.
RowSet onePerCopy(const RowSet& rows, const Field& copies, CopiesShown shown = CopiesShown::None);

struct CustomerChoice {
    Codes codes;
    QString kind;        ///< blank for all, as is each of the following
    QString addressPart; ///< of the company's address, whichever is printed
    std::vector<std::pair<Field, QString>> userFields;
    /// Which address is printed, numbered as in expandAddress().
    int address = 1;
};

// Code, name, `credit` (the copies), `addressc` (the address to print), `attention` and `areano`.
RowSet customersToLabel(Store& store, const Settings& settings, const CustomerChoice& choice);
RowSet suppliersToLabel(Store& store, const Codes& codes);

/// Turns "#1" in such a row's address into the company's stored address, "#2" into its invoice address and
/// "#3" to "#5" into its delivery addresses. `code` is the key of the customers or of the suppliers.
void expandAddress(Store& store, const Text& code, Record& row);

/// The company's particulars, under the names that the customers' layouts know.
Scope senderVariables(const Settings& settings);

/// The column of the copies in goodsToLabel().
Number goodsLabelCopies();
RowSet goodsToLabel(Store& store, const Codes& codes);

} // namespace pdvex
