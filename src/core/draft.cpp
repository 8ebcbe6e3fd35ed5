#include "core/draft.h"

#include "core/language.h"

namespace pdvex {

Refusal keyInUse() {
    return Refusal(bilingual("此編號已存在檔內", "This number already exists within the file"));
}

Draft::Draft(Store& store, const View& view)
    : store_(store), cursor_(store, view), key_(view.keyFields().at(0)), isView_(true) {}

Draft::Draft(Store& store, const Tag& order)
    : store_(store), cursor_(store, order), key_(order.key().at(0)), isView_(false) {}

Lines& Draft::addLines(const View& view, LineRules rules) {
    return lines_.emplace_back(store_, view, std::move(rules), &header());
}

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

void Draft::checkKey() const {
    const Value& key = header().value(key_);
    if (key.isEmpty() && !lines_.empty())
        throw Refusal(bilingual("編號不可空白", "The number must not be blank"));
    if (!key.isEmpty() && cursor_.isNew() && store_.contains(key_, key))
        throw keyInUse();
}

RowId Draft::save() const {
    QString code(11, u'1');
    QString reason;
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
        RowId id = 0;
        const WriteCheck alone = isView_ ? WriteCheck::ChangedFields : WriteCheck::AllFields;
        attempt(0, [&] { id = cursor_.write(lines_.empty() ? alone : WriteCheck::Forced); });
        for (int flag = 1; const Lines& lines : lines_)
            attempt(flag++, [&] { lines.write(); });
        if (reason.isEmpty()) {
            transaction.commit();
            return id;
        }
    } catch (const StoreError& failure) {
        code[0] = u'0';
        reason = failure.message();
    }
    throw SaveFailure(reason, code);
}

void Draft::remove() const {
    Transaction transaction(store_);
    // When the header is gone, lines under its key belong to whoever has used the key since.
    if (const Record* stored = cursor_.stored(); stored && store_.remove(*stored)) {
        for (const Lines& lines : lines_) {
            const View& view = lines.view();
            store_.removeAll(view.table(), *view.parameterField() == stored->value(*view.headerKey()));
        }
    }
    transaction.commit();
}

} // namespace pdvex
