#pragma once

#include "framework/control.h"
#include "framework/layout.h"

#include <QImage>

#include <functional>
#include <optional>

class QLabel;
class QWidget;

namespace pdvex {

/// The white, ruled frame that a picture of a record is shown in, scaled to fit.
QLabel* pictureFrame(QWidget& parent, const QString& name, QSize frame);

/// The picture that a field of the record names or holds, in a pictureFrame, drawn again only when the
/// field's text changes. `pictureOf` turns that text into the picture; an empty one leaves the frame empty.
class FramedPicture : public Control {
public:
    FramedPicture(Form& form, const QString& name, const Field& field, QSize frame,
                  std::function<QImage(const QString&)> pictureOf);

    QWidget* widget() const override;
    bool canEnter() const override { return false; }
    void rewind() override { shown_.reset(); }
    void refresh() override;

private:
    Field field_;
    QLabel* label_;
    std::function<QImage(const QString&)> pictureOf_;
    std::optional<QString> shown_;
};

/// A picture's path with a browse button, above the picture itself (`getimage`).
Item pictureField(const Field& path, QSize frame = {420, 260});

} // namespace pdvex
