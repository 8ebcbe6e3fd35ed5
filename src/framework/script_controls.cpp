/*
 * Presents a live form to site programs as a tree of script objects. The form's object is built
 * first; a name that is none of its properties or methods goes to a lookup that tries grid
 * columns, the form's controls, parts of a composite field and then child widgets, and wraps what
 * it finds in a new object. Properties are pairs of closures that read and write the widget
 * itself, so nothing is cached and a change shows at the next read. The closures hold bare
 * pointers and references to the form, its widgets and its entries, so no object may be used after
 * its form is gone.
 */
#include "framework/script_controls.h"

#include "framework/field_control.h"
#include "framework/field_pickers.h"
#include "framework/form.h"
#include "framework/rows_view.h"
#include "framework/site_controls.h"
#include "platform/desktop/desktop.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QTabWidget>

namespace pdvex {
namespace {

/// An object made of properties and of members that are found on demand.
class Properties : public ScriptObject {
public:
    // Adding a name again replaces its getter and setter. fieldObject relies on this to put its
    // own caption and visible over those of the box. Without a setter the property is read-only.
    void add(const QString& name, std::function<Value()> get,
             std::function<void(const ScriptValue&)> set = {}) {
        all_[name] = {std::move(get), std::move(set)};
    }

    // Properties come first, then methods, then the lookup on demand, so a control whose name
    // equals a property, such as "caption", can't be reached by that name. Names are compared
    // exactly as they were added.
    ScriptValue get(const QString& name) override {
        if (all_.contains(name))
            return all_[name].first();
        if (methods.contains(name))
            return methods[name];
        return member ? member(name) : ScriptValue();
    }

    bool set(const QString& name, const ScriptValue& value) override {
        // value() yields an empty pair for an unknown name and, unlike operator[], inserts
        // nothing. An unknown name and a read-only property therefore both end in false.
        const auto setter = all_.value(name).second;
        if (setter)
            setter(value);
        return bool(setter);
    }

    QHash<QString, ScriptValue> methods;
    // The last resort of get(). It may be empty, and then an unknown name gives an empty value.
    std::function<ScriptValue(const QString& name)> member;

private:
    QHash<QString, std::pair<std::function<Value()>, std::function<void(const ScriptValue&)>>> all_;
};

using PropertiesPtr = std::shared_ptr<Properties>;

// QTabWidget keeps its pages in an inner stacked widget, so the tab widget is a page's
// grandparent, not its parent. Null for a widget that doesn't lie so.
QTabWidget* frameOfPage(QWidget* page) {
    return page->parentWidget() ? qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget()) : nullptr;
}

void addCaption(Properties& object, QWidget* widget) {
    // The index check matters: a widget can have a tab widget as grandparent without being one of
    // its pages.
    if (QTabWidget* pages = frameOfPage(widget); pages && pages->indexOf(widget) >= 0) {
        // The index is taken once, so the object fits its page only while no tab before it is
        // inserted, removed or moved.
        const int page = pages->indexOf(widget);
        object.add(
            "caption", [=] { return pages->tabText(page); },
            [=](auto& to) { pages->setTabText(page, to.text()); });
        // Takes the place of the plain visible that widgetObject has added before. A page's own
        // visibility only says whether it is the page in front; whether it can be chosen is a
        // matter of its tab.
        object.add(
            "visible", [=] { return pages->isTabVisible(page); },
            [=](auto& to) {
                pages->setTabVisible(page, to.logical());
                // Disabling the page disables the controls on it too, so they go out of use
                // together with the tab.
                widget->setEnabled(to.logical());
            });
        return;
    }
    // The caption lives in a different Qt property for each kind of widget. What is neither label,
    // button nor group box gets the window title, which is right for the form; a plain child
    // widget merely stores it.
    const bool hasText = qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget);
    const char* property = hasText ? "text" : qobject_cast<QGroupBox*>(widget) ? "title" : "windowTitle";
    object.add(
        "caption", [=] { return widget->property(property).toString(); },
        [=](auto& to) { widget->setProperty(property, to.text()); });
}

void addLooks(Properties& object, QWidget* widget) {
    const auto addColour = [&](const char* name, QList<QPalette::ColorRole> roles) {
        // The inner closures capture by copy because they outlive this call, and roles and widget
        // are locals of it. Reading takes the first role as the answer for all of them.
        const auto get = [=] {
            const QColor colour = widget->palette().color(roles[0]);
            return colour.red() | colour.green() << 8 | colour.blue() << 16;
        };
        object.add(name, get, [=](auto& to) {
            QPalette palette = widget->palette();
            // One number sets all the roles. 33023, for example, splits into red 255, green 128
            // (33023 >> 8) and blue 0, and the getter joins them to 33023 again.
            for (const int rgb = to.integer(); const QPalette::ColorRole role : roles)
                palette.setColor(role, QColor(rgb & 0xff, rgb >> 8 & 0xff, rgb >> 16 & 0xff));
            widget->setPalette(palette);
            // A child widget doesn't paint its own background by default, so a back colour would
            // stay unseen without this. A fore colour leaves the flag as it was.
            widget->setAutoFillBackground(widget->autoFillBackground() || roles[0] == QPalette::Window);
        });
    };
    addColour("forecolor", {QPalette::WindowText, QPalette::Text, QPalette::ButtonText});
    addColour("backcolor", {QPalette::Window, QPalette::Button});

    const auto changeFont = [=](const auto& change) {
        QFont font = widget->font();
        change(font);
        widget->setFont(font);
    };
    object.add(
        "fontbold", [=] { return widget->font().bold(); },
        [=](auto& to) { changeFont([&](QFont& font) { font.setBold(to.logical()); }); });
    // fontInfo() gives the size really in use, where font() would answer -1 for a font set in
    // pixels. Qt refuses sizes of 0 or less, so the setter goes no lower than 1.
    object.add(
        "fontsize", [=] { return widget->fontInfo().pointSize(); },
        [=](auto& to) { changeFont([&](QFont& font) { font.setPointSize(std::max(1, to.integer())); }); });
}

void addGeometry(Properties& object, Form& form, QWidget* widget) {
    // A fixed size sets the minimum and the maximum alike, so a layout can't stretch or shrink the
    // widget afterwards.
    object.add(
        "width", [=] { return widget->width(); }, [=](auto& to) { widget->setFixedWidth(to.integer()); });
    object.add(
        "height", [=] { return widget->height(); }, [=](auto& to) { widget->setFixedHeight(to.integer()); });
    // Positions are counted from the form's own corner, so the form itself has no left or top.
    if (widget == &form)
        return;
    // A control that is given a position leaves the layout, and stands on the form itself.
    const auto corner = [=, &form] { return widget->mapTo(&form, QPoint()); };
    const auto moveTo = [=, &form](QPoint place) {
        // Changing the parent hides a widget, so its state is kept and put back. isHidden() is
        // asked instead of isVisible(), because on a form not yet shown no control is visible,
        // though few may be hidden on purpose.
        const bool hidden = widget->isHidden();
        widget->setParent(&form);
        widget->setGeometry(QRect(place, widget->size()));
        widget->setHidden(hidden);
    };
    // Each setter reads the other coordinate afresh: left = 40 on a control at (10, 25) moves it
    // to (40, 25).
    object.add(
        "left", [=] { return corner().x(); },
        [=](auto& to) {
            moveTo({to.integer(), corner().y()});
        });
    object.add(
        "top", [=] { return corner().y(); },
        [=](auto& to) {
            moveTo({corner().x(), to.integer()});
        });
}

/// The texts that a widget keeps for site programs, such as `pmailaddr`.
void addTexts(Properties& object, QWidget* widget) {
    // The names are those present when the object is made. Each closure keeps its own copy of the
    // name.
    for (const QByteArray& name : widget->dynamicPropertyNames()) {
        if (name.startsWith('p'))
            object.add(
                name, [=] { return widget->property(name).toString(); },
                [=](auto& to) { widget->setProperty(name, to.text()); });
    }
}

void addItems(Properties& object, QListWidget* list) {
    // Without an exact match value(0) is null, and the list is left with no current item. Reading
    // then gives an empty text.
    object.add(
        "value", [=] { return list->currentItem() ? list->currentItem()->text() : QString(); },
        [=](auto& to) { list->setCurrentItem(list->findItems(to.text(), Qt::MatchExactly).value(0)); });
    object.methods["additem"] = [=](const ScriptArguments& a) { list->addItem(a[0].text()); };
    object.methods["clear"] = [=](const ScriptArguments&) { list->clear(); };
}

// Declared ahead because the lookups are mutually recursive: a widget's object finds members, and
// those are widget objects again.
PropertiesPtr widgetObject(Form& form, QWidget* widget);

ScriptValue columnObject(RowsView& view, int column) {
    // Answers an empty value for a column out of range, so a caller may pass a number taken
    // straight from a script.
    if (column < 0 || column >= int(view.columns().size()))
        return {};
    auto object = std::make_shared<Properties>();
    // A reference into the view's own columns. The closures may capture entry and view by
    // reference since both refer to objects beyond this call; column is a local and is copied.
    Entry& entry = view.columns()[column];
    object->add(
        "caption", [&] { return entry.caption; }, [&](auto& to) { entry.caption = to.text(); });
    // A program can lock a column but not unlock it: with |=, writing false leaves a read-only
    // column read-only.
    object->add(
        "readonly", [&] { return entry.isReadOnly; }, [&](auto& to) { entry.isReadOnly |= to.logical(); });
    object->add(
        "width", [&, column] { return view.columnWidth(column); },
        [&, column](auto& to) { view.setColumnWidth(column, to.integer()); });
    object->add(
        "visible", [&, column] { return !view.isColumnHidden(column); },
        [&, column](auto& to) { view.setColumnHidden(column, !to.logical()); });
    // The header is the same column under another name, so column1.header1.caption and
    // column1.caption are one text.
    object->member = [&view, column](const QString& name) {
        return name == u"header1" ? columnObject(view, column) : ScriptValue();
    };
    return object;
}

/// What a double-click offers. The one switched on last holds.
void addPickerSwitches(Properties& object, Form& form, Entry& entry) {
    // Switching on puts in a fresh, default phrase book in place of one already there; switching
    // off drops it.
    object.add(
        "penablephrase", [&] { return entry.phraseBook.has_value(); },
        [&](auto& to) { entry.phraseBook = to.logical() ? std::optional(Entry::Phrases()) : std::nullopt; });
    for (const auto& [name, pick] : {std::pair("penablecalendar", &pickDate),
                                     {"penablephoto", &pickPicture},
                                     {"penableexcel", &pickSpreadsheet}}) {
        // pick is copied because the list it comes from ends with the loop, while the hook is run
        // at a later double-click. form and entry outlive both.
        const Entry::Hook hook = [&, pick = pick](Record& record) { pick(form, record, entry.field); };
        // Shared, because getter and setter are separate closures that must see one flag after
        // this function has returned.
        const auto isOn = std::make_shared<bool>();
        object.add(
            name, [=] { return *isOn; },
            [&, hook, isOn](auto& to) { entry.doubleClick = (*isOn = to.logical()) ? hook : nullptr; });
    }
}

/// `pimemode7`: with the keyboards switched on in the settings, entering the field turns the phonetic
/// input on and leaving it turns it off. An edit box turns it on only while a record is added or edited.
void addKeyboardSwitch(Properties& object, Form& form, Entry& entry) {
    const auto isOn = std::make_shared<bool>();
    // The flag and the setting are looked at each time the field is entered or left, so hooks
    // already attached fall silent once the switch is off.
    const auto switchTo = [&form, isOn](Keyboard keyboard) {
        if (*isOn && form.settings().phoneticKeyboard())
            form.session().desktop().switchKeyboard(keyboard);
    };
    object.add(
        "pimemode7", [=] { return *isOn; },
        [&entry, isOn, switchTo, &form](auto& to) {
            // The hooks are attached only on the change from off to on; writing true twice in a
            // row doesn't attach them twice.
            if (!*isOn && to.logical()) {
                entry.onEnter([&form, &entry, switchTo](Record&) {
                    if (entry.field.type() != Field::Type::Memo || form.isEntering())
                        switchTo(Keyboard::Phonetic);
                });
                entry.onLeave([switchTo](Record&) { switchTo(Keyboard::English); });
            }
            *isOn = to.logical();
        });
}

/// The label and the box as one.
PropertiesPtr fieldObject(Form& form, FieldControl& field) {
    QWidget* box = field.widget();
    // A field without a label lets the box stand in, so the caption and visibility below need no
    // special case.
    QWidget* label = field.label() ? field.label() : box;
    PropertiesPtr object = widgetObject(form, box);
    // Replaces the caption that widgetObject read from the box, since what the user sees as the
    // caption is the label's text.
    addCaption(*object, label);
    object->add(
        "visible", [=] { return !box->isHidden(); },
        [=](auto& to) {
            box->setVisible(to.logical());
            label->setVisible(to.logical());
        });
    // Writing goes to the record that holds the bound field, not to the box, after the script's
    // value is converted to the field's kind.
    object->add(
        "value", [&] { return field.value(); },
        [&](auto& to) {
            const Field& bound = field.entry().field;
            form.recordWith(bound).set(bound, to.value(bound.kind()));
        });
    addPickerSwitches(*object, form, field.entry());
    addKeyboardSwitch(*object, form, field.entry());
    // inner is a copy of the lookup that widgetObject installed. It must be taken before the
    // assignment, as calling object->member from here would call this closure itself without end.
    object->member = [&form, &field, label, inner = object->member](const QString& name) -> ScriptValue {
        return name == u"label1"  ? widgetObject(form, label)
               : name == u"text1" ? fieldObject(form, field)
                                  : inner(name);
    };
    return object;
}

/// The fields of a range or of a picture field, by the names that they have inside it.
FieldControl* partOf(Form& form, QWidget* parent, const QString& name) {
    // Places among the fields inside the parent: xendno asks for the second. If the parent has
    // only one, value(1) gives null and the lookup goes on.
    static const QHash<QString, int> places{{"getkey1", 0}, {"xbeginno", 0}, {"xendno", 1}};
    if (parent == &form || !places.contains(name))
        return nullptr;
    QList<FieldControl*> fields;
    for (QWidget* child : parent->findChildren<QWidget*>()) {
        // The control is found by the child's name, so it is counted only if that child really is
        // its box.
        if (auto* field = dynamic_cast<FieldControl*>(form.control(child->objectName()));
            field && field->widget() == child)
            fields << field;
    }
    return fields.value(places[name]);
}

ScriptValue memberOf(Form& form, QWidget* parent, const QString& name) {
    auto* view = dynamic_cast<RowsView*>(parent);
    // A container stands for the table inside it, so its columns can be named directly. The form,
    // and a parent that contains tabs, don't. RowsView has no Q_OBJECT, so the search asks for
    // QTableView and the cast settles whether it is a RowsView.
    if (!view && parent != &form && !parent->findChild<QTabWidget*>())
        view = dynamic_cast<RowsView*>(parent->findChild<QTableView*>());
    if (view) {
        if (name == u"grid1")
            return widgetObject(form, view);
        // "column3" gives 3 - 1 = 2, the third column. If no number follows, toInt() gives 0 and
        // the result is -1, so the name is tried as a control next. Other names are matched with
        // the columns' own names.
        const int column = name.startsWith(u"column") ? name.mid(6).toInt() - 1 : view->columnNamed(name);
        if (column >= 0)
            return columnObject(*view, column);
    }
    // The form finds controls anywhere on it; only those that lie inside the parent count as its
    // members.
    if (Control* control = form.control(name); control && parent->isAncestorOf(control->widget())) {
        auto* field = dynamic_cast<FieldControl*>(control);
        return field ? fieldObject(form, *field) : widgetObject(form, control->widget());
    }
    if (FieldControl* part = partOf(form, parent, name))
        return fieldObject(form, *part);
    // Reaches widgets that have a name but are no control of the form. It comes last, so a control
    // of the same name wins.
    for (QWidget* child : parent->findChildren<QWidget*>()) {
        if (child->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return widgetObject(form, child);
    }
    return {};
}

PropertiesPtr widgetObject(Form& form, QWidget* widget) {
    auto object = std::make_shared<Properties>();
    object->add("name", [=] { return widget->objectName(); });
    object->add(
        "enabled", [=] { return widget->isEnabled(); }, [=](auto& to) { widget->setEnabled(to.logical()); });
    object->add(
        "tooltiptext", [=] { return widget->toolTip(); }, [=](auto& to) { widget->setToolTip(to.text()); });
    // Must come before addCaption, which replaces it for a tab page.
    if (widget != &form)
        object->add(
            "visible", [=] { return !widget->isHidden(); },
            [=](auto& to) { widget->setVisible(to.logical()); });
    addCaption(*object, widget);
    addLooks(*object, widget);
    addGeometry(*object, form, widget);
    addTexts(*object, widget);
    if (auto* list = qobject_cast<QListWidget*>(widget))
        addItems(*object, list);
    object->member = [&form, widget](const QString& name) { return memberOf(form, widget, name); };
    return object;
}

} // namespace

ScriptObjectPtr scriptObjectOf(Form& form) {
    if (!form.isVisible()) { // lays it out, so that positions and sizes are known before it is shown
        // The size comes first, because the layout is worked out by the grab for whatever size the
        // form has then.
        form.resize(form.sizeHint());
        form.grab(QRect(0, 0, 1, 1));
    }
    const PropertiesPtr object = widgetObject(form, &form);
    object->add(
        "pxytype", [&form] { return form.placement(); },
        [&form](auto& to) { form.setPlacement(to.integer()); });
    object->methods["addobject"] = [&form](const ScriptArguments& a) {
        addSiteControl(form, a[0].text().trimmed(), a[1].text().trimmed(), a[2].text().trimmed());
    };
    return object;
}

} // namespace pdvex
