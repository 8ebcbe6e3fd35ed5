#pragma once

#include "touch/table_map/table_map_host.h"

#include <QWidget>

#include <functional>

namespace pdvex::touch {

/// The table map `tablectn`: every table button of the host drawn where its row places it, with its
/// state, opening time, diners and amount, its time bar and lights and its outline. A touch on a table
/// goes to its owner; a touch on a light or the bar does nothing, as they lie over the table.
class TableMapView : public QWidget {
public:
    explicit TableMapView(TableMapHost& host, QWidget* parent = nullptr);

    std::function<void(int pkno)> onTouch;

    /// The table under a point, or 0.
    int tableAt(QPoint point) const;
    /// The middle of a table's body, for a touch.
    QPoint centreOf(int pkno) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRectF bodyOf(const TableButton& button) const;
    QRectF barOf(const TableButton& button) const;

    TableMapHost& host_;
};

} // namespace pdvex::touch
