#pragma once

#include "core/rights.h"

#include <QColor>
#include <QRect>

#include <vector>

namespace pdvex {

/// The firm's work as boxes and arrows, drawn on a sheet of kSheet that is scaled to the page.
struct FlowChart {
    static constexpr QSize kSheet{1000, 560};

    /// A titled ground. The boxes that lie on it have its colour and its size of box.
    struct Lane {
        int number;
        QString title;
        QRect area;
        QColor colour;
        QSize boxSize;
    };
    /// A hot spot.
    struct Box {
        int number;
        QString caption;
        QString icon;
        QPoint centre;
        /// The menu bar that it stands for; none for work that this program does not do.
        MenuPlace place;
    };

    std::vector<Lane> lanes;
    std::vector<Box> boxes;
    /// From the number of a box or lane to another, beside or below it.
    std::vector<std::pair<int, int>> arrows;
};

FlowChart basicDataChart();
FlowChart inPlantChart();
FlowChart outsourcingChart();

} // namespace pdvex
