#pragma once

#include "output/designer/editing/draft.h"
#include "output/designer/property_form.h"

namespace pdvex::designer {

/// The paper, its margins and the columns of a sheet of labels.
class PaperForm : public PropertyForm {
public:
    explicit PaperForm(Draft& draft);

private:
    const report::Paper& paper() const { return draft_.design().layout.paper; }
    void change(const QString& run, const std::function<void(report::Paper&)>& edit);

    template <class Part>
    QWidget* lengthOf(const QString& name, Part report::Paper::*part, qreal (Part::*get)() const,
                      void (Part::*set)(qreal));

    Draft& draft_;
};

} // namespace pdvex::designer
