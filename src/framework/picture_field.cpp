/*
 * Shows the picture that a record's field names, and lets the user browse for its path. The browse
 * button only writes the chosen path into the record; the frame compares the field's text with
 * what it last drew at each refresh, and loads the picture again when they differ.
 */
#include "framework/picture_field.h"

#include "core/language.h"
#include "framework/form.h"
#include "framework/theme.h"
#include "platform/desktop/paths.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>

namespace pdvex {
namespace {

// Cancelling leaves the record unchanged. ExistingFile allows a single file, so an accepted dialog
// has a first one to take. The path is stored with the separators of the platform.
void choosePicture(Form& form, const Field& path) {
    QFileDialog dialog(&form, "請選一張圖形檔:", form.session().paths().resolve("jpg"),
                       "JPG (*.jpg *.jpeg *.JPG)");
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setLabelText(QFileDialog::Accept, "選擇");
    if (dialog.exec() == QDialog::Accepted)
        form.recordWith(path).set(path, QDir::toNativeSeparators(dialog.selectedFiles().first()));
}

} // namespace

QLabel* pictureFrame(QWidget& parent, const QString& name, QSize frame) {
    auto* label = new QLabel(&parent);
    label->setObjectName(name);
    label->setFixedSize(frame);
    // Qt stretches the picture to fill the frame, without keeping its proportions.
    label->setScaledContents(true);
    label->setStyleSheet(QString("QLabel { background: white; border: 1px solid %1; }").arg(kRule.name()));
    return label;
}

FramedPicture::FramedPicture(Form& form, const QString& name, const Field& field, QSize frame,
                             std::function<QImage(const QString&)> pictureOf)
    : Control(form, name),
      field_(field),
      label_(pictureFrame(form, name, frame)),
      pictureOf_(std::move(pictureOf)) {}

QWidget* FramedPicture::widget() const {
    return label_;
}

// shown_ is unset at first and after rewind(), and unset differs even from an empty text, so the
// next refresh always draws. A picture that could not be loaded is not tried again until the text
// changes or rewind() is called.
void FramedPicture::refresh() {
    const QString text = form_.recordWith(field_).value(field_).text();
    if (text == shown_)
        return;
    shown_ = text;
    label_->setPixmap(QPixmap::fromImage(pictureOf_(text)));
}

Item pictureField(const Field& path, QSize frame) {
    const Entry pathField = field(path, bilingual("照片檔名", "ImagePath")).width(46);
    const auto build = [=](Form& form) {
        // The button is named after the field, so "photo" gives "photobtn". The actions hold the
        // form by reference, so it must outlive them.
        const Command browse{.name = path.name() + "btn",
                             .icon = "folder_open",
                             .action = [&form, path] { choosePicture(form, path); },
                             .enabled = [&form] { return form.isEntering(); }};
        const Item picture([=](Form& on) {
            // An empty frame for a path that names no picture.
            const auto pictureOf = [&on](const QString& text) {
                const QString named = text.trimmed();
                const std::optional<QString> file =
                    named.isEmpty() ? std::nullopt : on.session().paths().find(named);
                return file ? QImage(*file) : QImage();
            };
            return Item::Built{new QLabel(&on),
                               on.add<FramedPicture>("Image1", path, frame, pictureOf).widget()};
        });
        return Column{Beside{pathField, browse}, picture}.build(form);
    };
    return Item(build, {pathField});
}

} // namespace pdvex
