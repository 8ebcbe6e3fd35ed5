#pragma once

#include <QString>

#include <vector>

namespace pdvex {

struct LayoutChoice {
    /// With its folder, or bare to be found along the search path.
    QString file;
    QString caption;
    /// The label paper that it is made for.
    QString paper;

    /// As an option shows it.
    QString label() const { return paper.isEmpty() ? caption : caption.trimmed() + "　" + paper; }
};

/// What the adjustment window `scr_<form>` offers.
struct Adjustment {
    QString form;
    /// A print dialog has at least one, a screen none.
    std::vector<LayoutChoice> layouts;
    bool startProgram = true;
    bool exportProgram = true; ///< of a print dialog
    QString importProgram;     ///< of a screen

    bool isOfReport() const { return !layouts.empty(); }
};

const std::vector<Adjustment>& adjustments();

} // namespace pdvex
