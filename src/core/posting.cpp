#include "core/posting.h"

#include <QHash>

#include <algorithm>
#include <map>

namespace pdvex {
namespace {

/// Rounded before it is added, so that taking it back restores the balance exactly.
Decimal amountOf(const Posting& posting) {
    return posting.amount.rounded(posting.balance.decimals());
}

/// The rows that one save touches: each is read once, changed in memory and written once.
class Ledger {
public:
    explicit Ledger(Store& store) : store_(store) {}

    void takeBack(const Postings& postings) {
        prefetch(postings);
        for (const Posting& posting : postings) {
            if (Record* row = rowOf(posting, false)) {
                post(posting, *row, -amountOf(posting));
                if (posting.thenEitherWay)
                    posting.then(*row);
            }
        }
    }

    void apply(const Postings& postings) {
        prefetch(postings);
        for (const Posting& posting : postings) {
            if (Record* row = rowOf(posting, posting.createsRow)) {
                post(posting, *row, amountOf(posting));
                if (posting.then)
                    posting.then(*row);
            }
        }
    }

    void write() {
        for (const auto& [row, derive] : derived_)
            derive(store_, *row);
        for (const auto& [read, now] : rows_) {
            if (now.id() == 0)
                store_.insert(now);
            else if (now != read)
                store_.update(read, now);
        }
    }

private:
    struct Touched {
        Record read;
        Record now;
    };

    void post(const Posting& posting, Record& row, const Decimal& amount) {
        row.add(posting.balance, amount);
        if (posting.derive)
            derived_.emplace_back(&row, posting.derive);
    }

    /// The name of the row that a posting reaches, from its table and key.
    static QStringList identityOf(const Table& table, const Posting::Key& key, const Record* row = nullptr) {
        QStringList identity{table.tableName()};
        for (const auto& [field, value] : key)
            identity << field.name() << (row ? row->value(field) : value).toString();
        return identity;
    }

    static Condition isRowOf(const Posting::Key& key) {
        Condition isRow;
        for (const auto& [field, value] : key)
            isRow = isRow && field == value;
        return isRow;
    }

    /// Reads the rows that these postings will reach with a statement for each table and key, rather
    /// than one for each posting. A row that this misses is still read alone.
    void prefetch(const Postings& postings) {
        prefetched_.clear(); // what was read before may have been written since
        std::map<QStringList, std::vector<const Posting*>> groups;
        for (const Posting& posting : postings) {
            const Table& table = *posting.balance.table();
            if (byKey_.contains(identityOf(table, posting.key)))
                continue;
            QStringList shape{table.tableName()};
            for (const auto& [field, value] : posting.key)
                shape << field.name();
            groups[shape].push_back(&posting);
        }
        for (const auto& [shape, group] : groups) {
            if (group.size() < 2)
                continue;
            const Table& table = *group.front()->balance.table();
            // A table may have a hundred fields; postings that change only their balance need few of them.
            const bool whole =
                std::ranges::any_of(group, [](const Posting* posting) { return changesMore(*posting); });
            Fields fields;
            if (!whole) {
                for (const auto& [field, value] : group.front()->key)
                    fields.push_back(field);
                for (const Posting* posting : group) {
                    if (std::ranges::none_of(fields, [&](const Field& f) { return f.is(posting->balance); }))
                        fields.push_back(posting->balance);
                }
            }
            std::vector<Condition> keys;
            for (const Posting* posting : group)
                keys.push_back(isRowOf(posting->key));
            Query query = from(table);
            if (!whole)
                query.only(fields);
            const Posting& first = *group.front();
            prefetched_.merge(firstOfEach<QStringList>(store_.selectAny(query, keys), [&](const Record& row) {
                return identityOf(table, first.key, &row);
            }));
        }
    }

    Record* rowOf(const Posting& posting, bool create) {
        const Table& table = *posting.balance.table();
        const QStringList identity = identityOf(table, posting.key);
        if (Record* known = byKey_.value(identity))
            return madeWholeFor(posting, known);

        std::optional<Record> row;
        if (const auto read = prefetched_.find(identity); read != prefetched_.end()) {
            row = std::move(read->second);
            prefetched_.erase(read);
        } else {
            row = store_.first(from(table).where(isRowOf(posting.key)));
        }
        if (!row && create) {
            row.emplace(table);
            for (const auto& [field, value] : posting.key)
                row->set(field, value);
        }
        if (!row)
            return nullptr;
        // One row can be reached by two different keys.
        Record*& same = byId_[{&table, row->id()}];
        if (!same || row->id() == 0) {
            same = &rows_.emplace_back(Touched{*row, *row}).now;
            if (row->shape().size() < table.shape()->size())
                partial_[same] = {&rows_.back(), &table};
        }
        return byKey_[identity] = madeWholeFor(posting, same);
    }

    /// Whether a posting may change more of its row than its balance.
    static bool changesMore(const Posting& posting) { return posting.then || posting.derive; }

    /// A row read with only its key and balances, made whole for a posting that may change any field. Nothing
    /// of it is written yet, so the stored row is as it was read.
    Record* madeWholeFor(const Posting& posting, Record* row) {
        const auto found = partial_.find(row);
        if (found == partial_.end() || !changesMore(posting))
            return row;
        const auto [touchedRow, table] = found->second;
        Touched& touched = *touchedRow;
        std::optional<Record> stored = store_.first(from(*table).withId(row->id()));
        if (!stored)
            throw WriteConflict("這張單據已被其他使用者修改或刪除");
        Record now = *stored;
        for (const Field& field : touched.now.shape().fields())
            now.set(field, touched.now.value(field));
        touched.read = std::move(*stored);
        touched.now = std::move(now);
        partial_.erase(found);
        return row;
    }

    Store& store_;
    std::deque<Touched> rows_;
    std::vector<std::pair<Record*, decltype(Posting::derive)>> derived_;
    QHash<QStringList, Record*> byKey_;
    QHash<std::pair<const Table*, RowId>, Record*> byId_;
    std::map<QStringList, Record> prefetched_;
    /// The rows read with only some of their fields, by the address of their changed copy.
    std::map<const Record*, std::pair<Touched*, const Table*>> partial_;
};

} // namespace

RowId saveDocument(Draft& draft, const PostingRule& postingsOf) {
    Transaction transaction(draft.store());
    draft.checkKey();

    Ledger ledger(draft.store());
    if (!draft.cursor().isNew()) {
        const std::optional<Document> stored = draft.storedNow();
        if (!stored || !draft.catchUp(*stored))
            throw WriteConflict("這張單據已被其他使用者修改或刪除");
        ledger.takeBack(postingsOf(*stored));
    }

    draft.workOut();
    const RowId id = draft.cursor().write(WriteCheck::Forced);
    Document edited{draft.header()};
    for (const Lines& lines : draft.lines()) {
        lines.write();
        edited.lines.push_back(lines.rows());
    }
    ledger.apply(postingsOf(edited));
    ledger.write();
    transaction.commit();
    return id;
}

void deleteDocument(const Draft& draft, const PostingRule& postingsOf) {
    Transaction transaction(draft.store());
    if (const std::optional<Document> stored = draft.storedNow()) {
        Ledger ledger(draft.store());
        ledger.takeBack(postingsOf(*stored));
        draft.remove();
        ledger.write();
    }
    transaction.commit();
}

} // namespace pdvex
