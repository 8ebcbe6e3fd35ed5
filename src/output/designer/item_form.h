#pragma once

#include "output/designer/editing/draft.h"
#include "output/designer/property_form.h"

namespace pdvex::designer {

/// The properties of the selected items: it shows those of the first, and changes all.
class ItemForm : public PropertyForm {
public:
    /// Pictures inside `programFolder` are named relative to it.
    ItemForm(Draft& draft, const QString& programFolder);

    /// Ready for typing the item's text or expression, if it has one.
    void focusContent();

private:
    void addContentRows(const QString& programFolder);
    void addNumberRows();
    void addLookRows();
    void addPlaceRows();

    const Item& first() const { return draft_.design()[*draft_.design().selection.begin()]; }
    std::function<bool()> allAre(std::vector<Item::Kind> kinds) const;
    std::function<bool()> oneIs(std::vector<Item::Kind> kinds) const;
    void change(const QString& run, const std::function<void(Item&)>& edit);

    template <class Value, class Owner>
    Property<Value> of(const QString& name, Value Owner::*member);
    Property<double> ofRect(const QString& name, qreal (QRectF::*get)() const, void (QRectF::*set)(qreal));

    Draft& draft_;
};

} // namespace pdvex::designer
