/*
 * Keeps a screen's pads by container name and does the page arithmetic for them; one key of each
 * pad is the pager's, so a page holds keys − 1 rows.
 */
#include "touch/pads/pad_host.h"

namespace pdvex::touch {

Pad& PadHost::pad(const QString& container) {
    auto found = pads_.find(container);
    if (found == pads_.end())
        throw Error("the screen has no pad " + container);
    return found->second;
}

Pad& PadHost::addPad(const QString& container, const QString& prefix, int count) {
    return pads_.insert_or_assign(container, Pad(prefix, count)).first->second;
}

int pageCount(qint64 rows, int keys) {
    const qint64 perPage = std::max(1, keys - 1);
    return int((rows + perPage - 1) / perPage);
}

RowSet pageRows(const Source& source, Query query, int keys, int page) {
    const int perPage = std::max(1, keys - 1);
    page = std::max(1, page);
    RowSet rows = source.rows.select(query.limit(perPage * page));
    int number = 0;
    // On a pad of 10 keys, page 2 reads 18 rows and drops the first 9; a page past the end comes
    // back empty.
    rows.removeIf([&](const Record&) { return ++number <= perPage * (page - 1); });
    return rows;
}

void turn(Paging& paging, Turn direction) {
    if (direction == Turn::Next && paging.current < paging.pages)
        ++paging.current;
    if (direction == Turn::Back && paging.current > 1)
        --paging.current;
}

} // namespace pdvex::touch
