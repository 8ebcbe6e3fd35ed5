/*
 * Shows a list of records as a grid and lets the user edit it cell by cell. The view paints the
 * rows, and a single editor, taken from a set with one slot per column, is laid over the current
 * cell. at_ and inCell_ hold where the user is and whether that cell is open; editor() and
 * cellValue() depend on both, so they change together in enterCell and closeEditor. Moves go
 * through moveToCell, which settles the form before enterCell opens the next cell. The line
 * commands settle too, then restart the grid at the line they return.
 */
#include "framework/line_grid.h"

#include "core/language.h"
#include "framework/entry_rules.h"
#include "framework/form.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>

namespace pdvex {

Item grid(Lines& lines, Entries columns, GridOptions options) {
    // The lambda owns the columns and options and hands each grid it builds a copy, while the
    // lines are only referred to and must outlive the form.
    return Item([&lines, columns = std::move(columns), options = std::move(options)](Form& form) {
        return Item::Built{nullptr, form.add<LineGrid>(lines, columns, options).widget(), true, true};
    });
}

// The view is built from columns_ and options_, so both members have to stay declared before
// view_.
LineGrid::LineGrid(Form& form, Lines& lines, Entries columns, GridOptions options)
    : Control(form, options.name),
      lines_(lines),
      columns_(std::move(columns)),
      options_(std::move(options)),
      panel_(new QWidget(&form)),
      view_(new RowsView(form, columns_,
                         {.size = [&lines] { return lines.size(); },
                          .at = [&lines](int row) -> const Record& { return lines[row]; }},
                         options_.visibleRows)) {
    panel_->setObjectName(options_.name);
    auto* layout = new QHBoxLayout(panel_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(view_, 1);
    watch(view_);
    watch(view_->viewport());
    view_->onRearranged = [this] { placeEditor(); };

    // Columns without an editor still get an empty slot, which keeps editors_ and columns_ on the
    // same index. A LineEditor refers to its Entry, so columns_ must not be resized after this
    // loop.
    for (Entry& column : columns_) {
        std::unique_ptr<Editor>& editor = editors_.emplace_back();
        if (column.isReadOnly || column.isTick())
            continue;
        editor = editorFor(form, column, Editor::Place::Cell);
        editor->widget()->setParent(view_->viewport());
        // Set before setEnterable, since a line editor then puts its own base colour into this
        // palette.
        editor->widget()->setPalette(QApplication::palette());
        editor->widget()->hide();
        editor->setEnterable(true);
        for (QWidget* part : editor->parts())
            watch(part);
    }

    if (!options_.addsLines)
        return;
    auto* buttons = new QVBoxLayout;
    layout->addLayout(buttons);
    const auto addButton = [&](const char* name, const char* icon, const QString& tip,
                               void (LineGrid::*action)()) {
        // No check is asked for beforehand because changeLines settles the form itself, and
        // deleteLine must first be able to close a cell that would be refused.
        const Command command{.name = name,
                              .icon = icon,
                              .tip = tip,
                              .action = [this, action] { (this->*action)(); },
                              .enabled = [this] { return form_.isEntering(); },
                              .checksEntry = false};
        buttons->addWidget(form.add<Button>(command, Button::Look::Compact).widget());
    };
    addButton("Scmdbtn1", "playlist_add", bilingual("插入一行", "Insert a row"), &LineGrid::insertLine);
    addButton("Scmdbtn2", "playlist_remove", bilingual("刪除一行", "Delete a row"), &LineGrid::deleteLine);
    addButton("Scmdbtn3", "content_copy", bilingual("覆製一行", "Copy a row"), &LineGrid::copyLine);
    buttons->addStretch();
}

LineGrid::~LineGrid() {
    // Unhooked first, so that a view being torn down cannot call placeEditor on a grid that is
    // going away.
    view_->onRearranged = {};
    delete panel_; // the view reads our columns
}

// The row is tested before lines_ is indexed, so callers may pass a row past either end; the
// column must be a real one.
bool LineGrid::isEditable(Cell cell) const {
    return cell.row >= 0 && cell.row < lines_.size() && !view_->isColumnHidden(cell.column) &&
           acceptsEntry(form_, columns_[cell.column], lines_[cell.row]);
}

bool LineGrid::takesFunctionKeys(int column) const {
    const Entry& entry = columns_[column];
    return options_.functionKeysInEveryCell || column < 2 || entry.isKey() || entry.isTick() ||
           entry.listed || entry.look == Entry::Look::Spin;
}

/// In reading order, or against it.
std::optional<LineGrid::Cell> LineGrid::nextEditable(Cell from, int step) const {
    // Cells are numbered through the rows: with 4 columns, a step forward from row 1, column 3
    // gives 1 * 4 + 3 + 1 = 8, which is row 2, column 0. A column of -1 with step 1 therefore
    // starts at the first cell of its row.
    const int width = int(columns_.size());
    for (int i = from.row * width + from.column + step; i >= 0 && i < lines_.size() * width; i += step) {
        if (const Cell cell{i / width, i % width}; isEditable(cell))
            return cell;
    }
    return std::nullopt;
}

void LineGrid::enter() {
    if (form_.isEntering() && options_.addsLines && lines_.empty())
        lines_.append();
    // Lines may have gone since the last visit: with 3 left, row 5 becomes 2. The inner max keeps
    // the upper bound from being -1 on an empty list, which std::clamp does not allow.
    Cell cell{std::clamp(at_.row, 0, std::max(0, lines_.size() - 1)), at_.column};
    // Only a start in the first column looks ahead for a cell that takes entry; another column is
    // one the user came from or chose, and is kept.
    if (form_.isEntering() && cell.column == 0 && !isEditable(cell))
        cell = nextEditable(cell, 1).value_or(cell);
    enterCell(cell);
}

// Does not check the cell being left, and what is still typed there is dropped, so callers settle
// first where it matters.
void LineGrid::enterCell(Cell cell) {
    closeEditor();
    at_ = cell;
    form_.unsettle();
    if (form_.isEntering() && cell.row < lines_.size()) {
        Record& line = lines_[cell.row];
        const Entry& column = columns_[cell.column];
        lines_.giveSerial(line);
        if (options_.onEnterCell)
            options_.onEnterCell(line, cell.row + 1);
        // Asked after the hook, so that the decision rests on the line as the hook left it.
        inCell_ = isEditable(cell);
        // Positions count from 1, so an empty cell in row 2 gets 3. The fill from above tests the
        // cell again and leaves such a value alone.
        if (inCell_ && cellValue().isEmpty() && column.fillsPosition)
            line.set(column.field, cell.row + 1);
        if (inCell_ && cellValue().isEmpty() && column.fillsFromAbove && cell.row > 0)
            line.set(column.field, lines_[cell.row - 1].value(column.field));
        if (inCell_)
            enterEntry(form_, column, line);
        // Taken after the fills and enterEntry, so a value they put in counts as unchanged when
        // commit() compares.
        valueOnEntering_ = inCell_ ? cellValue() : Value();
    }
    // The view catches up first, as step and moveDown may just have appended the row that is to
    // become current.
    view_->sync();
    view_->setCurrent(at_.row, at_.column);
    if (editor()) {
        editor()->reset(cellValue());
        placeEditor();
        editor()->widget()->show();
    }
    takeFocus();
}

void LineGrid::takeFocus() {
    if (editor())
        editor()->takeFocus();
    else
        view_->setFocus();
}

// Runs on entering a cell and again whenever the view reports a rearrangement, since the editor
// lies over the cell and does not follow it.
void LineGrid::placeEditor() {
    if (editor())
        editor()->widget()->setGeometry(view_->visualRect(view_->model()->index(at_.row, at_.column)));
}

void LineGrid::closeEditor() {
    if (editor() && editor()->widget()->hasFocus())
        view_->setFocus(); // or Qt would choose where the focus goes
    if (editor())
        editor()->widget()->hide();
    // Cleared last, because editor() gives null from here on and the steps above still need it.
    inCell_ = false;
}

bool LineGrid::commit() {
    if (!inCell_)
        return true;
    const Entry& column = columns_[at_.column];
    // The typed value goes into the line first, as both checks below read the line and not the
    // editor. A tick cell has no editor and is already up to date.
    if (editor())
        takeTyped(*editor(), column, lines_[at_.row]);
    // The looser rule is put on a copy of the entry, so the column itself goes on checking codes
    // that are changed.
    if (options_.passesUnchangedCodes && cellValue() == valueOnEntering_)
        return leaveEntry(form_, Entry(column).acceptsAnyCode(), lines_[at_.row]);
    return leaveEntry(form_, column, lines_[at_.row]);
}

void LineGrid::exit() {
    closeEditor();
    at_ = {std::max(0, view_->currentRow()), form_.isEntering() ? at_.column : 0};
}

void LineGrid::refresh() {
    // Has to come before the editor is shown its value, because cellValue() would index a line
    // that no longer exists.
    if (inCell_ && at_.row >= lines_.size()) // a command has taken the line away
        closeEditor();
    view_->sync();
    if (view_->currentRow() < 0 && !lines_.empty())
        view_->setCurrent(0, 0);
    if (editor())
        editor()->show(cellValue());
}

void LineGrid::rewind() {
    at_ = {};
    view_->sync();
    view_->setCurrent(0, 0);
}

QString LineGrid::labelOf(const Field& field) const {
    const auto shows =
        std::ranges::find_if(columns_, [&](const Entry& column) { return column.field.is(field); });
    return shows == columns_.end() ? QString() : shows->label();
}

void LineGrid::startAt(int row) {
    const bool isActive = form_.activeControl() == this;
    // With the cell closed, commit() has nothing to check, so a refused value cannot hold the user
    // back here.
    closeEditor();
    at_ = {row, 0};
    // at_ is already set, so enter() opens the wanted line; moving to a control that is already
    // active is avoided by calling it directly.
    if (isActive)
        enter();
    else
        form_.moveTo(*this);
}

bool LineGrid::moveToCell(Cell cell) {
    if (!form_.settle() || form_.activeControl() != this)
        return false;
    enterCell(cell);
    form_.refresh();
    return true;
}

/// Enter and Tab. Past the last line they start another, and leave the grid once that stays empty.
void LineGrid::step(int direction) {
    // Settled before looking for the next cell, so that the search and the empty-line test see
    // what was just typed.
    if (!form_.settle() || form_.activeControl() != this)
        return;
    std::optional<Cell> next = nextEditable(at_, direction);
    if (!next && direction > 0 && options_.addsLines && !lines_.empty() &&
        !lines_.isEmptyLine(lines_[at_.row])) {
        lines_.append();
        next = nextEditable(at_, direction);
    }
    if (next) {
        moveToCell(*next);
        return;
    }
    // No cell is left in this direction. The column goes back to 0 only if the focus really left,
    // so the next visit starts at the front of the line.
    form_.moveOn(direction > 0);
    if (form_.activeControl() != this)
        at_.column = 0;
}

void LineGrid::moveDown() {
    const bool atEnd = at_.row + 1 >= lines_.size();
    if ((atEnd && !options_.addsLines) || !form_.settle())
        return;
    if (atEnd)
        lines_.append();
    const Cell below{std::min(at_.row + 1, lines_.size() - 1), at_.column};
    // A new line is entered at its first cell that takes entry, hence the start at column -1; an
    // existing line keeps the column.
    moveToCell(atEnd ? nextEditable({below.row, -1}, 1).value_or(below) : below);
}

/// Works the tick or the button of the current cell.
void LineGrid::toggle() {
    const Entry& column = columns_[at_.column];
    // A button works without an open cell, so the row is checked here; a tick is changed only in
    // an open cell, and an empty one becomes ticked.
    if (column.look == Entry::Look::Button && at_.row < lines_.size())
        column.doubleClick(lines_[at_.row]);
    else if (inCell_ && column.isTick())
        changeEntry(column, lines_[at_.row], column.tickValue(cellValue().isEmpty()));
    form_.refresh();
}

/// `change` gives the line that becomes the current one.
void LineGrid::changeLines(const std::function<int()>& change) {
    if (!form_.settle())
        return;
    // Reached only once the form is settled, so a refused entry leaves the lines as they were.
    const int current = change();
    if (!lines_.empty())
        startAt(current);
    form_.refresh();
}

void LineGrid::insertLine() {
    // The new line goes below the current one: from row 2 it becomes row 3. Without a current row
    // nothing happens.
    if (const int row = view_->currentRow(); row >= 0) {
        changeLines([&] {
            lines_.insert(row + 1);
            lines_.renumber();
            return row + 1;
        });
    }
}

void LineGrid::deleteLine() {
    const int row = view_->currentRow();
    closeEditor(); // a line can be deleted to be rid of a refused cell
    changeLines([&] {
        if (row >= 0)
            lines_.remove(row);
        if (form_.settings().linesRenumberedOnDelete())
            lines_.renumber();
        // The line above becomes current: deleting row 4 leads to row 3, and deleting row 0 stays
        // at 0.
        return std::max(0, row - 1);
    });
    if (options_.onLinesChanged)
        options_.onLinesChanged();
}

void LineGrid::copyLine() {
    // The copy goes to the end of the list, not below its source; without a current row an empty
    // line is added instead.
    changeLines([&, row = view_->currentRow()] {
        if (row >= 0)
            lines_.appendCopyOf(row);
        else
            lines_.append();
        lines_.renumber();
        return lines_.size() - 1;
    });
    if (options_.onLinesChanged)
        options_.onLinesChanged();
}

bool LineGrid::keyPressed(const QKeyEvent& key) {
    const int code = key.key();
    const bool advances = code == Qt::Key_Return || code == Qt::Key_Enter || code == Qt::Key_Tab;
    // In a plain text cell past the first two columns F3 does not save, nor F5 to F12 move the focus.
    if (const int column = form_.isEntering() ? at_.column : view_->currentColumn();
        code >= Qt::Key_F3 && code <= Qt::Key_F12 && column >= 0 && !takesFunctionKeys(column))
        return true;
    // While browsing no cell is opened, so this only brings at_ to the view's row and lets toggle
    // work a button; a tick stays as it is.
    if (!form_.isEntering() && code == Qt::Key_Space && view_->currentRow() >= 0) {
        enterCell({view_->currentRow(), view_->currentColumn()});
        toggle();
        return true;
    }
    if (!form_.isEntering()) // the view moves by itself
        return (advances || code == Qt::Key_Backtab) && form_.movesOn(key);

    if (key.modifiers() == Qt::ControlModifier) {
        if (code == Qt::Key_Down)
            return doubleClicked(nullptr);
        const QHash<int, void (LineGrid::*)()> actions{{Qt::Key_I, &LineGrid::insertLine},
                                                       {Qt::Key_Y, &LineGrid::deleteLine},
                                                       {Qt::Key_D, &LineGrid::copyLine}};
        if (!options_.addsLines || !actions.contains(code))
            return false;
        (this->*actions[code])();
        return true;
    }
    // Shift with a key is left to the editor, for capitals and selecting. Backtab is excepted
    // because it arrives with Shift held and has to step back.
    if (editor() &&
        (editor()->wantsKey(code) || (key.modifiers() & Qt::ShiftModifier && code != Qt::Key_Backtab)))
        return false;

    const int last = std::max(0, lines_.size() - 1);
    if (advances || code == Qt::Key_Backtab) {
        step(advances ? 1 : -1);
    } else if (code == Qt::Key_Down) {
        moveDown();
    } else if (code == Qt::Key_Up || code == Qt::Key_PageUp || code == Qt::Key_PageDown) {
        // With 9 visible rows, Page Up from row 4 gives -5, which the clamp below turns into row
        // 0.
        const int rows = code == Qt::Key_Up ? -1 : options_.visibleRows * (code == Qt::Key_PageUp ? -1 : 1);
        moveToCell({std::clamp(at_.row + rows, 0, last), at_.column});
    } else if (code == Qt::Key_Left || code == Qt::Key_Right) {
        // Moves at least one column and on over hidden ones: with column 2 hidden, Right from 1
        // lands on 3. Past either edge the cell stays.
        int column = at_.column;
        do
            column += code == Qt::Key_Left ? -1 : 1;
        while (column >= 0 && column < int(columns_.size()) && view_->isColumnHidden(column));
        if (column >= 0 && column < int(columns_.size()))
            moveToCell({at_.row, column});
    } else if (code == Qt::Key_F2 && columns_[at_.column].isKey()) {
        doubleClicked(nullptr);
    } else if (editor()) {
        return false;
    } else if (code == Qt::Key_Space) {
        toggle();
    } else { // the view must not move on its own
        form_.keyPressed(key);
    }
    return true;
}

bool LineGrid::mousePressed(QWidget* part, const QMouseEvent& event) {
    if (part != view_->viewport())
        return false;
    const QModelIndex hit = view_->indexAt(event.position().toPoint());
    const bool isActive = form_.activeControl() == this;
    // While browsing, a successful move returns false so the view handles the click itself; a
    // refused one swallows it.
    if (!form_.isEntering() && !(hit.isValid() && columns_[hit.column()].look == Entry::Look::Button))
        return !form_.moveTo(*this);

    const Cell cell = hit.isValid() ? Cell{hit.row(), hit.column()} : at_;
    // An inactive grid is entered at at_, so the clicked cell is set beforehand. An active one
    // must keep at_ until moveToCell has settled the old cell.
    if (!isActive)
        at_ = cell;
    if (!(isActive ? moveToCell(cell) : form_.moveTo(*this)))
        return true;
    // Entering may have moved on from a first column that takes no entry, and then the click must
    // not work the cell it ended in.
    if (hit.isValid() && event.button() == Qt::LeftButton && hit.column() == at_.column)
        toggle();
    else if (lines_.empty())
        enter();
    return true;
}

bool LineGrid::doubleClicked(QWidget*) {
    if (!editor())
        return form_.isEntering();
    const Entry& column = columns_[at_.column];
    // Only a live editor hands over unfinished text, so the choices can go by it; a half-typed
    // date would be refused on reading.
    if (editor()->isLive())
        takeTyped(*editor(), column, lines_[at_.row]);
    if (!offerChoices(form_, column, column.caption, lines_[at_.row]))
        return false;
    form_.refresh();
    takeFocus();
    return true;
}

/// A column's own hook also runs while browsing, and on a cell that takes no entry.
void LineGrid::contextMenu(QWidget* part, QPoint at) {
    const QModelIndex hit = view_->indexAt(view_->viewport()->mapFromGlobal(at));
    if (!hit.isValid() || !columns_[hit.column()].rightClick) {
        Control::contextMenu(part, at);
    } else if (hit == view_->currentIndex()) { // else the click was refused
        if (editor() && editor()->isLive())
            takeTyped(*editor(), columns_[hit.column()], lines_[hit.row()]);
        columns_[hit.column()].rightClick(lines_[hit.row()]);
        form_.refresh();
        // The hook may have opened a window, after which the cell would get the keys back with its caret
        // at the start. What it put there is added to by typing.
        if (editor())
            editor()->takeFocusAtEnd();
    }
}

} // namespace pdvex
