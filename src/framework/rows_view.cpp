/*
 * Shows the records of a source as a table and paints its cells from cached text. The model keeps
 * its own row count, so rows that the source gains or loses reach the view only through sync().
 * Each paint first lets the form look up what the rows in view need, then the cells ask the form
 * for their values one by one. The column that was chosen to stretch is fitted again whenever the
 * view works out its geometry.
 */
#include "framework/rows_view.h"

#include "framework/editor.h"
#include "framework/form.h"
#include "framework/messages.h"
#include "framework/theme.h"

#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStaticText>
#include <QStyleOption>
#include <QStyledItemDelegate>

namespace pdvex {
namespace {

// Used for the default row height and by heightFor(), which must agree for a size hint to show
// whole rows.
constexpr int kRowHeight = 25;
constexpr int kMarkWidth = 20;
constexpr QColor kMarkedColumn{0xff, 0xf6, 0xd0};

/// An item view repaints all its cells when its window is activated or deactivated, as when a message box
/// comes up, for selected rows can look different then. Ours look the same either way.
bool repaintsForNothing(const QEvent* event, const QWidget& view) {
    // The palette test matters: where the active and inactive colours differ, a skipped repaint
    // would leave selected rows in the colours of the other state.
    return (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) &&
           view.palette().isEqual(QPalette::Active, QPalette::Inactive);
}

class Header : public QHeaderView {
public:
    using QHeaderView::QHeaderView;

private:
    // Going straight to QAbstractScrollArea passes over the item view's own handler, which is the
    // one that repaints.
    bool viewportEvent(QEvent* event) override {
        return repaintsForNothing(event, *this) ? QAbstractScrollArea::viewportEvent(event)
                                                : QHeaderView::viewportEvent(event);
    }
};

/// Draws a column's caption as a button in each of its cells. The focus is marked around the cell, as on
/// every other cell: the button would take it in the grid's pale highlight.
class ButtonCells : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& cell, const QModelIndex& index) const override {
        QStyle* style = cell.widget->style();
        QStyleOptionButton button;
        button.palette = cell.palette;
        button.rect = cell.rect.adjusted(2, 1, -2, -1);
        // Only the enabled state is set, so the style draws neither focus nor selection on the
        // button itself.
        button.state = QStyle::State_Enabled;
        button.text = index.model()->headerData(index.column(), Qt::Horizontal).toString();
        style->drawControl(QStyle::CE_PushButton, &button, painter);
        if (cell.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect ring;
            // Copies only the common part of the option, such as rectangle, state and palette; the
            // ring stays a focus option.
            ring.QStyleOption::operator=(cell);
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &ring, painter, cell.widget);
        }
    }
};

/// Draws a cell as the style does, but keeps the shaped text of each value, so that a repaint does not lay
/// out every cell's text again: that made the grids the slowest part of repainting a screen.
class TextCells : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        const QWidget* view = cell.widget;
        QStyle* style = view->style();
        const QString text = cell.text;
        // The text is taken out of the option so that the style draws only what lies behind it.
        // Left in, it would be laid out and drawn a second time.
        cell.text.clear();
        cell.features &= ~QStyleOptionViewItem::HasDisplay;
        // A plain cell has nothing else to draw, and most cells are plain.
        const bool plain =
            !(cell.state & (QStyle::State_Selected | QStyle::State_HasFocus)) &&
            cell.backgroundBrush.style() == Qt::NoBrush &&
            !(cell.features & (QStyleOptionViewItem::Alternate | QStyleOptionViewItem::HasCheckIndicator |
                               QStyleOptionViewItem::HasDecoration));
        if (!plain)
            style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, view);
        if (text.isEmpty())
            return;

        // The same margin as Qt's common style gives item text. With a metric of 2 it is 3, so a
        // cell 100 wide leaves 94 for the text.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        const QRect area = cell.rect.adjusted(margin, 0, -margin, 0);
        // A pointer into the cache holds only until the next call of shapedText(), which may empty
        // or rehash it. Below, the second result replaces the first, so the old one is not used
        // again.
        const QStaticText* shaped = &shapedText(text, cell.font);
        if (shaped->size().width() > area.width())
            shaped = &shapedText(QFontMetrics(cell.font).elidedText(text, cell.textElideMode, area.width()),
                                 cell.font);
        const bool enabled = cell.state & QStyle::State_Enabled;
        const QPalette::ColorGroup group = !enabled                            ? QPalette::Disabled
                                           : cell.state & QStyle::State_Active ? QPalette::Normal
                                                                               : QPalette::Inactive;
        const bool selected = cell.state & QStyle::State_Selected;
        painter->save();
        painter->setPen(cell.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        // Must be the font the text was shaped in, for drawStaticText() lays a text out again when
        // the painter's font differs.
        painter->setFont(cell.font);
        painter->setClipRect(area, Qt::IntersectClip);
        // Placed as the style places a line: its height rounded, its width exact.
        const QSizeF size = shaped->size();
        const Qt::Alignment across = QStyle::visualAlignment(cell.direction, cell.displayAlignment);
        // With 94 pixels of room and a text 40 wide, 54 are spare: right-aligned text starts 54
        // in, centred text 27 in, other text at the edge.
        const qreal spare = area.width() - size.width();
        const qreal x = area.x() + (across & Qt::AlignRight     ? spare
                                    : across & Qt::AlignHCenter ? spare / 2
                                                                : 0);
        const int height = qRound(size.height());
        // QRect::bottom() is the last row of pixels inside, hence the 1 added. Centred, a text 17
        // high in an area of 25 starts at 12 - 8 = 4.
        const int y = cell.displayAlignment & Qt::AlignBottom ? area.bottom() + 1 - height
                      : cell.displayAlignment & Qt::AlignTop  ? area.y()
                                                              : area.y() + area.height() / 2 - height / 2;
        painter->drawStaticText(QPointF(x, y), *shaped);
        painter->restore();
    }

private:
    // The cache serves one font at a time: another font empties it, and so does a call that finds
    // more than 4000 texts. Shortened texts are kept under their shortened form.
    const QStaticText& shapedText(const QString& text, const QFont& font) const {
        if (font != font_ || shaped_.size() > 4000) {
            shaped_.clear();
            font_ = font;
        }
        auto found = shaped_.find(text);
        if (found == shaped_.end()) {
            found = shaped_.insert(text, QStaticText(text));
            // Without this, a value that looks like markup would be drawn as rich text.
            found->setTextFormat(Qt::PlainText);
            found->setPerformanceHint(QStaticText::AggressiveCaching);
            // paint() asks for the size before it draws, so the layout has to be made here, in the
            // right font.
            found->prepare(QTransform(), font);
        }
        return *found;
    }

    // Mutable because paint() is const and yet fills the cache.
    mutable QFont font_;
    mutable QHash<QString, QStaticText> shaped_;
};

} // namespace

// The table model over the source. It reads records in place and copies none; the view is its
// parent and so deletes it.
class RowsView::Model : public QAbstractTableModel {
public:
    Model(RowsView& view, Form& form, Source source)
        : QAbstractTableModel(&view), view_(view), form_(form), source_(std::move(source)) {}

    // The column to highlight, or -1 for none. Whoever changes it must have the view repainted, as
    // markColumn() does.
    int marked = -1;

    // Compares sizes only, and treats every difference as a change at the end. From 10 rows to 13
    // it announces 10 to 12 as new; from 10 to 8 it announces 8 and 9 as gone. The count has to
    // change between the begin and end calls, as Qt requires.
    void sync() {
        if (const int size = source_.size(); size > rows_) {
            beginInsertRows({}, rows_, size - 1);
            rows_ = size;
            endInsertRows();
        } else if (size < rows_) {
            beginRemoveRows({}, size, rows_ - 1);
            rows_ = size;
            endRemoveRows();
        }
    }

    int rowCount(const QModelIndex& = {}) const override { return rows_; }
    int columnCount(const QModelIndex& = {}) const override { return int(view_.columns_.size()); }
    // Once a read has failed this stays false, so scrolling does not bring the same error up again
    // and again.
    bool canFetchMore(const QModelIndex&) const override {
        return !failed_ && source_.hasMore && source_.hasMore();
    }
    void fetchMore(const QModelIndex& parent) override {
        if (canFetchMore(parent)) {
            failed_ = true; // no second read while the box of a failure is up
            failed_ = !reportingErrors(source_.readMore);
            // Runs after a failed read too, so the row count matches whatever the source holds by
            // then.
            sync();
        }
    }

    /// What the rows in view look up, read a column at a time rather than a cell at a time.
    void lookUpAhead(int first, int last) {
        // Cut to the source's size rather than to rows_, for the source may have shrunk since the
        // last sync().
        last = std::min(last, source_.size() - 1);
        // The first row is -1 when the view shows none.
        if (first < 0 || last < first)
            return;
        std::vector<const Record*> rows;
        // These pointers lead into the source itself, so they are good only as long as it does not
        // change.
        for (int row = first; row <= last; ++row)
            rows.push_back(&source_.at(row));
        for (int column = 0; column < int(view_.columns_.size()); ++column) {
            if (!view_.isColumnHidden(column))
                form_.lookUpAhead(view_.columns_[column], rows);
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        // The vertical header holds nothing but the mark of the current row; currentChanged()
        // repaints it when that row changes.
        if (orientation == Qt::Vertical)
            return role == Qt::DisplayRole && section == view_.currentRow() ? QVariant("▸") : QVariant();
        if (role == Qt::DisplayRole)
            return view_.columns_[section].caption;
        if (role == Qt::BackgroundRole && section == marked)
            return kMarkedColumn;
        return {};
    }

    QVariant data(const QModelIndex& index, int role) const override {
        const Entry& column = view_.columns_[index.column()];
        const bool isTick = column.isTick();
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignVCenter | (isTick                 ? Qt::AlignHCenter
                                           : column.alignsRight() ? Qt::AlignRight
                                                                  : Qt::AlignLeft));
        // Until the next sync() the view may still ask for rows that the source has dropped.
        if (index.row() >= source_.size())
            return {};
        if (role == Qt::BackgroundRole && index.column() == marked)
            return kMarkedColumn;
        // Read-only columns are shaded only during entry, and only in a grid that has some column
        // to type in. The marked column is tested first, so its colour wins.
        if (role == Qt::BackgroundRole && column.isReadOnly && form_.isEntering() && editable())
            return kShownBase;
        if (role != Qt::DisplayRole)
            return {};
        try {
            const Value value = form_.valueOf(column, source_.at(index.row()));
            // Only the first line of a value with several lines is shown: "A\nB" appears as "A".
            return isTick ? QString(value.isEmpty() ? "☐" : "☑") : column.format(value).section('\n', 0, 0);
        } catch (const Error&) {
            return "?"; // no box can be shown while painting; the user's next command will tell
        }
    }

private:
    bool editable() const { return !std::ranges::all_of(view_.columns_, &Entry::isReadOnly); }

    RowsView& view_;
    Form& form_;
    Source source_;
    // The rows the view has been told of, which can differ from the source's size between two
    // calls of sync().
    int rows_ = 0;
    bool failed_ = false;
};

RowsView::RowsView(Form& form, Entries& columns, Source source, int visibleRows)
    : QTableView(&form),
      columns_(columns),
      model_(new Model(*this, form, std::move(source))),
      visibleRows_(visibleRows) {
    setObjectName("Grid1");
    setModel(model_);
    setItemDelegate(new TextCells(this));
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    // Tab leaves the grid instead of going from cell to cell.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollMode(ScrollPerPixel);
    setRowColour(QColor(0xdc, 0xeb, 0xf7));

    // Widths and hidden flags of columns are kept in the header, so the headers are replaced
    // before the loop below sets them.
    setHorizontalHeader(new Header(Qt::Horizontal, this));
    setVerticalHeader(new Header(Qt::Vertical, this));
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->setSectionsClickable(false);
        header->setHighlightSections(false);
        header->setMinimumSectionSize(kMarkWidth);
        // The user cannot drag the sections, but code can still set their sizes.
        header->setSectionResizeMode(QHeaderView::Fixed);
    }
    horizontalHeader()->setFixedHeight(kRowHeight + 2);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    verticalHeader()->setFixedWidth(kMarkWidth);

    for (int i = 0; i < int(columns.size()); ++i) {
        // Wide enough for both the values and the caption: a caption 60 wide asks for at least 74.
        const int width = std::max(naturalWidth(columns[i], Editor::Place::Cell, fontMetrics()),
                                   fontMetrics().horizontalAdvance(columns[i].caption) + 14);
        setColumnWidth(i, width);
        setColumnHidden(i, !columns[i].isVisible);
        if (columns[i].look == Entry::Look::Button)
            setItemDelegateForColumn(i, new ButtonCells(this));
        // A hidden column has a width of 0 and adds nothing, which is why the hiding comes first.
        naturalWidth_ += columnWidth(i);
        // Picks the widest visible text column to take up spare room; of two equally wide, the
        // first stays.
        if (columns[i].isVisible && columns[i].field.kind() == Value::Kind::Text && width > stretchedWidth_) {
            stretched_ = i;
            stretchedWidth_ = width;
        }
    }
}

// The repaints are needed even when the row count is unchanged, for the model does not announce
// changed values or a newly marked column.
void RowsView::sync() {
    model_->sync();
    viewport()->update();
    horizontalHeader()->viewport()->update();
}

bool RowsView::viewportEvent(QEvent* event) {
    return repaintsForNothing(event, *this) ? QAbstractScrollArea::viewportEvent(event)
                                            : QTableView::viewportEvent(event);
}

void RowsView::paintEvent(QPaintEvent* event) {
    const int first = rowAt(0);
    const int last = rowAt(viewport()->height() - 1);
    // rowAt() gives -1 below the last row. With 4 rows in a view that has room for 10, the last
    // row is therefore taken from the model, as 3. This has to come before the base class paints,
    // which is when the cells ask for their values.
    model_->lookUpAhead(first, last < 0 ? model_->rowCount() - 1 : last);
    QTableView::paintEvent(event);
}

// A row the model does not know yet gives an invalid index and so leaves no current cell; after
// adding rows to the source, call sync() first.
void RowsView::setCurrent(int row, int column) {
    setCurrentIndex(model_->index(row, column));
    scrollTo(currentIndex());
}

void RowsView::setRowColour(QColor colour) {
    QPalette colours = palette();
    // Set without a colour group, this applies to active and inactive windows alike, which
    // repaintsForNothing() depends on.
    colours.setColor(QPalette::Highlight, colour);
    colours.setColor(QPalette::HighlightedText, kInk);
    setPalette(colours);
}

void RowsView::markColumn(int column) {
    model_->marked = column;
    sync();
}

// Gives the first column of that name, whatever the case, or -1.
int RowsView::columnNamed(const QString& name) const {
    const auto found = std::ranges::find_if(
        columns_, [&](const Entry& column) { return column.name.compare(name, Qt::CaseInsensitive) == 0; });
    return found == columns_.end() ? -1 : int(found - columns_.begin());
}

int RowsView::heightFor(int rows) const {
    // The extra row and the 2 pixels are the horizontal header: 10 rows take 11 * 25 + 2 = 277,
    // plus the frame.
    return (rows + 1) * kRowHeight + 2 + 2 * frameWidth();
}

QSize RowsView::sizeHint() const {
    return {naturalWidth_ + kMarkWidth + verticalScrollBar()->sizeHint().width() + 2 * frameWidth(),
            heightFor(visibleRows_)};
}

QSize RowsView::minimumSizeHint() const {
    return {std::min(240, naturalWidth_), heightFor(3)};
}

void RowsView::updateGeometries() {
    QTableView::updateGeometries();
    if (stretched_ >= 0 && !isColumnHidden(stretched_)) {
        // With a viewport of 600 and columns of 450 in all, 150 of them the stretched one, the
        // others take 300 and it grows to 300. It never goes below its starting width; the view
        // scrolls instead. Setting a width it already has changes nothing, so repeated passes
        // settle.
        const int others = horizontalHeader()->length() - columnWidth(stretched_);
        setColumnWidth(stretched_, std::max(stretchedWidth_, viewport()->width() - others));
    }
    if (onRearranged)
        onRearranged();
}

void RowsView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    verticalHeader()->viewport()->update();
}

} // namespace pdvex
