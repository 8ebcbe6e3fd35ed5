#pragma once

#include "framework/entry.h"

#include <QWidget>

#include <memory>

namespace pdvex {

/// The widget in which one value is shown and typed, in a form or in a grid cell. It takes no more than
/// its field can hold, and knows nothing of records.
class Editor {
public:
    enum class Place { Form, Cell };

    /// The entry is kept by address. The widget belongs to whoever becomes its parent.
    static std::unique_ptr<Editor> create(const Entry& entry, Place place, bool upperCase);
    virtual ~Editor() = default;

    virtual QWidget* widget() = 0;
    /// The widgets that get the keys and clicks.
    virtual QWidgetList parts() { return {widget()}; }
    virtual void takeFocus() { widget()->setFocus(); }
    /// With the caret behind the text and nothing selected, so that what is typed next goes on from there.
    virtual void takeFocusAtEnd() { takeFocus(); }
    virtual void setEnterable(bool) {}
    /// Keys that mean something here, and so don't move on.
    virtual bool wantsKey(int) const { return false; }

    /// Leaves what the user has typed alone, unless the value is another than it was.
    void show(const Value& value);
    /// Drops what the user has typed.
    void reset(const Value& value);
    /// What the user has typed since; nothing if nothing. Throws Refusal for an impossible date.
    std::optional<Value> typed() const { return modified_ ? std::optional(read()) : std::nullopt; }
    /// Notes that what was typed is now the record's value, without touching the text.
    void accept(const Value& value);
    /// Whether every change can be taken at once, rather than on leaving.
    virtual bool isLive() const { return true; }

    std::function<void()> onEdited;

protected:
    virtual void display(const Value& value) = 0;
    virtual Value read() const = 0;
    void edited();

private:
    std::optional<Value> shown_;
    bool modified_ = false;
    bool displaying_ = false;
};

/// The width in pixels that shows an entry's usual values.
int naturalWidth(const Entry& entry, Editor::Place place, const QFontMetrics& metrics);

} // namespace pdvex
