/*
 * Builds a view by chained calls and turns it into a query for one parameter value. The parameter
 * builders share one private setter, so a later call replaces the field and test of an earlier
 * one.
 */
#include "platform/store/view.h"

namespace pdvex {

View& View::parameter(const Field& key, Test test) {
    parameterField_ = key;
    test_ = test;
    return *this;
}

View& View::startingAt(const Field& key) {
    return parameter(key, Test::AtLeast);
}

View& View::beginningWith(const Field& key) {
    return parameter(key, Test::BeginsWith);
}

View& View::linesOf(const View& header, const Field& headerKey, const Field& key) {
    header_ = &header;
    headerKey_ = &headerKey;
    return parameter(key, Test::Equals);
}

View& View::updatable(Fields keyFields) {
    sendsUpdates_ = true;
    keyFields_ = std::move(keyFields);
    return *this;
}

Query View::query(const Value& parameter) const {
    Query query = query_;
    if (!parameterField_)
        return query;

    const Field& key = *parameterField_;
    // In an item view an empty parameter still filters, by the key's own empty value. The other
    // two tests add no condition for it.
    if (test_ == Test::Equals)
        query.where(key == (parameter.isEmpty() ? key.emptyValue() : parameter));
    else if (!parameter.isEmpty())
        query.where(test_ == Test::AtLeast ? key >= parameter : beginsWith(key, parameter.text()));
    return query;
}

} // namespace pdvex
