#pragma once

#include "output/designer/editing/design.h"

#include <functional>

namespace pdvex::designer {

/// A design while it is worked on, with the steps that can be undone.
class Draft {
public:
    explicit Draft(const Layout& layout) : design_{.layout = layout}, saved_(layout) {}

    const Design& design() const { return design_; }
    void onChange(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }

    /// An edit that throws changes nothing. Edits that follow each other under the same `run`, as the
    /// moves of a drag or the keys of a word do, are undone together.
    void edit(const std::function<void(Design&)>& change, const QString& run = {});
    /// Ends the run, and is no step to undo.
    void select(const Selection& selection, BandId currentBand);

    bool canUndo() const { return !earlier_.empty(); }
    bool canRedo() const { return !later_.empty(); }
    void undo() { step(earlier_, later_); }
    void redo() { step(later_, earlier_); }

    bool isModified() const { return design_.layout != saved_; }
    void markSaved();

private:
    void step(std::vector<Design>& from, std::vector<Design>& to);
    void announce() const;

    Design design_;
    Layout saved_;
    std::vector<Design> earlier_, later_;
    QString run_;
    std::vector<std::function<void()>> listeners_;
};

} // namespace pdvex::designer
