/*
 * Applies changes to a copy of the design, swaps the copy in and then tells the listeners. Whole
 * designs are kept as undo steps, but only a changed layout makes one.
 */
#include "output/designer/editing/draft.h"

namespace pdvex::designer {

void Draft::edit(const std::function<void(Design&)>& change, const QString& run) {
    Design edited = design_;
    change(edited);
    if (edited.layout != design_.layout) {
        if (run.isEmpty() || run != run_)
            earlier_.push_back(design_);
        later_.clear();
        run_ = run;
        // back() exists here: a new run has just pushed its start, and a continued one pushed it
        // earlier. Clearing the run makes its next change push a start again.
        if (edited.layout == earlier_.back().layout) { // the run is back where it began
            earlier_.pop_back();
            run_.clear();
        }
    }
    design_ = std::move(edited);
    announce();
}

void Draft::select(const Selection& selection, BandId currentBand) {
    design_.selection = selection;
    design_.currentBand = currentBand;
    run_.clear();
    announce();
}

void Draft::markSaved() {
    saved_ = design_.layout;
    run_.clear();
    announce();
}

void Draft::step(std::vector<Design>& from, std::vector<Design>& to) {
    if (from.empty())
        return;
    to.push_back(std::exchange(design_, std::move(from.back())));
    from.pop_back();
    run_.clear();
    announce();
}

void Draft::announce() const {
    for (const auto& listener : listeners_)
        listener();
}

} // namespace pdvex::designer
