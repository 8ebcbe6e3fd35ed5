#pragma once

#include "output/designer/editing/design.h"

#include <QTransform>

#include <optional>

namespace pdvex::designer {

/// Where a design lies on the canvas, in pixels: under a ruler, the bands in use, each with a bar beneath.
class Sheet {
public:
    static constexpr double kRulerHeight = 22;

    struct Strip {
        BandId band;
        QRectF body; ///< as wide as the paper
        QRectF bar;
    };
    struct Handle {
        Qt::Edges edges;
        QRectF rect;
    };

    /// `scale` is pixels per millimetre. The design must outlive the sheet.
    Sheet(const Design& design, double scale);
    /// The scale at which the paper fills that many pixels.
    static double scaleToFit(const Design& design, int width);

    const std::vector<Strip>& strips() const { return strips_; }
    double scale() const { return scale_; }
    /// Includes the items that a narrower paper has left outside.
    QSize size() const;

    /// From millimetres in the band to pixels.
    QTransform transformOf(BandId band) const;
    QRectF rectOf(ItemId id) const;
    std::vector<Handle> handlesOf(ItemId id) const;

    /// The strip at that height, else the nearest one.
    const Strip& stripAt(QPointF point) const;
    /// The smallest one, so that a box does not hide what it frames.
    std::optional<ItemId> itemAt(QPointF point) const;
    Selection itemsTouching(const QRectF& area) const;

private:
    const Design& design_;
    double scale_;
    std::vector<Strip> strips_;
};

} // namespace pdvex::designer
