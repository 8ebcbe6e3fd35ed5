#pragma once

#include "output/designer/editing/draft.h"
#include "output/designer/sheet.h"

#include <QWidget>

class QRubberBand;

namespace pdvex::designer {

/// Shows a draft, and turns mouse and keys into edits of it.
class Canvas : public QWidget {
public:
    explicit Canvas(Draft& draft);

    Sheet sheet() const { return {draft_.design(), scale_}; }
    /// Pixels per millimetre.
    void setScale(double scale);

    /// What the next click or drag adds; with nothing, the mouse selects.
    void setTool(std::optional<Item::Kind> tool);
    std::function<void()> onToolPutDown;
    /// The user wants to type into the selected item: it is new, or was double-clicked.
    std::function<void()> onItemOpened;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class Action { Add, Resize, Move, SizeBand, Lasso };

    /// What a press at some point takes hold of.
    struct Grip {
        Action action;
        BandId band;
        ItemId item;
        Qt::Edges edges;
    };

    struct Drag {
        Grip grip;
        QPointF from;
        Design before; ///< each move of the mouse starts from this again
        bool underWay = false;
    };

    Grip gripAt(QPointF point) const;
    void selectFor(const Grip& grip, bool adding);
    void dragTo(QPointF point);
    void endDrag();
    void addItemUpTo(const Drag& drag, QPointF point);
    void showCursorFor(const Grip& grip);
    void putToolDown();
    void refresh();

    Draft& draft_;
    double scale_ = 4;
    std::optional<Item::Kind> tool_;
    std::optional<Drag> drag_;
    QRubberBand* lasso_;
};

} // namespace pdvex::designer
