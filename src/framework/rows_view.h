#pragma once

#include "framework/entry.h"

#include <QAbstractTableModel>
#include <QTableView>

namespace pdvex {

class Form;

/// Records shown in described columns: the table of every grid and list.
class RowsView : public QTableView {
public:
    struct Source {
        std::function<int()> size;
        std::function<const Record&(int row)> at;
        /// For rows that are read a window at a time: whether there are more, and reading the next.
        std::function<bool()> hasMore;
        std::function<void()> readMore;
    };

    /// The columns are kept by address.
    RowsView(Form& form, Entries& columns, Source source, int visibleRows);

    /// Shows the source's rows as they are now.
    void sync();
    /// -1 when there is none.
    int currentRow() const { return currentIndex().row(); }
    int currentColumn() const { return std::max(0, currentIndex().column()); }
    void setCurrent(int row, int column);
    void setRowColour(QColor colour);
    /// Tints one column; -1 for none.
    void markColumn(int column);
    /// The column of that name, in any case, or -1.
    int columnNamed(const QString& name) const;
    Entries& columns() const { return columns_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    /// Called when cells may have moved.
    std::function<void()> onRearranged;

private:
    class Model;

    int heightFor(int rows) const;
    void updateGeometries() override;
    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

    Entries& columns_;
    Model* model_;
    int visibleRows_;
    int naturalWidth_ = 0;
    /// The column that takes the width left over, and its width without that.
    int stretched_ = -1;
    int stretchedWidth_ = 0;
};

} // namespace pdvex
