#pragma once

#include "touch/tiles/tiles.h"

#include <QWidget>

#include <functional>

namespace pdvex::touch {

/// A tile on the screen: it draws a goods tile, a text-only tile or a lending tile as its description
/// says, and hands a touch to its owner. What is shown is decided by the tile's refresh, not here.
class TileView : public QWidget {
public:
    explicit TileView(const Tile& tile, QWidget* parent = nullptr);
    explicit TileView(const TextTile& tile, QWidget* parent = nullptr);
    explicit TileView(const LendingTile& tile, QWidget* parent = nullptr);

    std::function<void()> onTouch;
    /// The price picture of the price box.
    Mask priceMask{14, 0};

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void paintGoods(class QPainter& painter, const Tile& tile);
    void paintText(QPainter& painter, const TextTile& tile);
    void paintLending(QPainter& painter, const LendingTile& tile);

    const Tile* goods_ = nullptr;
    const TextTile* text_ = nullptr;
    const LendingTile* lending_ = nullptr;
};

} // namespace pdvex::touch
