/*
 * Turns the text of an expression into a callable that reads the current row each time it is
 * called. A text that is only a name is looked up directly in Names; anything else goes to a
 * Program, which is started on first need and sees the same names through an opened object.
 * Expressions hold a pointer to the shared Names, so a new row, relation or variable shows in
 * those already compiled.
 */
#include "platform/script/evaluator.h"

#include "platform/script/program.h"
#include "platform/store/table.h"

#include <QRegularExpression>

namespace pdvex {
namespace {

// Null when there is no row or no such field, so that a caller can go on to its next source.
const Value* fieldOf(const Record* row, const QString& name) {
    const int index = row ? row->shape().find(name) : -1;
    return index < 0 ? nullptr : &row->at(index);
}

} // namespace

/// All names here are in lower case.
class Evaluator::Names {
public:
    Scope variables;
    const Record* row = nullptr;
    QHash<QString, std::function<const Record&()>> related;
    QHash<QString, std::function<Value()>> supplied;

    std::optional<Value> find(const QString& name) const {
        // Supplied names come first, so one of them hides a field or a variable of the same name.
        if (const auto computed = supplied.constFind(name); computed != supplied.cend())
            return (*computed)();
        if (const Value* field = fieldOf(row, name))
            return *field;
        if (const Value* variable = variables.find(name))
            return *variable;
        return std::nullopt;
    }

    std::optional<Value> find(const QString& alias, const QString& name) const {
        const auto relation = related.constFind(alias);
        // A related alias hides a table of that name in the row: without a relation, `cust.name`
        // is looked up as the row's field `cust.name`, but with one only the related row is asked.
        const Value* field =
            relation == related.cend() ? fieldOf(row, alias + '.' + name) : fieldOf(&(*relation)(), name);
        return field ? std::optional(*field) : std::nullopt;
    }

    /// Started only for the first expression that needs it.
    Program& program() {
        if (!program_) {
            // A bare name in JavaScript gives its value if it has one, else the object of an
            // alias, on which the script then reads the field. A value therefore hides an alias of
            // the same name.
            environment_.open(computedObject([this](const QString& name) {
                const auto value = find(name);
                return value ? ScriptValue(*value) : ScriptValue(aliasObject(name));
            }));
            program_.emplace(environment_);
        }
        return *program_;
    }

private:
    ScriptObjectPtr aliasObject(const QString& alias) {
        // The object is made once for each alias and kept. It stores no row but searches again at
        // each read, so it stays right after setRow(). A name that is neither related nor a table
        // of the row gets a null pointer.
        if (!aliases_.contains(alias) && (related.contains(alias) || rowHasTable(alias))) {
            aliases_[alias] = computedObject([this, alias](const QString& name) {
                if (const auto value = find(alias, name))
                    return *value;
                throw Error(QString("找不到 %1.%2").arg(alias, name));
            });
        }
        return aliases_.value(alias);
    }

    bool rowHasTable(const QString& name) const {
        return row && std::ranges::any_of(row->shape().fields(), [&](const Field& field) {
                   return field.table() && field.table()->tableName() == name;
               });
    }

    QHash<QString, ScriptObjectPtr> aliases_;
    Environment environment_;
    // Declared after `environment_`, which it is started on by reference, so that it is destroyed
    // first.
    std::optional<Program> program_;
};

Evaluator::Evaluator(Scope variables) : names_(std::make_unique<Names>()) {
    names_->variables = std::move(variables);
}

// Defined here because the unique_ptr needs the complete Names to delete it.
Evaluator::~Evaluator() = default;

Scope& Evaluator::variables() {
    return names_->variables;
}

void Evaluator::setRow(const Record& row) {
    names_->row = &row;
}

void Evaluator::relate(const QString& alias, std::function<const Record&()> row) {
    names_->related.insert(alias.toLower(), std::move(row));
}

void Evaluator::supply(const QString& name, std::function<Value()> value) {
    names_->supplied.insert(name.toLower(), std::move(value));
}

Expression Evaluator::compile(const QString& text) {
    if (text.trimmed().isEmpty())
        return [] { return Value(); };

    // Matches `qty` and ` Cust.Name `, but not `a.b.c` or `qty * 2`, which are compiled as
    // JavaScript at once.
    static const QRegularExpression bareName(R"(^\s*(?:([a-z_]\w*)\.)?([a-z_]\w*)\s*$)");
    const auto bare = bareName.match(text.toLower());
    if (!bare.hasMatch())
        return names_->program().compile(text);

    // What only looks like a name of ours (`true`, `rem.length`) is left to JavaScript, as are the errors.
    return [names = names_.get(), alias = bare.captured(1), name = bare.captured(2), text,
            script = Expression()]() mutable {
        // Looked up at each call rather than at compile time, since the row and the variables may
        // have changed in between.
        if (auto value = alias.isEmpty() ? names->find(name) : names->find(alias, name))
            return *std::move(value);
        // Compiled from the text in its own case at the first call that finds no such name, then
        // kept for later ones.
        if (!script)
            script = names->program().compile(text);
        return script();
    };
}

} // namespace pdvex
