#pragma once

#include "platform/store/record.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace pdvex {

/// One line of a drop-down list.
struct Option {
    QString label;
    Value value;
};

/// The description of one value on screen: a field of a form, or a column of a grid or list. Its editor
/// follows from the field's type. Make one with field(), key() or shown(), and chain what is particular.
///
/// Hooks get the record that the value is in: the form's, or the grid's current line.
struct Entry {
    using Hook = std::function<void(Record&)>;
    using Test = std::function<bool(const Record&)>;

    enum class Look { ByType, Radio, RadioColumn, DropDown, Spin, Secret, Tick, Button };
    struct LookUp {
        Field key;
        Field code;
    };
    struct Phrases {
        /// Empty for the default.
        QString group;
        /// `psqlquery`: from this table of the server (`pub_phrase` when empty) on `_xconnectionid`.
        bool fromServer = false;
        QString serverTable;
        /// `prefdata`: the server's phrases are only those with this `phrefdata`, unless it is empty.
        std::function<QString(const Record&)> reference;
    };
    /// `psqlview` of a key field: its codes are in a table of the server, on `_xconnectionid`.
    struct ServerCodes {
        QString table;
        QString key;
        /// `psqlwhere`: a condition that the screen fixes, joined to the look-up with "and".
        QString where;
    };

    Entry(Field of, QString label) : field(std::move(of)), caption(std::move(label)), name(field.name()) {}

    // Looks.

    /// The name that site programs and tests find it by, when the field's is not unique on the form.
    Entry& named(const QString& text) { return set(name, text); }
    Entry& tip(const QString& text) { return set(toolTip, text); }
    Entry& mask(Mask form) { return set(numberMask, form); }
    /// In characters of Latin text.
    Entry& width(int characters) { return set(shownWidth, characters); }
    /// The lines that a memo shows.
    Entry& rows(int count) { return set(memoRows, count); }
    /// How many fields' room it takes in a Row.
    Entry& span(int count) { return set(columnSpan, count); }
    Entry& visible(bool shown) { return set(isVisible, shown); }
    Entry& secret() { return set(look, Look::Secret); }
    /// A check box for a number that is 1 or 0.
    Entry& tick() { return set(look, Look::Tick); }
    /// In a grid: a button with the column's caption in every line. It works in every state.
    Entry& button(Hook action) { return set(look, Look::Button).set(doubleClick, action).readOnly(); }
    Entry& spin(int lowest, int highest) {
        return set(look, Look::Spin).set(spinRange, std::pair(lowest, highest));
    }
    /// Radio buttons for the values 1, 2, 3... A blank label hides its button and keeps its number.
    Entry& options(const QStringList& labels, Look style = Look::Radio);
    /// A list that is read whenever the field is entered.
    Entry& dropDown(std::function<std::vector<Option>()> read) {
        return set(look, Look::DropDown).set(listed, read);
    }
    /// The same in a text box, which takes any other text as well.
    Entry& combo(std::function<std::vector<Option>()> read) { return dropDown(read).acceptsAnyCode(); }

    // Where the value comes from.

    /// This field of the first row whose `key` equals the record's `code`.
    Entry& lookUp(const Field& key, const Field& code) { return set(lookedUp, LookUp{key, code}).readOnly(); }
    Entry& computed(std::function<Value(const Record&)> from) { return set(compute, from).readOnly(); }
    /// For a value that the form itself holds, as in a dialog.
    Entry& initially(const Value& value) { return set(initial, value); }

    // Entry.

    Entry& readOnly() { return set(isReadOnly, true); }
    Entry& enabledWhen(Test test) { return add(conditions, test); }
    Entry& upperCase() { return set(isUpperCase, true); }
    /// A key field that is not turned into capitals, whatever the settings say.
    Entry& asTyped() { return set(keepsCase, true); }
    /// A double-click offers the phrases of this group; by default of the one named like the caption, or in a
    /// memo box the remark phrases.
    Entry& phrases(const QString& group = {});
    /// The same phrases from a table of the server.
    Entry& serverPhrases(const QString& table = {}, std::function<QString(const Record&)> reference = {});
    /// A code that is typed is looked up in a table of the server, not of the store.
    Entry& codesOnServer(const QString& table, const QString& key, const QString& where = {}) {
        return set(serverCodes, ServerCodes{table, key, where});
    }
    /// An empty date becomes the working date when it is entered.
    Entry& todayIfEmpty() { return set(fillsToday, true); }
    /// In a grid: a 0 becomes the line's position when the cell is entered.
    Entry& numbersLine() { return set(fillsPosition, true); }
    /// In a grid: an empty cell takes the value above it when it is entered.
    Entry& carriesDown() { return set(fillsFromAbove, true); }

    // Key fields.

    /// The screen's own key: typed only while adding, and refused when it is on file.
    Entry& main() { return set(isMainKey, true).in(field); }
    /// Where the code must be on file, if not in the picker's own table.
    Entry& in(const Field& key) { return set(codes, key); }
    /// A code that is not on file passes without a word.
    Entry& acceptsAnyCode() { return set(unknownCode, Unknown::Passes); }
    /// A code that is not on file gets the message, but passes.
    Entry& onlyWarns() { return set(unknownCode, Unknown::Warns); }

    // Hooks. Each kind can be added more than once.

    Entry& onEnter(Hook hook) { return add(enterHooks, hook); }
    /// After the user changed the value: in a form's text at every key, else when the value is taken.
    Entry& onChange(Hook hook) { return add(changeHooks, hook); }
    /// After onChange, when it was the user's typing (or pasting) that changed it, not a picker or a phrase.
    Entry& onTyped(Hook hook) { return add(typingHooks, hook); }
    /// On leaving, once the value is in the record. False keeps the user in the field.
    Entry& check(std::function<bool(Record&)> test) { return add(checks, test); }
    /// On leaving, once all checks have passed.
    Entry& onLeave(Hook hook) { return add(leaveHooks, hook); }
    /// In place of the picker or the phrases; F2 does the same in a key field.
    Entry& onDoubleClick(Hook hook) { return set(doubleClick, hook); }
    /// In place of the edit menu.
    Entry& onRightClick(Hook hook) { return set(rightClick, hook); }
    Entry& onLabelRightClick(Hook hook) { return set(labelRightClick, hook); }

    /// False for a value that is looked up or computed.
    bool isBound() const { return !lookedUp && !compute; }
    bool isKey() const { return !picker.isEmpty() || codes || serverCodes; }
    bool isCombo() const { return listed && unknownCode == Unknown::Passes; }
    bool isTick() const { return look == Look::Tick || field.type() == Field::Type::Logical; }
    /// What a tick stores.
    Value tickValue(bool ticked) const { return look == Look::Tick ? Value(int(ticked)) : Value(ticked); }
    bool isEnabledFor(const Record& record) const;
    bool alignsRight() const { return field.kind() == Value::Kind::Number && !listed; }
    Mask effectiveMask() const { return numberMask.value_or(field.mask()); }
    /// The value as it is shown.
    QString format(const Value& value) const;
    /// The caption as a message names the value: without the blanks that space it out, nor a colon.
    QString label() const;

    enum class Unknown { Refused, Warns, Passes };

    Field field;
    QString caption;
    QString name;
    QString toolTip;
    std::optional<Mask> numberMask;
    int shownWidth = 0;
    int memoRows = 3;
    int columnSpan = 1;
    bool isVisible = true;
    Look look = Look::ByType;
    std::pair<int, int> spinRange;
    std::function<std::vector<Option>()> listed;
    std::optional<LookUp> lookedUp;
    std::function<Value(const Record&)> compute;
    std::optional<Value> initial;
    bool isReadOnly = false;
    bool isUpperCase = false;
    bool keepsCase = false;
    bool fillsToday = false;
    bool fillsPosition = false;
    bool fillsFromAbove = false;
    std::optional<Phrases> phraseBook;
    QString picker;
    std::optional<Field> codes;
    std::optional<ServerCodes> serverCodes;
    bool isMainKey = false;
    Unknown unknownCode = Unknown::Refused;
    std::vector<Test> conditions;
    std::vector<Hook> enterHooks;
    std::vector<Hook> changeHooks;
    std::vector<Hook> typingHooks;
    std::vector<std::function<bool(Record&)>> checks;
    std::vector<Hook> leaveHooks;
    Hook doubleClick;
    Hook rightClick;
    Hook labelRightClick;

private:
    Entry& set(auto& member, const auto& value) {
        member = value;
        return *this;
    }
    Entry& add(auto& list, const auto& item) {
        list.push_back(item);
        return *this;
    }
};

using Entries = std::vector<Entry>;

/// A value that is typed.
Entry field(const Field& of, const QString& caption = {});
/// A code that must be on file. A double-click or F2 opens the picker of that name.
Entry key(const Field& of, const QString& caption, const QString& picker);
/// A value that is only shown.
Entry shown(const Field& of, const QString& caption = {});

} // namespace pdvex
