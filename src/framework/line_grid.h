#pragma once

#include "core/lines.h"
#include "framework/editor.h"
#include "framework/layout.h"
#include "framework/rows_view.h"

namespace pdvex {

struct GridOptions {
    /// For when the form has more than one grid.
    QString name = "xbrowse1";
    int visibleRows = 9;
    /// False for a list whose lines can be changed, but not added or removed.
    bool addsLines = true;
    /// On entering any cell, before the column's own hooks.
    std::function<void(Record& line, int position)> onEnterCell;
    /// After the line buttons have deleted or copied a line.
    std::function<void()> onLinesChanged;
    /// For lines that are fetched or imported: a code that the user leaves as it was need not be on file.
    bool passesUnchangedCodes = false;
    /// For a screen that is a whole table in the grid: F3 to F12 work in every cell, not only in the first
    /// two columns and the code, list, tick and spinner cells.
    bool functionKeysInEveryCell = false;
};

/// A grid over lines, with its insert, delete and copy buttons (`xbrowse`). The lines are kept by address.
Item grid(Lines& lines, Entries columns, GridOptions options = {});

/// While the form takes entry, the grid moves its current cell as the form moves the focus: a cell is
/// left only once it has passed its check.
class LineGrid : public Control {
public:
    LineGrid(Form& form, Lines& lines, Entries columns, GridOptions options);
    ~LineGrid() override;

    RowsView& view() const { return *view_; }
    /// Puts the user into the first cell of a line, as after the lines were filled in by a command.
    void startAt(int row = 0);

    QWidget* widget() const override { return panel_; }
    bool canEnter() const override { return isOffered(); }
    void enter() override;
    void takeFocus() override;
    bool commit() override;
    void exit() override;
    void refresh() override;
    void rewind() override;
    QString labelOf(const Field& field) const override;

private:
    struct Cell {
        int row = 0;
        int column = 0;
    };

    bool isEditable(Cell cell) const;
    bool takesFunctionKeys(int column) const;
    std::optional<Cell> nextEditable(Cell from, int step) const;
    Editor* editor() const { return inCell_ ? editors_[at_.column].get() : nullptr; }
    Value cellValue() const { return lines_[at_.row].value(columns_[at_.column].field); }

    void enterCell(Cell cell);
    void closeEditor();
    void placeEditor();
    bool moveToCell(Cell cell);
    void step(int direction);
    void moveDown();
    void toggle();

    void insertLine();
    void deleteLine();
    void copyLine();
    void changeLines(const std::function<int()>& change);

    bool keyPressed(const QKeyEvent& key) override;
    bool mousePressed(QWidget* part, const QMouseEvent& event) override;
    bool doubleClicked(QWidget* part) override;
    void contextMenu(QWidget* part, QPoint at) override;

    Lines& lines_;
    Entries columns_;
    GridOptions options_;
    QWidget* panel_;
    RowsView* view_;
    /// One for each column; null where nothing is typed.
    std::vector<std::unique_ptr<Editor>> editors_;
    Cell at_;
    /// Whether the user is in that cell, which can be changed, and must pass its check to leave.
    bool inCell_ = false;
    Value valueOnEntering_;
};

} // namespace pdvex
