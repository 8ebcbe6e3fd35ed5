#pragma once

#include "core/draft.h"

#include <functional>
#include <vector>

/// The one path by which documents move balances. A kind of document says only what it posts; saving and
/// deleting are the same for all.
namespace pdvex {

/// A signed change of one number, in the first stored row that has the key.
struct Posting {
    using Key = std::vector<std::pair<Field, Value>>;

    Field balance;
    Key key;
    Decimal amount;
    /// Without a row the posting is skipped, unless it may create one. Taking back never creates.
    bool createsRow = false;
    /// What else happens to the row once the amount is posted. It is never undone.
    std::function<void(Record& row)> then;
    /// Whether `then` also follows the taking back.
    bool thenEitherWay = false;
    /// Works out what follows from the balances and from all stored documents, such as a closed flag. It runs
    /// last, once this document is written or deleted, whether the posting was applied or taken back.
    std::function<void(Store& store, Record& row)> derive;
};

using Postings = std::vector<Posting>;
using PostingRule = std::function<Postings(const Document&)>;

/// In one transaction: checks the number, takes back what the stored version posted, writes the document
/// and applies its postings. Gives the header's id.
///
/// What is written, and posted, is the document as it is stored now with this user's changes on top (see
/// Draft::catchUp), so that what others have written meanwhile into fields and lines that this user left
/// alone stays, be it by hand or by the postings of other documents. Throws WriteConflict when someone else
/// has changed or deleted what this user changed; the draft then keeps the typing over the stored version.
RowId saveDocument(Draft& draft, const PostingRule& postingsOf);

/// Takes back what the document posted as it is stored now, and deletes it. Nothing happens when it is gone.
void deleteDocument(const Draft& draft, const PostingRule& postingsOf);

} // namespace pdvex
