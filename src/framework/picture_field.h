#pragma once

#include "framework/layout.h"

class QLabel;
class QWidget;

namespace pdvex {

/// The white, ruled frame that a picture of a record is shown in, scaled to fit.
QLabel* pictureFrame(QWidget& parent, const QString& name, QSize frame);

/// A picture's path with a browse button, above the picture itself (`getimage`).
Item pictureField(const Field& path, QSize frame = {420, 260});

} // namespace pdvex
