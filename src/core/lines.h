#pragma once

#include "platform/store/row_buffer.h"

#include <functional>
#include <map>

namespace pdvex {

using LineTest = std::function<bool(const Record& line)>;

/// The usual test for a line that is not worth saving: this field is empty.
LineTest without(const Field& field);

struct LineRules {
    /// Such lines are dropped at save.
    LineTest isEmpty;
    /// A serial that stays with the line however it is renumbered, and the header's field that holds the
    /// last one given.
    const Integer* serial = nullptr;
    const Integer* lastSerial = nullptr;
    /// What other documents post to. A copied line starts without it.
    Fields posted;
    /// Whether a save writes the header's `datadate` into the lines', when both have one.
    bool dated = true;
    /// Further fields that a save fills from the header's of the same name.
    Fields stamped;
};

/// The lines that a grid edits: those of a document, or a whole small table.
class Lines : public RowBuffer {
public:
    /// `header` is the row on screen, for lines that have one. It is kept by address.
    Lines(RowSource& source, const View& view, LineRules rules, Record* header = nullptr);
    explicit Lines(const RowSet& rows, LineRules rules = {}) : RowBuffer(rows), rules_(std::move(rules)) {}

    bool isEmptyLine(const Record& line) const { return rules_.isEmpty && rules_.isEmpty(line); }
    void dropEmptyLines();
    /// Writes the header's key, date and `stamped` fields into every line, and a serial where there is none.
    void stamp();

    /// Does nothing to a line that has one, or to lines without serials.
    void giveSerial(Record& line);
    /// Numbers the lines 1, 2, 3 in their numeric `line_no`, or else `no`.
    void renumber();
    /// The column that renumber() numbers; -1 when there is none.
    int placeColumn() const;
    /// Puts new lines with these values in place of all. When one does not fit, nothing changes.
    void replaceWith(const RowSet& rows);
    /// Whether there is a first line, and it is not empty.
    bool isFilled() const { return !empty() && !isEmptyLine((*this)[0]); }
    /// Appends a new line with the values of this one, its memos apart.
    void appendCopyOf(int row);

    const LineRules& rules() const { return rules_; }
    /// Takes `now`, the lines as they are stored now, as those that were read, with this user's changes on
    /// top; see Draft::catchUp. `read` is the header as it was read, `merged` the header that will be
    /// written, whose counter of serials this sets. Gives false when a line that this user changed or
    /// deleted has been changed or deleted by someone else.
    [[nodiscard]] bool catchUp(const RowSet& now, const Record& read, Record& merged);
    /// The same for lines without a header, such as a whole small table.
    [[nodiscard]] bool catchUp(const RowSet& now);
    /// How often catchUp() has run, and the serials that it drew anew the last time, from the one that the
    /// line held to the one that it holds now.
    int catchUps() const { return catchUps_; }
    const std::map<int, int>& redrawn() const { return redrawn_; }

private:
    LineRules rules_;
    Record* header_ = nullptr;
    int catchUps_ = 0;
    std::map<int, int> redrawn_;
};

/// Saves the lines of a whole small table in one transaction: the rows as they are stored now, with this
/// user's changes on top (see Lines::catchUp). `checkStored` runs once they are written; a Refusal from it
/// takes them back. Throws WriteConflict when this user's changes meet someone else's; the lines then keep
/// the typing over what is stored now, so that a second save stores it.
void saveTable(RowSource& store, Lines& lines, const std::function<void()>& checkStored = {});

/// For the `checkStored` of saveTable(): refuses a code of these lines, new or changed, that the table holds
/// more than once, as when another workstation has just stored it too. Twins that were stored already stay.
void refuseRepeated(RowSource& store, const Lines& lines, const Field& code, const QString& caption);

} // namespace pdvex
