/*
 * Turns the description of a screen into widgets. Items hold a builder and the fields below them;
 * containers call the builders of their parts in written order, and it is then that controls are
 * added to the form. Each builder hands back a Built, by which the container around it places the
 * label and shares out spare room. Row and Column both end in buildGrid, while Beside and the
 * button bar use a plain horizontal layout.
 */
#include "framework/layout.h"

#include "framework/field_control.h"
#include "framework/form.h"
#include "framework/messages.h"
#include "framework/theme.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>

namespace pdvex {
namespace {

constexpr int kSpacing = 6;
constexpr int kMargin = 10;
/// Between one field and the label of the next.
constexpr int kGutter = 12;

/// Puts one item, with its label, into a frame or a page.
Item::Built fill(QWidget* frame, Form& form, const Item& content) {
    // The Column gives the content's label a place inside the frame, which is why the result has
    // no label of its own.
    const Item::Built built = Column{content}.build(form);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->addWidget(built.widget);
    return {nullptr, frame, built.growsDown, true};
}

/// Pages that are turned only once the field in use has passed its check.
class PageFrame : public QTabWidget {
public:
    // Neither the frame nor its tab bar takes the focus, so a click on a tab leaves the field in
    // use active until turnTo has checked it.
    explicit PageFrame(Form& form) : QTabWidget(&form), form_(form) {
        setObjectName("stdpage1");
        setFocusPolicy(Qt::NoFocus);
        tabBar()->setFocusPolicy(Qt::NoFocus);
        tabBar()->installEventFilter(this);
    }

private:
    // Returning true keeps the event from the tab bar. Presses are handled here, and wheel turns
    // and double clicks are dropped, since the wheel would turn pages past the check.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress)
            return event->type() == QEvent::Wheel || event->type() == QEvent::MouseButtonDblClick;
        // This is -1 beside the tabs; such a press only activates the form.
        const int page = tabBar()->tabAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        form_.reporting([&] {
            form_.activate();
            if (page >= 0 && page != currentIndex())
                form_.turnTo(*this, page);
        });
        return true;
    }

    // QTabWidget would turn pages on Ctrl+Tab by itself; ignored, the key goes on to the parent.
    void keyPressEvent(QKeyEvent* event) override { event->ignore(); }

    Form& form_;
};

} // namespace

Item::Item(const Entry& entry) : entries_{entry}, span_(entry.columnSpan) {
    build_ = [entry](Form& form) {
        const auto& control = form.add<FieldControl>(entry);
        const bool isMemo = entry.field.type() == Field::Type::Memo;
        // A memo always grows across, but down only from five rows: with memoRows 4 it keeps its
        // height.
        return Built{control.label(), control.widget(), isMemo && entry.memoRows > 4, isMemo};
    };
}

Item::Item(const Command& command) {
    build_ = [command](Form& form) {
        return Built{nullptr, form.add<Button>(command, Button::Look::Push).widget()};
    };
}

// Unlike the other items, this one holds a finished widget and returns the same one at each build,
// so it can stand in one place only. Its size policy is read at build time.
Item::Item(QWidget* widget) {
    build_ = [widget](Form&) {
        const Qt::Orientations grows = widget->sizePolicy().expandingDirections();
        return Built{nullptr, widget, grows.testFlag(Qt::Vertical), grows.testFlag(Qt::Horizontal)};
    };
}

// The parts only contribute their fields to entries(); building them is up to `build`.
Item::Item(Builder build, const std::vector<Item>& parts) : build_(std::move(build)) {
    for (const Item& part : parts)
        entries_.insert(entries_.end(), part.entries_.begin(), part.entries_.end());
}

Item& Item::span(int count) {
    span_ = count;
    return *this;
}

/// Each place of a row is two columns of the grid, for a label and its field. A last column takes up
/// the width that nothing else wants.
Item::Built Item::buildGrid(Form& form, const std::vector<Item>& rows) {
    // The widest row decides. With rows of three and two single cells, places is 3: columns 0 to 5
    // hold labels and fields, and column 6 is the stretching one.
    int places = 1;
    for (const Item& row : rows) {
        int used = 0;
        for (const Item& cell : row.cells_)
            used += cell.span_;
        places = std::max(places, used);
    }

    Built whole{nullptr, new QWidget(&form), false, true};
    auto* grid = new QGridLayout(whole.widget);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(kSpacing);
    grid->setColumnStretch(2 * places, 1);

    for (int y = 0; const Item& row : rows) {
        // An item without cells, such as a lone field or a nested Column, is treated as a row with
        // itself as the only cell.
        const std::vector<Item>& cells = row.cells_.empty() ? std::vector{row} : row.cells_;
        for (int x = 0; const Item& cell : cells) {
            const Built built = cell.build(form);
            const bool isLast = &cell == &cells.back();
            // The last cell runs to the right edge, stretching column included. With 3 places, a
            // second cell starts at x = 2 and ends at 7: its label takes column 2, its widget
            // columns 3 to 6. Without a label the widget starts at 2.
            const int end = isLast ? 2 * places + 1 : x + 2 * cell.span_;
            if (built.label) {
                // Beside a widget more than twice its height, the label goes to the top, slightly
                // lowered, instead of the middle.
                const bool tall = built.widget->sizeHint().height() > 2 * built.label->sizeHint().height();
                built.label->setContentsMargins(x > 0 ? kGutter : 0, tall ? 3 : 0, 0, 0);
                grid->addWidget(built.label, y, x++,
                                Qt::AlignRight | (tall ? Qt::AlignTop : Qt::AlignVCenter));
            }
            // No alignment lets the widget fill its columns; AlignLeft keeps it at its own width.
            grid->addWidget(built.widget, y, x, 1, end - x,
                            built.growsAcross ? Qt::Alignment() : Qt::AlignLeft);
            if (built.growsDown) {
                grid->setRowStretch(y, 1);
                whole.growsDown = true;
                // A large widget that is not last outweighs the final column, 100 to 1, and so
                // gets nearly all the spare width.
                if (!isLast && built.growsAcross)
                    grid->setColumnStretch(end - 1, 100);
            }
            x = end;
        }
        ++y;
    }
    // With nothing to grow down, an empty row below takes the spare height and keeps the others
    // together at the top.
    if (!whole.growsDown)
        grid->setRowStretch(int(rows.size()), 1);
    return whole;
}

Row::Row(const Items& items) : Item({}, items) {
    cells_ = items;
    // The closure takes a copy, made once cells_ is set, because a Row is soon copied into a plain
    // Item and `this` would not last. The copy's own builder is still empty; buildGrid reads its
    // cells instead.
    build_ = [row = Item(*this)](Form& form) { return buildGrid(form, {row}); };
}

Column::Column(const Items& items) : Item([items](Form& form) { return buildGrid(form, items); }, items) {}

Beside::Beside(const Items& items) : Item({}, items) {
    build_ = [items](Form& form) {
        Built whole{nullptr, new QWidget(&form)};
        auto* layout = new QHBoxLayout(whole.widget);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(kSpacing);
        for (const Item& item : items) {
            const Built built = item.build(form);
            if (&item == &items.front()) {
                // The first label is left to the surrounding grid, to line up with the others;
                // later ones stand inside the strip.
                whole.label = built.label;
            } else if (built.label) {
                built.label->setContentsMargins(kSpacing, 0, 0, 0);
                layout->addWidget(built.label);
            }
            layout->addWidget(built.widget, built.growsAcross ? 1 : 0);
            whole.growsAcross |= built.growsAcross;
            whole.growsDown |= built.growsDown;
        }
        return whole;
    };
}

Group::Group(const QString& title, const Item& content, bool visible) : Item({}, {content}) {
    build_ = [=](Form& form) {
        const Built built = fill(new QGroupBox(title, &form), form, content);
        // A hidden group is still built, so its controls belong to the form and its fields to
        // entries().
        if (!visible)
            built.widget->hide();
        return built;
    };
}

Pages::Pages(const std::vector<Page>& pages) : Item(Builder()) {
    for (const auto& [caption, content] : pages)
        entries_.insert(entries_.end(), content.entries().begin(), content.entries().end());
    build_ = [pages](Form& form) {
        auto* frame = new PageFrame(form);
        for (const auto& [caption, content] : pages) {
            auto* page = new QWidget(frame);
            // Counted before the page is added, so the first one is Page1.
            page->setObjectName(QString("Page%1").arg(frame->count() + 1));
            page->setAutoFillBackground(true);
            frame->addTab(fill(page, form, content).widget, caption);
        }
        return Built{nullptr, frame, true, true};
    };
}

Item note(const QString& text) {
    return Item([text](Form& form) {
        auto* label = new QLabel(text, &form);
        label->setTextFormat(Qt::PlainText);
        return Item::Built{nullptr, label};
    });
}

Item gap() {
    return Item([](Form& form) { return Item::Built{nullptr, new QWidget(&form), false, true}; });
}

Item range(Entry first, Entry last) {
    const Entry::Hook copyStart = [start = first.field, end = last.field](Record& values) {
        values.set(end, values.value(start));
    };
    // A right click already set on the end is kept. This has to come before `last` is copied into
    // the Beside.
    if (!last.rightClick)
        last.onRightClick(copyStart);
    return Beside{first.onLabelRightClick(copyStart), last.onLabelRightClick(copyStart)};
}

Item bar(const QString& name, const std::vector<Command>& commands, Button::Look look) {
    return Item([=](Form& form) {
        auto* strip = new QWidget(&form);
        strip->setObjectName(name);
        auto* layout = new QHBoxLayout(strip);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(look == Button::Look::Push ? kSpacing : 2);
        QFrame* line = nullptr; // shown once a button follows it
        for (const Command& command : commands) {
            // A line starts hidden and is shown by the first visible button after it. One at the
            // end, or followed only by hidden buttons, stays hidden; of two in a row only the
            // second can show.
            if (command.name.isEmpty()) {
                line = new QFrame(strip);
                line->hide();
                line->setFrameShape(QFrame::VLine);
                line->setPalette(QPalette(kRule, kRule, kRule, kRule, kRule, kRule, kRule));
                layout->addWidget(line);
            } else {
                layout->addWidget(form.add<Button>(command, look).widget());
                if (line && command.visible)
                    line->show();
            }
        }
        return Item::Built{nullptr, strip};
    });
}

} // namespace pdvex
