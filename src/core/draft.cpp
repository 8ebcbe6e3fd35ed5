/*
 * Keeps one header record and its sets of lines together from loading through editing to saving or
 * removal. The cursor holds the header both as it was read and as it is now, and the lines are
 * found by the header's key. save() checks the key, reads the stored document again, merges it
 * with the edits, works out the computed fields and writes header and lines within one
 * transaction. A conflict stops it before anything is written.
 */
#include "core/draft.h"

#include "core/language.h"

namespace pdvex {

Refusal keyInUse() {
    return Refusal(bilingual("此編號已存在檔內", "This number already exists within the file"));
}

Refusal keyIsBlank() {
    return Refusal(bilingual("編號不可空白", "The number can not be blank"));
}

// The first key field of the view becomes the draft's key, so the view needs at least one. isView_
// later selects how a record without lines is checked when written.
Draft::Draft(RowSource& store, const View& view)
    : store_(store), cursor_(store, view), key_(view.keyFields().at(0)), isView_(true) {}

Draft::Draft(RowSource& store, const Tag& order)
    : store_(store), cursor_(store, order), key_(order.key().at(0)), isView_(false) {}

// Works only when the source is a Store itself; any other source ends in the Error.
Store& Draft::store() const {
    if (auto* store = dynamic_cast<Store*>(&store_))
        return *store;
    throw Error("伺服器上的單據不過帳");
}

Lines& Draft::addLines(const View& view, LineRules rules) {
    return lines_.emplace_back(store_, view, std::move(rules), &header());
}

// Lines are looked up by the key of a stored header; a new header has none to look up, so its sets
// are reset.
void Draft::loadLines() {
    for (Lines& lines : lines_) {
        if (cursor_.stored())
            lines.requery(header().value(*lines.view().headerKey()));
        else
            lines.reset();
    }
}

void Draft::startNew() {
    cursor_.append();
    loadLines();
}

void Draft::revert() {
    cursor_.revert();
    for (Lines& lines : lines_)
        lines.revert();
}

void Draft::dropEmptyLines() {
    for (Lines& lines : lines_)
        lines.dropEmptyLines();
}

void Draft::stampLines() {
    for (Lines& lines : lines_)
        lines.stamp();
}

// The fields named here are left out of the merge in catchUp(), because save() calls the function
// afterwards to work them out from the merged lines.
void Draft::workOutAtSave(Fields fields, std::function<void()> how) {
    workedOut_ = std::move(fields);
    workOut_ = std::move(how);
}

void Draft::workOut() const {
    if (workOut_)
        workOut_();
}

// A blank key is refused as soon as there are sets of lines, since they are tied to the header by
// it. Only a new record is checked for duplicates: a stored one would find itself.
void Draft::checkKey() const {
    const Value& key = header().value(key_);
    if (key.isEmpty() && (keyRequired_ || !lines_.empty()))
        throw keyIsBlank();
    if (!key.isEmpty() && cursor_.isNew() && store_.contains(key_, key))
        throw keyInUse();
}

const RowSet& Document::linesIn(const Table& table) const {
    const auto found =
        std::ranges::find(lines, &table, [](const RowSet& rows) { return rows.shape().table(); });
    if (found == lines.end())
        throw Error(QString("單據沒有 %1 的明細").arg(table.tableName()));
    return *found;
}

// Empty for a new header and for one that has been deleted since. The sets are pushed in the order
// of lines_, which catchUp() relies on when it pairs them by index.
std::optional<Document> Draft::storedNow() const {
    const Record* read = cursor_.stored();
    std::optional<Record> header = read ? store_.reread(*read) : std::nullopt;
    if (!header)
        return std::nullopt;
    Document document{std::move(*header)};
    for (const Lines& lines : lines_) {
        const Field* key = lines.view().headerKey();
        document.lines.push_back(
            store_.select(lines.view().query(key ? document.header.value(*key) : Value())));
    }
    return document;
}

// Merges three states of each field: as read, as edited here and as stored now. From a value read
// as 5, an edit to 7 with 5 still stored gives 7, and no edit with 6 stored gives 6. An edit to 7
// with 6 stored is a conflict, but with 7 stored it is not. A key field changed by someone else
// conflicts even when it was not edited here. Requires a header that was read from the store.
bool Draft::catchUp(const Document& now) {
    const Record& read = *cursor_.stored();
    const Record& mine = header();
    const Fields keys = cursor_.view() ? cursor_.view()->keyFields() : Fields{key_};
    Fields counters = workedOut_; // worked out again once the lines are merged
    for (const Lines& lines : lines_) {
        if (const Integer* last = lines.rules().lastSerial)
            counters.push_back(*last);
    }
    const auto isOneOf = [](const Fields& fields, const Field& field) {
        return std::ranges::any_of(fields, [&](const Field& f) { return f.is(field); });
    };

    bool clean = true;
    Record merged = now.header;
    for (const Field& field : mine.shape().fields()) {
        if (isOneOf(counters, field))
            continue; // the lines draw from the stored counter, the totals are worked out from the lines
        const Value& stored = now.header.value(field);
        if (stored != read.value(field) && (isOneOf(keys, field) || mine.value(field) != read.value(field)) &&
            stored != mine.value(field))
            clean = false;
        if (mine.value(field) != read.value(field))
            merged.set(field, mine.value(field));
    }
    // The call stands before `clean` so that every set is merged even after a conflict has been
    // found.
    for (size_t i = 0; i < lines_.size(); ++i)
        clean = lines_[i].catchUp(now.lines.at(i), read, merged) && clean;
    // Done on a conflict too, so that a second save starts from what is stored now.
    cursor_.rebase(now.header, std::move(merged));
    return clean;
}

RowId Draft::save() {
    // One flag for each part, 1 for good and 0 for failed: the header at position 0, the sets of
    // lines from position 1. If only the second set fails, the code is 11011111111.
    QString code(11, u'1');
    QString reason;
    // Catches a failure of one part so that the others are still tried and the code shows each one
    // that failed. The first failure supplies the reason.
    const auto attempt = [&](int flag, const std::function<void()>& write) {
        try {
            Transaction alone(store_);
            write();
            alone.commit();
        } catch (const StoreError& failure) {
            code[flag] = u'0';
            reason = reason.isEmpty() ? failure.message() : reason;
        }
    };

    try {
        Transaction transaction(store_);
        checkKey();
        // An edited record that someone else has deleted meanwhile is not written again, nor are its lines.
        const std::optional<Document> now = cursor_.isNew() ? std::nullopt : storedNow();
        if (!cursor_.isNew() && (!now || !catchUp(*now))) {
            throw WriteConflict(lines_.empty()
                                    ? bilingual("這筆資料已被其他使用者修改或刪除",
                                                "This record was changed or deleted by another user")
                                    : bilingual("這張單據已被其他使用者修改或刪除",
                                                "This document was changed or deleted by another user"));
        }
        // Must follow catchUp(), which may have brought in lines and values from other users, and
        // precede the writing of the header that holds the results.
        workOut();
        RowId id = 0;
        const WriteCheck alone = isView_ ? WriteCheck::ChangedFields : WriteCheck::AllFields;
        attempt(0, [&] { id = cursor_.write(lines_.empty() ? alone : WriteCheck::Forced); });
        for (int flag = 1; const Lines& lines : lines_)
            attempt(flag++, [&] { lines.write(); });
        // With any part failed the outer transaction is left uncommitted, and control falls
        // through to the SaveFailure at the end.
        if (reason.isEmpty()) {
            transaction.commit();
            return id;
        }
    } catch (const WriteConflict&) {
        throw; // nothing was written: the record is kept for a second save
    } catch (const NotCommitted&) {
        throw; // nor here, and the source has told why
    } catch (const StoreError& failure) {
        // A failure outside the single writes, such as in reading the stored document or in the
        // final commit, is charged to the header.
        code[0] = u'0';
        reason = failure.message();
    }
    throw SaveFailure(reason, code);
}

void Draft::remove() const {
    Transaction transaction(store_);
    // When the header is gone, lines under its key belong to whoever has used the key since.
    // A source that only marks the header keeps its lines.
    if (const Record* stored = cursor_.stored();
        stored && store_.remove(*stored) && store_.removesForGood(cursor_.table())) {
        for (const Lines& lines : lines_) {
            const View& view = lines.view();
            // Uses the key as it was read, not as edited, because the stored lines are still under
            // that one.
            store_.removeAll(view.table(), *view.parameterField() == stored->value(*view.headerKey()));
        }
    }
    transaction.commit();
}

} // namespace pdvex
