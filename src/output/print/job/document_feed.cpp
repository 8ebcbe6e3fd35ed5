/*
 * Builds what a layout reads for one document: its lines with their goods, its header fields, and
 * names looked up by code.
 */
#include "output/print/job/document_feed.h"

#include "platform/store/store.h"
#include "schema/goods.h"

namespace pdvex {

report::Feed documentFeed(Store& store, const Record& header, const View& lines) {
    // The header's value of the view's header key picks the lines.
    report::Feed feed{.rows = store.select(lines.query(header.value(*lines.headerKey())))};
    feed.variables.setFields(header);
    feed.relate(store, lines.table().field("goodno"), db::goods.goodno);
    return feed;
}

Scope namesOf(Store& store, const Field& key, const Value& code, const Fields& fields) {
    Record names(std::make_shared<Shape>(fields));
    names.assign(store.findOrBlank(key, code));
    for (const Field& field : fields) {
        // Only texts are trimmed; values of other kinds pass as they are.
        if (field.kind() == Value::Kind::Text)
            names.set(field, names.value(field).text().trimmed());
    }
    return Scope().setFields(names);
}

} // namespace pdvex
