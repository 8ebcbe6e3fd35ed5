/*
 * Shows rows in a window and returns what the chosen one stands for. A ListDialog owns the rows,
 * and its view reads them through callbacks; choosing a row in PickControl accepts the dialog, and
 * pick() then turns the current row into the answer. Rows given as a Query to pickFrom, or found
 * by a registered picker, are read in portions as the view asks for more. BrowseDialog adds a sort
 * box and a quick search, and works on rows read completely beforehand, since it sorts them in
 * memory.
 */
#include "framework/pick_list.h"

#include "framework/dialog.h"
#include "framework/messages.h"
#include "framework/rows_view.h"
#include "platform/store/cursor.h"
#include "platform/values/dates.h"

#include <QKeyEvent>

namespace pdvex {
namespace {

constexpr int kVisibleRows = 14;
constexpr int kRowsPerRead = 100;

/// The columns of a list that a double-click chooses on: the code, and its name (or date) beside it.
constexpr int kChoosingColumns = 2;

/// The table of a list window (`showgrid`). Enter on the current row chooses it, and so does a double-click
/// on its code or its name; a double-click on any other column does nothing.
class PickControl : public Control {
public:
    PickControl(Form& form, Entries columns, RowsView::Source source, std::function<void()> choose)
        : Control(form, "showgrid1"), columns_(std::move(columns)), choose_(std::move(choose)) {
        // This is the control's own copy, made read-only so that the list cannot be edited.
        for (Entry& column : columns_)
            column.readOnly();
        view_ = new RowsView(form, columns_, std::move(source), kVisibleRows);
        view_->setMinimumWidth(340);
        // Qt delivers keys to the view itself but mouse events to its viewport, so both are
        // watched.
        watch(view_);
        watch(view_->viewport());
        // The view tells which cell was double-clicked, if any: not a gap below the rows, nor a header.
        connect(view_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& cell) {
            // Columns 0 and 1 choose. The call comes from a Qt signal, which no exception may
            // leave, hence reportingErrors.
            if (cell.column() < kChoosingColumns)
                reportingErrors(choose_);
        });
    }
    // The view goes first, while the columns and the callback it was built with still exist;
    // members are destroyed only after this body.
    ~PickControl() override { delete view_; }

    RowsView* widget() const override { return view_; }
    bool canEnter() const override { return true; }
    void refresh() override { view_->sync(); }

private:
    // Key_Return is the main key and Key_Enter the one on the keypad. Tab and Backtab are offered
    // to the form, to move to another control; for other keys the result is false, which leaves
    // them unhandled here.
    bool keyPressed(const QKeyEvent& key) override {
        if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
            choose_();
            return true;
        }
        return (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) && form_.movesOn(key);
    }
    /// Passed on to the view, which knows the cell.
    bool doubleClicked(QWidget*) override { return false; }
    void contextMenu(QWidget*, QPoint) override {}

    Entries columns_;
    std::function<void()> choose_;
    RowsView* view_;
};

// Works in two ways: over a complete RowSet without a pager, or over a pager whose portions are
// added to rows_. Without a pager, hasMore is false and readMore must not be called.
class ListDialog : public Dialog {
public:
    ListDialog(Workbench& bench, const ListWindow& window, RowSet rows, std::optional<Pager> pager = {})
        : Dialog(bench, window.name, window.caption),
          columns_(window.columns),
          rows_(std::move(rows)),
          answer_(window.answer),
          pager_(std::move(pager)) {
        if (pager_)
            readMore();
    }

    // The callbacks capture this dialog, so it must outlive the view. The view is synced before
    // prepare(), which sets a current row and so needs the rows to be known. The result separates
    // cancelling (nothing) from OK without a current row (an empty text).
    std::optional<QString> pick(const std::optional<Item>& above = {}) {
        const Item table([this](Form& form) {
            const RowsView::Source source{.size = [this] { return rows_.size(); },
                                          .at = [this](int row) -> const Record& { return rows_[row]; },
                                          .hasMore = [this] { return pager_ && !pager_->atEnd(); },
                                          .readMore = [this] { readMore(); }};
            view_ = form.add<PickControl>(columns_, source, [this] { accept(); }).widget();
            return Item::Built{nullptr, view_, true, true};
        });
        setContent(above ? Column{*above, table} : table);
        view_->sync();
        prepare();
        moveTo("showgrid1");
        if (!ask())
            return std::nullopt;
        const int row = view_->currentRow();
        if (row < 0)
            return QString();
        return answer_ ? answer_(rows_[row]) : valueOf(columns_.front(), rows_[row]).toString();
    }

    /// Lets a start program begin the list again from another key.
    void restartsFrom(QString view, std::function<Query(const QString& key)> rows) {
        restartView_ = std::move(view);
        restartRows_ = std::move(rows);
    }

    // False means that the request is not for this list: no restart was set up, or it names
    // another view; case does not matter. Otherwise the old rows are dropped and the first portion
    // is read from the new key. Before pick() has built the view there is nothing to sync, and
    // pick() does it later.
    bool restartList(const QString& view, const QString& key) override {
        if (!restartRows_ || view.compare(restartView_, Qt::CaseInsensitive) != 0)
            return false;
        pager_.emplace(session().store(), restartRows_(key));
        rows_ = RowSet();
        readMore();
        if (view_) {
            view_->sync();
            prepare();
        }
        return true;
    }

protected:
    // Puts the list in its starting state, after the rows are first shown and after each restart.
    // BrowseDialog overrides it to sort as well.
    virtual void prepare() {
        view_->setRowColour(QColor(128, 255, 255));
        view_->setCurrent(0, 0);
    }

    Entries columns_;
    RowSet rows_;
    RowsView* view_ = nullptr;

private:
    // Needs a pager. The first portion replaces the empty set, which was made without a shape;
    // later ones are appended, so the rows already shown keep their indexes.
    void readMore() {
        const RowSet more = pager_->next(kRowsPerRead);
        if (rows_.empty())
            rows_ = more;
        else
            std::ranges::for_each(more, [this](const Record& row) { rows_.append() = row; });
    }

    std::function<QString(const Record&)> answer_;
    std::optional<Pager> pager_;
    QString restartView_;
    std::function<Query(const QString&)> restartRows_;
};

class BrowseDialog : public ListDialog {
public:
    // There must be at least one sort choice, as the first is the box's initial value and the
    // order used at the start.
    BrowseDialog(Workbench& bench, const ListWindow& window, RowSet rows, std::vector<SortChoice> sorts)
        : ListDialog(bench, window, std::move(rows)),
          sorts_(std::move(sorts)),
          quickSearchLabel_(window.quickSearch) {}

    std::optional<QString> browse() {
        const auto captions = [this] {
            std::vector<Option> options;
            for (const SortChoice& sort : sorts_)
                options.push_back({sort.caption, sort.caption});
            return options;
        };
        // The focus moves to the list only when the box names a choice; with any other text it
        // stays where it is.
        const auto resort = [this](Record&) {
            prepare();
            if (namedSort())
                moveTo("showgrid1");
        };
        return pick(Row{
            field(sortBox_, "排序欄位").combo(captions).initially(sorts_.front().caption).onChange(resort),
            field(quickSearch_, quickSearchLabel_).width(24).onLeave([this](Record&) { search(); }),
        });
    }

private:
    /// The field of the last choice that the sort box named: a text that names none keeps the order.
    const Field& sortField() const { return sorts_[sortedBy_].field; }
    // A sort field that is not among the columns gives the number of columns, one past the last
    // index.
    int sortColumn() const {
        const auto isSorted = [this](const Entry& column) { return column.field.is(sortField()); };
        return int(std::ranges::find_if(columns_, isSorted) - columns_.begin());
    }

    const SortChoice* namedSort() {
        const auto named = std::ranges::find(sorts_, record()[sortBox_].trimmed(), &SortChoice::caption);
        return named == sorts_.end() ? nullptr : &*named;
    }

    // The position of the choice must be stored before sorting, because sortField() reads it. A
    // text that names no choice leaves the rows as they are and removes the column mark, yet the
    // cursor still returns to the first row.
    void prepare() override {
        const SortChoice* named = namedSort();
        if (named) {
            sortedBy_ = named - sorts_.data();
            rows_.sortBy({sortField()});
        }
        view_->markColumn(named ? sortColumn() : -1);
        view_->setCurrent(0, sortColumn());
    }

    /// Past the last row, no row is current.
    void search() {
        // The typed text is converted to the kind of the sort field, so that dates compare as
        // dates and numbers as numbers. A text that is no date becomes a null date.
        const QString text = record()[quickSearch_].trimmed();
        const Field& by = sortField();
        Value sought = text;
        if (by.kind() == Value::Kind::Date)
            sought = parseDate(text).value_or(QDate());
        else if (by.kind() == Value::Kind::Number)
            sought = Decimal::leading(text);
        // A binary search, which relies on the rows being sorted by this same field, as prepare()
        // leaves them. With 10, 20 and 30, searching 20 gives row 1 and 25 gives row 2, the first
        // that is not smaller; 35 gives 3, past the end. An empty text gives row 0.
        const auto found = std::ranges::partition_point(rows_, [&](const Record& row) {
            return !text.isEmpty() && compareForLists(row.value(by), sought) < 0;
        });
        view_->scrollToBottom(); // so that the row found comes to the top
        view_->setCurrent(int(found - rows_.begin()), sortColumn());
    }

    const Text sortBox_{"sortfield", 20};
    std::ptrdiff_t sortedBy_ = 0;
    const Text quickSearch_{"quicksearch", 50};
    std::vector<SortChoice> sorts_;
    QString quickSearchLabel_;
};

/// Reads only what the columns show, with their look-ups joined, so that it can all be sorted.
Query narrowed(Query rows, const Entries& columns) {
    Fields read;
    // Several columns may come from one looked-up table, which must be joined only once.
    QSet<const Table*> joined;
    for (const Entry& column : columns) {
        if (column.lookedUp && !joined.contains(column.field.table())) {
            joined.insert(column.field.table());
            rows.lookUp(column.lookedUp->key, column.lookedUp->code, {});
        }
        if (!column.compute)
            read.push_back(column.field);
    }
    if (read.size() < columns.size()) // a computed column may need any field
        read.insert(read.end(), rows.table().fields().begin(), rows.table().fields().end());
    return rows.only(read);
}

} // namespace

std::optional<QString> pickFrom(Workbench& bench, const ListWindow& window, const Query& rows) {
    return ListDialog(bench, window, RowSet(), Pager(bench.session().store(), rows)).pick();
}

std::optional<QString> pickFrom(Workbench& bench, const ListWindow& window, RowSet rows) {
    return ListDialog(bench, window, std::move(rows)).pick();
}

// The view is captured by reference and must outlive the registry entry; the rest is copied. The
// columns are built at each opening, so they follow the current settings.
void addPicker(Registry& registry, const QString& name, const QString& caption, const View& view,
               std::function<Entries(const Settings&)> columns) {
    const auto ask = [=, &view](Workbench& bench, const QString& start) {
        ListDialog dialog(bench, {name, caption, columns(bench.session().settings())}, RowSet(),
                          Pager(bench.session().store(), view.query(start)));
        dialog.restartsFrom(view.name(), [&view](const QString& key) { return view.query(key); });
        return dialog.pick();
    };
    registry.addChooser(name, {ask, view.parameterField()});
}

std::vector<SortChoice> sortChoices(const Entries& columns) {
    std::vector<SortChoice> sorts;
    for (const Entry& column : columns)
        sorts.push_back({column.caption, column.field});
    return sorts;
}

std::optional<QString> browse(Workbench& bench, const ListWindow& window, Query rows,
                              std::vector<SortChoice> sorts) {
    if (sorts.empty())
        sorts = sortChoices(window.columns);
    // Everything is read at once, since sorting and searching in memory need the complete set.
    RowSet all = bench.session().store().select(narrowed(std::move(rows), window.columns));
    return browse(bench, window, std::move(all), std::move(sorts));
}

// An empty `sorts` is not filled in here, so the caller must pass at least one choice.
std::optional<QString> browse(Workbench& bench, const ListWindow& window, RowSet rows,
                              std::vector<SortChoice> sorts) {
    return BrowseDialog(bench, window, std::move(rows), std::move(sorts)).browse();
}

} // namespace pdvex
