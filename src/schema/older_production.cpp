// The earlier layout of `pd`: the first tables and views of the current one, less what was added later.

#include "schema/counters.h"
#include "schema/databases.h"
#include "schema/inspection_returns.h"
#include "schema/orders.h"
#include "schema/parties.h"
#include "schema/picking.h"
#include "schema/users.h"
#include "schema/view_kinds.h"

#include <algorithm>

namespace pdvex::db {

namespace {

/// A current table as it was before `firstAdded` and the fields after it, and before their tags.
struct OlderTable : Table {
    explicit OlderTable(const Field& firstAdded)
        : Table(firstAdded.table()->databaseName(), firstAdded.table()->tableName()) {
        // Constructing a field or a tag adds it to the table.
        for (const Field& kept : fieldsBefore(firstAdded))
            Field(this, kept.name(), kept.type(), kept.width(), kept.decimals());
        for (const Tag& tag : firstAdded.table()->tags()) {
            if (std::ranges::all_of(tag.key(), [&](const Field& part) { return has(part); }))
                Tag(this, tag.name(), own(tag.key()), tag.kind());
        }
    }

    bool has(const Field& current) const { return shape()->find(current.name()) >= 0; }
    const Field& own(const Field& current) const { return field(current.name()); }
    Fields own(Fields current) const {
        for (Field& each : current)
            each = own(each);
        return current;
    }
};

/// The lines of a document in line order, as `current` has them, over their older table.
View olderLines(const View& current, const OlderTable& lines, const View& header) {
    return View(current.name(), from(lines).orderBy({lines.field("line_no")}))
        .linesOf(header, header.table().field(current.headerKey()->name()),
                 lines.own(*current.parameterField()))
        .updatable(lines.own(current.keyFields()));
}

template <class Item>
std::vector<const Item*> upTo(const std::vector<const Item*>& all, const Item* last) {
    return {all.begin(), std::ranges::find(all, last) + 1};
}

struct OlderLayout {
    OlderTable users{usermark.outprimk};
    OlderTable orders{manucmd.imaxno};
    OlderTable orderLines{manucmdi.pkno};
    OlderTable slipLines{mopitem.pkno};
    OlderTable counters{mseqno.outwno};

    View userView = editView(usermark_v.name(), users.own(usermark.logno));
    View orderView = editView(manucmd_v.name(), orders.own(manucmd.tradeno));
    View orderSearch = searchView(manucmd_sv.name(), orders.own(manucmd.tradeno));
    View orderLineView = olderLines(manucmdi_v, orderLines, orderView);
    View slipLineView = olderLines(mopitem_v, slipLines, mop_v);
    View returnSearch =
        View(chkinp_sv.name(), from(chkinp.chkinpn).lookUp(sup.supno, chkinp.supno, {sup.supname, sup.tel1}))
            .startingAt(chkinp.tradeno);

    Database database{.name = pdDatabase().name,
                      .tables = upTo<Table>(pdDatabase().tables, &mopseqno),
                      .views = upTo(pdDatabase().views, &chkinp_sv)};

    OlderLayout() {
        for (const Table* table : {&users, &orders, &orderLines, &slipLines, &counters})
            std::ranges::replace(database.tables, findTable(table->tableName()), table);
        for (const View* view :
             {&userView, &orderView, &orderSearch, &orderLineView, &slipLineView, &returnSearch})
            std::ranges::replace(database.views, findView(view->name()), view);
    }
};

} // namespace

const Database& olderPdDatabase() {
    static const OlderLayout layout;
    return layout.database;
}

} // namespace pdvex::db
