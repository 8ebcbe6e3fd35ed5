#include "core/lines.h"

#include "core/language.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace pdvex {
namespace {

using SameLine = std::function<bool(const Record& read, const Record& now)>;

/// The pairs (i, j) of the longest sequence of rows read[i] and now[j], in the order of both, that `same`
/// takes for one line. The rows with which both begin or end alike are paired first; of equal rows in
/// between, the earlier with the earlier.
std::vector<std::pair<size_t, size_t>> inOrder(const std::vector<const Record*>& read,
                                               const std::vector<const Record*>& now, const SameLine& same) {
    // Most lines are as they were read: the rows that begin and end both alike are paired at once.
    size_t head = 0;
    while (head < read.size() && head < now.size() && same(*read[head], *now[head]))
        ++head;
    size_t tail = 0;
    while (tail < read.size() - head && tail < now.size() - head &&
           same(*read[read.size() - 1 - tail], *now[now.size() - 1 - tail]))
        ++tail;
    const size_t rows = read.size() - head - tail;
    const size_t width = now.size() - head - tail + 1;
    std::vector<char> equal(rows * width, 0);
    std::vector<int> longest((rows + 1) * width, 0); // of the rows from (i, j) on
    for (size_t i = rows; i-- > 0;) {
        for (size_t j = width - 1; j-- > 0;) {
            equal[i * width + j] = same(*read[head + i], *now[head + j]);
            longest[i * width + j] = equal[i * width + j]
                                         ? longest[(i + 1) * width + j + 1] + 1
                                         : std::max(longest[(i + 1) * width + j], longest[i * width + j + 1]);
        }
    }
    std::vector<std::pair<size_t, size_t>> pairs;
    for (size_t i = 0; i < head; ++i)
        pairs.emplace_back(i, i);
    for (size_t i = 0, j = 0; i < rows && j + 1 < width;) {
        if (equal[i * width + j])
            pairs.emplace_back(head + i++, head + j++);
        else if (longest[(i + 1) * width + j] >= longest[i * width + j + 1])
            ++i;
        else
            ++j;
    }
    for (size_t k = tail; k-- > 0;)
        pairs.emplace_back(read.size() - 1 - k, now.size() - 1 - k);
    return pairs;
}

/// The lines as read, by their ids, as they are stored now; those not found are not there.
///
/// A line is found by its identity as the source keeps it. A line that is not, because a save that kept the
/// lines in order stored it anew, or because the source finds a line by its number and that number holds
/// another line now, is found by what it holds (`same`), one to one and in the order of the lines, which a
/// renumbering keeps. Where the source finds lines by their number, lines still not found between two that
/// are, as many read as stored, are taken for the same lines changed by others, in their order.
QHash<RowId, const Record*> findAgain(const RowSet& read, const RowSet& now, int place, bool byNumber,
                                      const SameLine& same) {
    const auto ordered = [&](const RowSet& rows) {
        std::vector<const Record*> all;
        for (const Record& row : rows)
            all.push_back(&row);
        if (place >= 0)
            std::ranges::stable_sort(all, {}, [&](const Record* row) { return row->at(place).number(); });
        return all;
    };
    const std::vector<const Record*> readRows = ordered(read);
    const std::vector<const Record*> nowRows = ordered(now);
    std::vector<std::optional<size_t>> readFound(readRows.size());
    std::vector<bool> nowTaken(nowRows.size(), false);
    if (!byNumber) {
        QHash<RowId, size_t> nowById;
        for (size_t j = 0; j < nowRows.size(); ++j)
            nowById.insert(nowRows[j]->id(), j);
        for (size_t i = 0; i < readRows.size(); ++i) {
            if (const auto found = nowById.constFind(readRows[i]->id()); found != nowById.cend()) {
                readFound[i] = *found;
                nowTaken[*found] = true;
            }
        }
    }
    const auto foundNow = [&] {
        QHash<RowId, const Record*> found;
        for (size_t i = 0; i < readRows.size(); ++i) {
            if (readFound[i])
                found.insert(readRows[i]->id(), nowRows[*readFound[i]]);
        }
        return found;
    };
    if (place < 0) // rows without a place, such as a small table's, are found by their identity alone
        return foundNow();
    std::vector<size_t> readLeft;
    std::vector<size_t> nowLeft;
    for (size_t i = 0; i < readRows.size(); ++i) {
        if (!readFound[i])
            readLeft.push_back(i);
    }
    for (size_t j = 0; j < nowRows.size(); ++j) {
        if (!nowTaken[j])
            nowLeft.push_back(j);
    }
    const auto rowsOf = [](const std::vector<const Record*>& rows, const std::vector<size_t>& at) {
        std::vector<const Record*> picked;
        for (const size_t each : at)
            picked.push_back(rows[each]);
        return picked;
    };
    for (const auto& [i, j] : inOrder(rowsOf(readRows, readLeft), rowsOf(nowRows, nowLeft), same)) {
        readFound[readLeft[i]] = nowLeft[j];
        nowTaken[nowLeft[j]] = true;
    }

    // Each stretch of lines as read that are not found, between two that are (or an end).
    for (size_t first = 0; byNumber && first < readRows.size();) {
        if (readFound[first]) {
            ++first;
            continue;
        }
        size_t end = first;
        while (end < readRows.size() && !readFound[end])
            ++end;
        const size_t after = first == 0 ? 0 : *readFound[first - 1] + 1;
        const size_t before = end == readRows.size() ? nowRows.size() : *readFound[end];
        std::vector<size_t> others;
        for (size_t j = after; j < before; ++j) {
            if (!nowTaken[j])
                others.push_back(j);
        }
        for (size_t i = first; others.size() == end - first && i < end; ++i) {
            readFound[i] = others[i - first];
            nowTaken[others[i - first]] = true;
        }
        first = end;
    }
    return foundNow();
}

} // namespace

LineTest without(const Field& field) {
    return [field](const Record& line) { return line.value(field).isEmpty(); };
}

Lines::Lines(RowSource& store, const View& view, LineRules rules, Record* header)
    : RowBuffer(store, view), rules_(std::move(rules)), header_(header) {}

void Lines::dropEmptyLines() {
    // A line that was never stored and goes now gives its serial back, when it was the last one drawn:
    // only such a serial is sure to be named by no other document.
    QSet<int> unused;
    QSet<int> kept;
    for (const Record& line : *this) {
        if (rules_.serial)
            (isEmptyLine(line) && line.id() == 0 ? unused : kept).insert(line[*rules_.serial]);
    }
    removeIf([this](const Record& line) { return isEmptyLine(line); });
    if (rules_.lastSerial && header_) {
        const int drawn = (*header_)[*rules_.lastSerial];
        int last = drawn;
        while (last > 0 && unused.contains(last) && !kept.contains(last))
            --last;
        if (last != drawn)
            header_->set(*rules_.lastSerial, last);
    }
}

void Lines::stamp() {
    const int headerDate = header_->shape().find("datadate");
    const int lineDate = shape().find("datadate");
    for (Record& line : *this) {
        line.set(*view().parameterField(), header_->value(*view().headerKey()));
        if (rules_.dated && headerDate >= 0 && lineDate >= 0)
            line.setAt(lineDate, header_->at(headerDate));
        line.assign(*header_, rules_.stamped);
        giveSerial(line);
    }
}

void Lines::giveSerial(Record& line) {
    if (rules_.serial && line[*rules_.serial] == 0)
        line.set(*rules_.serial, header_->add(*rules_.lastSerial, 1)[*rules_.lastSerial]);
}

bool Lines::catchUp(const RowSet& now, const Record& read, Record& merged) {
    ++catchUps_;
    redrawn_.clear();
    if (!view().sendsUpdates())
        return true;
    const RowSet wasRead = stored();
    QHash<RowId, const Record*> readById;
    for (const Record& row : wasRead)
        readById.insert(row.id(), &row);
    const Fields& keys = view().keyFields();
    const auto isKey = [&](const Field& field) {
        return std::ranges::any_of(keys, [&](const Field& key) { return key.is(field); });
    };
    // Lines numbered by their place, as the grid renumbers them on every insert and delete, are numbered
    // again in the merged order: a number that moved with a line of this user's is not a change of it.
    const int place = placeColumn();
    bool byPlace = place >= 0 && !empty();
    for (int row = 0; byPlace && row < size(); ++row)
        byPlace = (*this)[row].at(place) == Value(row + 1);
    const auto isPlace = [&](const Field& field) { return byPlace && shape().find(field.name()) == place; };
    const auto differs = [&](const Record& one, const Record& other) {
        for (const Field& field : one.shape().fields()) {
            if (!isPlace(field) && one.value(field) != other.value(field))
                return true;
        }
        return false;
    };

    // A source that finds a line by its number (a server's, by document and line number) cannot follow a
    // line that someone else's renumbering moved: another line may hold its number now. There a line is
    // found again by what it holds (see findAgain), and one that this user changed is refused when someone
    // else changed any of its values, since it may be another line.
    const bool findsByNumber = place >= 0 && source() && [&] {
        const Record* any = !wasRead.empty() ? &wasRead[0] : now.empty() ? nullptr : &now[0];
        if (!any)
            return false;
        Record moved = *any;
        moved.setAt(place, any->at(place) == Value(1) ? 2 : 1);
        return source()->movesIdentity(*any, moved);
    }();
    const auto isPosted = [&](const Field& field) {
        return std::ranges::any_of(rules_.posted, [&](const Field& posted) { return posted.is(field); });
    };
    // The line's own values: not its number, nor what a view shows of other tables.
    const auto isOwnValue = [&](const Field& field) {
        return field.table() == &view().table() && shape().find(field.name()) != place;
    };
    // Whether someone else's values of a line, stored now, differ from what was read, and from this user's.
    const auto changedElsewhere = [&](const Record& stored, const Record& read, const Record& mine) {
        for (const Field& field : stored.shape().fields()) {
            if (isOwnValue(field) && !isPosted(field) && stored.value(field) != read.value(field) &&
                stored.value(field) != mine.value(field))
                return true;
        }
        return false;
    };
    // What a line holds: its own values but what other documents post to it.
    const auto holdsTheSame = [&](const Record& one, const Record& other) {
        for (const Field& field : one.shape().fields()) {
            if (isOwnValue(field) && !isPosted(field) && one.value(field) != other.value(field))
                return false;
        }
        return true;
    };
    const QHash<RowId, const Record*> found = findAgain(wasRead, now, place, findsByNumber, holdsTheSame);
    QSet<RowId> foundIds;
    for (const Record* line : found)
        foundIds.insert(line->id());
    // Lines of others that no line as read is found as: added, or changed past finding.
    const bool othersLeft =
        std::ranges::any_of(now, [&](const Record& line) { return !foundIds.contains(line.id()); });

    // Where lines are found by their number, a line that this user deleted and that is found holding other
    // values may be another line, which this user has not seen: it stays, in its place.
    QSet<RowId> mine;
    for (const Record& line : *this)
        mine.insert(line.id());
    std::vector<const Record*> keptBack;
    for (const Record& before : wasRead) {
        const Record* stored = found.value(before.id());
        if (findsByNumber && !mine.contains(before.id()) && stored && !holdsTheSame(*stored, before))
            keptBack.push_back(&before);
    }
    const auto placeOf = [&](const Record& read) { return read.at(place).number(); };
    std::ranges::stable_sort(keptBack, {}, [&](const Record* read) { return placeOf(*read); });

    bool clean = keptBack.empty();
    std::vector<Record> lines;
    std::vector<size_t> added;
    QSet<RowId> seen;
    size_t nextBack = 0;
    const auto keepBackUntil = [&](const Record* before) {
        for (; nextBack < keptBack.size() && (!before || placeOf(*keptBack[nextBack]) < placeOf(*before));
             ++nextBack)
            lines.push_back(*found.value(keptBack[nextBack]->id()));
    };
    for (const Record& line : *this) {
        const Record* before = seen.contains(line.id()) ? nullptr : readById.value(line.id());
        if (!before) { // a copy of a line is a new line
            added.push_back(lines.size());
            lines.push_back(line);
            continue;
        }
        seen.insert(line.id());
        keepBackUntil(before);
        const Record* stored = found.value(line.id());
        if (!stored) {
            // Someone else deleted it. Lines that this user left alone stay deleted; a changed one comes
            // back as a new line, without what other documents had posted to it. Where lines are found by
            // their number, the lines that others added go before it when it ends the lines, and keep
            // their numbers.
            if (differs(line, *before)) {
                clean = false;
                Record again = line;
                again.setId(0);
                for (const Field& field : rules_.posted)
                    again.set(field, field.emptyValue());
                if (findsByNumber)
                    added.push_back(lines.size());
                lines.push_back(std::move(again));
            }
            continue;
        }
        if (findsByNumber && differs(line, *before) && changedElsewhere(*stored, *before, line)) {
            // The line found may be another line, which someone else put in its place. It stays as it is
            // stored, and this user's line comes back after it as a new line: a second save stores both,
            // and nothing that this user has not seen is written over.
            clean = false;
            lines.push_back(*stored);
            Record again = line;
            again.setId(0);
            for (const Field& field : rules_.posted)
                again.set(field, field.emptyValue());
            if (rules_.serial)
                again.set(*rules_.serial, 0);
            added.push_back(lines.size());
            lines.push_back(std::move(again));
            continue;
        }
        Record kept = *stored;
        for (const Field& field : line.shape().fields()) {
            if (isPlace(field))
                continue;
            const bool changed = line.value(field) != before->value(field);
            // Both may have made the same change, such as a stamped date: then nothing is lost.
            const Value& now = stored->value(field);
            if (now != before->value(field) && (changed || isKey(field)) && now != line.value(field))
                clean = false;
            if (changed)
                kept.set(field, line.value(field));
        }
        lines.push_back(std::move(kept));
    }
    keepBackUntil(nullptr);
    for (const Record& before : wasRead) {
        if (seen.contains(before.id()) || std::ranges::find(keptBack, &before) != keptBack.end())
            continue;
        const Record* stored = found.value(before.id());
        if (!stored) {
            // Someone else deleted it, or changed it into one of the lines that no line as read is found as.
            if (othersLeft)
                clean = false;
            continue;
        }
        // This user deletes a line that someone else has changed. What other documents post to it does
        // not count: they post to what is stored at their save.
        for (const Field& field : before.shape().fields()) {
            if (stored->value(field) != before.value(field) && !isPlace(field) && !isPosted(field))
                clean = false;
        }
    }
    std::vector<Record> theirs;
    for (const Record& line : now) {
        if (!foundIds.contains(line.id()))
            theirs.push_back(line); // someone else added it, or changed it past finding
    }
    // They follow this user's lines, unless a source that finds a row by its place would then take one of
    // them for another line, once numbered anew after this user's: they go before the lines that this
    // user added at the end, and keep their places.
    size_t at = lines.size();
    if (byPlace && !theirs.empty() && source()) {
        Record renumbered = theirs.front();
        renumbered.setAt(place, int(lines.size() + 1));
        if (source()->movesIdentity(theirs.front(), renumbered)) {
            while (at > 0 && std::ranges::find(added, at - 1) != added.end())
                --at;
            for (size_t& mine : added)
                mine += mine >= at ? theirs.size() : 0;
        }
    }
    lines.insert(lines.begin() + std::ptrdiff_t(at), theirs.begin(), theirs.end());

    if (rules_.serial && rules_.lastSerial && header_) {
        const Integer& serial = *rules_.serial;
        const Integer& last = *rules_.lastSerial;
        const int wasLast = read[last];
        const int storedLast = merged[last];
        if (storedLast == wasLast) {
            merged.set(last, (*header_)[last]);
            for (const size_t at : added) {
                if (lines[at][serial] == 0)
                    lines[at].set(serial, merged.add(last, 1)[last]);
            }
        } else {
            // Others have drawn serials meanwhile: those that this edit gave are drawn again after theirs,
            // in the same order.
            std::vector<size_t> drawn;
            std::ranges::copy_if(added, std::back_inserter(drawn), [&](size_t at) {
                const int given = lines[at][serial];
                return given == 0 || given > wasLast;
            });
            std::ranges::stable_sort(drawn, {}, [&](size_t at) { return lines[at][serial]; });
            int next = storedLast;
            for (const size_t at : drawn) {
                redrawn_[lines[at][serial]] = next + 1;
                lines[at].set(serial, ++next);
            }
            for (const Record& line : lines)
                next = std::max(next, line[serial]);
            merged.set(last, next);
        }
    }
    if (byPlace) {
        for (size_t row = 0; row < lines.size(); ++row)
            lines[row].setAt(place, int(row + 1));
    }
    rebase(std::vector<Record>(now.begin(), now.end()), std::move(lines));
    return clean;
}

void saveTable(RowSource& store, Lines& lines, const std::function<void()>& checkStored) {
    Transaction transaction(store);
    if (!lines.catchUp(store.select(lines.view().query())))
        throw WriteConflict(bilingual("這筆資料已被其他使用者修改或刪除",
                                      "This record was changed or deleted by another user"));
    lines.write();
    if (checkStored)
        checkStored();
    transaction.commit();
}

void refuseRepeated(RowSource& store, const Lines& lines, const Field& code, const QString& caption) {
    QHash<RowId, Value> stored;
    for (const Record& row : lines.stored())
        stored.insert(row.id(), row.value(code));
    for (const Record& row : lines) {
        // Twins that were on file already are kept apart; a code typed now is refused where it is on file.
        if (const auto was = stored.constFind(row.id()); was != stored.cend() && *was == row.value(code))
            continue;
        if (store.count(*code.table(), code == row.value(code)) > 1)
            throw Refusal(QString("%1 %2 重複").arg(caption, row.value(code).toString()));
    }
}

bool Lines::catchUp(const RowSet& now) {
    Record none(std::make_shared<Shape>());
    return catchUp(now, none, none);
}

int Lines::placeColumn() const {
    for (const char* name : {"line_no", "no"}) {
        const int column = shape().find(name);
        if (column >= 0 && shape().fields()[column].kind() == Value::Kind::Number)
            return column;
    }
    return -1;
}

void Lines::renumber() {
    if (const int column = placeColumn(); column >= 0) {
        for (int row = 0; row < size(); ++row)
            (*this)[row].setAt(column, row + 1);
    }
}

void Lines::replaceWith(const RowSet& rows) {
    RowSet fitted(shape().fields());
    for (const Record& row : rows)
        fitted.append().assign(row);
    clear();
    for (const Record& row : fitted)
        append().assign(row);
}

void Lines::appendCopyOf(int row) {
    Record copy = (*this)[row];
    copy.setId(0);
    Fields emptied = rules_.posted;
    std::ranges::copy_if(shape().fields(), std::back_inserter(emptied),
                         [](const Field& field) { return field.type() == Field::Type::Memo; });
    if (rules_.serial)
        emptied.push_back(*rules_.serial);
    for (const Field& field : emptied)
        copy.set(field, field.emptyValue());
    giveSerial(append() = copy);
}

} // namespace pdvex
