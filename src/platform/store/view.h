#pragma once

#include "platform/store/query.h"

#include <optional>

namespace pdvex {

/// A named query that screens open, with at most one parameter:
///
///     const View mop_v = View("mop_v", from(mop).orderBy({mop.mopno})).updatable({mop.mopno});
///     const View mop_sv = View("mop_sv", from(mop).orderBy({mop.mopno})).startingAt(mop.mopno);
///     const View mopitem_v = View("mopitem_v", from(mopitem).orderBy({mopitem.line_no}))
///                                .linesOf(mop_v, mop.mopno, mopitem.mopno)
///                                .updatable({mopitem.mopno, mopitem.line_no});
class View {
public:
    View(QString name, Query query) : name_(std::move(name)), query_(std::move(query)) {}

    /// A search view: the rows whose `key` is at least the parameter.
    View& startingAt(const Field& key);
    /// The rows whose `key` begins with the parameter.
    View& beginningWith(const Field& key);
    /// An item view: the rows whose `key` equals `headerKey` of the header's current row exactly.
    /// The header may belong to another database; it and its field are kept by address.
    View& linesOf(const View& header, const Field& headerKey, const Field& key);
    /// Changes are written back. A checked write compares these fields as well as the changed ones.
    View& updatable(Fields keyFields);

    const QString& name() const { return name_; }
    const Table& table() const { return query_.table(); }
    /// The view's rows for this parameter; a view without a parameter ignores it.
    Query query(const Value& parameter = {}) const;

    /// The field that the parameter is compared with.
    const std::optional<Field>& parameterField() const { return parameterField_; }
    /// Null unless this is an item view.
    const View* header() const { return header_; }
    const Field* headerKey() const { return headerKey_; }
    bool sendsUpdates() const { return sendsUpdates_; }
    const Fields& keyFields() const { return keyFields_; }

private:
    enum class Test { AtLeast, BeginsWith, Equals };

    View& parameter(const Field& key, Test test);

    QString name_;
    Query query_;
    std::optional<Field> parameterField_;
    Test test_ = Test::Equals;
    const View* header_ = nullptr;
    const Field* headerKey_ = nullptr;
    bool sendsUpdates_ = false;
    Fields keyFields_;
};

} // namespace pdvex
