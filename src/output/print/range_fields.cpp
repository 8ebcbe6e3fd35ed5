/*
 * Pairs two entry controls as the ends of one criterion and gives each its opening value when a
 * form is built. The constructor names the ends, the setters adjust them, and the conversion to
 * Item copies the whole object into a build step that runs prepare() on both. From then on the
 * values live in the form's records, where valueIn() reads them. A setting made after the
 * conversion does not reach that Item.
 */
#include "output/print/range_fields.h"

#include "core/language.h"
#include "core/server_mode.h"
#include "framework/field_control.h"
#include "framework/form.h"
#include "framework/messages.h"
#include "platform/values/text.h"

namespace pdvex {
namespace {

Entry endOf(const Field& source, const QString& caption, const QString& picker) {
    return picker.isEmpty() ? field(source, caption) : key(source, caption, picker).in(source);
}

Value outermost(Store& store, const Field& field, bool largest) {
    // Sorting by the field and taking one row yields the extreme. A table without rows gives the
    // field's empty value.
    const std::optional<Record> row =
        store.first(from(*field.table()).only({field}).orderBy({largest ? descending(field) : field}));
    return row ? row->value(field) : field.emptyValue();
}

} // namespace

RangeFields::RangeFields(const Field& source, const QString& caption, const QString& picker)
    : first(endOf(source, caption, picker)), last(endOf(source, "至", picker)), source_(source) {
    rename(source.name());
}

void RangeFields::rename(const QString& name) {
    // Both names are derived from source_, which keeps the stored name. A second rename therefore
    // does not pile up prefixes, and the look-ups still ask for the real column.
    first.named('b' + name).field = source_.renamed('b' + name);
    last.named('e' + name).field = source_.renamed('e' + name);
}

void RangeFields::forBoth(const std::function<void(Entry&)>& change) {
    change(first);
    change(last);
}

RangeFields::operator Item() const {
    const Item ends = range(first, last);
    const auto build = [self = *this, ends](Form& form) {
        const Item::Built built = ends.build(form);
        built.widget->setObjectName(form.nextName(self.first.isKey() ? "Pchoice_w" : "Pchoice_x"));
        // prepare() finds the control of an end through the form, so it has to follow the build of
        // both ends.
        self.prepare(form, self.first, false);
        self.prepare(form, self.last, true);
        return built;
    };
    return Item(build, {ends});
}

void RangeFields::onServer(const QString& table) {
    serverTable_ = table;
    if (first.isKey())
        forBoth([&](Entry& end) { end.codesOnServer(table, source_.name()); });
}

void RangeFields::prepare(Form& form, const Entry& end, bool largest) const {
    // A given initial value wins, then the server's table, then the local one. An end with none of
    // these is left as it was built.
    if (!end.initial && !serverTable_.isEmpty()) {
        ServerConnection* connection = form.session().server().current();
        try {
            // Thrown inside the try so that a missing connection ends in the same message as a
            // failed query. The end then gets no value, but its right click is still set up below.
            if (!connection)
                throw ServerError("no connection");
            const ServerRows rows = connection->select(
                statements::extremeKey(connection->dialect(), serverTable_, source_.name(), largest, {}));
            // An empty table gives one blank.
            const std::optional<Value> found = rows.isEmpty() ? std::nullopt : rows.rows.front().front();
            form.recordWith(end.field).set(end.field, found ? *found : Value(" "));
        } catch (const ServerError& error) {
            qWarning("server: %s", error.what());
            msgbox(bilingual("W通道無法建立,請重新進入",
                             "WThe connection can not be established, please re-enter"));
        }
    } else if (!end.initial && source_.table()) {
        form.recordWith(end.field).set(end.field, outermost(form.store(), source_, largest));
    }
    if (search_.isEmpty())
        return;
    // The handler runs long after this call, so it holds copies of the dialog's name and the
    // field.
    form.fieldOf(end.field).entry().onRightClick([&form, search = search_,
                                                  field = end.field](Record& values) {
        // No choice, or a blank code, leaves the end as it was.
        if (const QString code = form.bench().choose(search).value_or(QString()); !code.trimmed().isEmpty())
            values.set(field, code);
    });
}

Value RangeFields::valueIn(Form& form, const Entry& end) {
    return form.recordWith(end.field).value(end.field);
}

Scope CodeRange::asHeld(Form& form) const {
    Scope ends;
    // A code of 3 characters in a key 10 wide is handed over with 7 trailing blanks.
    for (const Entry* end : {&first, &last})
        ends.set(Scope::nameOf(end->field), padToWidth(valueIn(form, *end).text(), end->field.width()));
    return ends;
}

DateRange DateRange::initially(QDate from, QDate to) const {
    // Works on a copy, so a range that is shared or already placed in a layout keeps its own
    // opening values.
    DateRange changed = *this;
    changed.first.initially(from);
    changed.last.initially(to);
    return changed;
}

} // namespace pdvex
