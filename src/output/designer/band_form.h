#pragma once

#include "output/designer/editing/draft.h"
#include "output/designer/property_form.h"

namespace pdvex::designer {

/// The properties of the current band, and of its group.
class BandForm : public PropertyForm {
public:
    explicit BandForm(Draft& draft);

private:
    template <class Value>
    Property<Value> of(const QString& name, Value (*get)(const Design&), void (*set)(Design&, Value));

    Draft& draft_;
};

} // namespace pdvex::designer
