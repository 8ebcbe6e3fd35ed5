#pragma once

#include <QColor>
#include <QMap>
#include <QString>

namespace pdvex::report {

enum class Align {
    Auto, ///< numbers right, all else left
    Left,
    Center,
    Right,
};

/// How an item is drawn.
struct Look {
    QString font;    ///< empty: the house font
    double size = 9; ///< points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Align align = Align::Auto;
    QColor color = Qt::black;
    QColor fill;          ///< invalid: none
    double lineWidth = 0; ///< millimetres: of a line, a box, or the frame of a text; 0: none
    QColor lineColor = Qt::black;

    bool operator==(const Look&) const = default;
};

using Styles = QMap<QString, Look>;

/// The named looks that every layout has: text, company, title, caption, cell, group, total and rule.
const Styles& houseStyles();

} // namespace pdvex::report
