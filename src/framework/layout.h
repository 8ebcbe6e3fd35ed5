#pragma once

#include "framework/button.h"
#include "framework/entry.h"

#include <functional>
#include <vector>

/// A screen's code has the shape of the screen:
///
///     Column{
///         Row{key(order.tradeno, "製令單號", "seekcmd").main(), field(order.datadate, "開單日期")},
///         Pages{{"詳細資料", details()}, {"用料明細", materialLines()}},
///     }
///
/// The focus visits the controls in the order in which they are written.
namespace pdvex {

class Form;

/// Anything that can stand in a layout.
class Item {
public:
    struct Built {
        QWidget* label = nullptr;
        QWidget* widget = nullptr;
        bool growsDown = false;
        bool growsAcross = false;
    };
    using Builder = std::function<Built(Form&)>;

    Item(const Entry& entry);
    Item(const Command& command);
    /// A widget of the screen's own; it grows as its size policy says.
    Item(QWidget* widget);
    /// `parts` are the items that `build` builds.
    Item(Builder build, const std::vector<Item>& parts = {});

    /// How many fields' room it takes in a Row.
    Item& span(int count);

    Built build(Form& form) const { return build_(form); }
    /// Every field in it, however deep.
    const Entries& entries() const { return entries_; }

protected:
    static Built buildGrid(Form& form, const std::vector<Item>& rows);

    Builder build_;
    Entries entries_;
    std::vector<Item> cells_;
    int span_ = 1;
};

using Items = std::vector<Item>;

/// Side by side. The Rows of one Column line up their labels and fields.
struct Row : Item {
    Row(std::initializer_list<Item> items) : Row(Items(items)) {}
    explicit Row(const Items& items);
};

/// One below the other. A field outside a Row takes the whole width.
struct Column : Item {
    Column(std::initializer_list<Item> items) : Column(Items(items)) {}
    explicit Column(const Items& items);
};

/// Close together, in the room of one field: a code and its name, a field and its button.
struct Beside : Item {
    Beside(std::initializer_list<Item> items) : Beside(Items(items)) {}
    explicit Beside(const Items& items);
};

/// A titled frame.
struct Group : Item {
    Group(const QString& title, const Item& content, bool visible = true);
};

/// Tabbed pages. The focus runs through them one after the other.
struct Pages : Item {
    using Page = std::pair<QString, Item>;
    Pages(std::initializer_list<Page> pages) : Pages(std::vector(pages)) {}
    explicit Pages(const std::vector<Page>& pages);
};

/// A plain text.
Item note(const QString& text);
/// An empty place in a Row; in a Beside, all the room that is left.
Item gap();
/// From one value to another. A right click on either label, or on the end, copies the start into the end.
Item range(Entry first, Entry last);

/// A strip of buttons, for the top or the foot of a form. A command without a name draws a line.
Item bar(const QString& name, const std::vector<Command>& commands, Button::Look look = Button::Look::Tool);

} // namespace pdvex
