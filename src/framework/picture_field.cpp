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

/// An empty frame for a path that names no picture.
class Picture : public Control {
public:
    Picture(Form& form, const Field& path, QSize frame)
        : Control(form, "Image1"), path_(path), label_(pictureFrame(form, "Image1", frame)) {}

    QWidget* widget() const override { return label_; }
    bool canEnter() const override { return false; }
    void rewind() override { shown_.reset(); }
    void refresh() override {
        const QString path = form_.recordWith(path_).value(path_).text().trimmed();
        if (path == std::exchange(shown_, path))
            return;
        const std::optional<QString> file =
            path.isEmpty() ? std::nullopt : form_.session().paths().find(path);
        label_->setPixmap(file ? QPixmap::fromImage(QImage(*file)) : QPixmap());
    }

private:
    Field path_;
    QLabel* label_;
    std::optional<QString> shown_;
};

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
    label->setScaledContents(true);
    label->setStyleSheet(QString("QLabel { background: white; border: 1px solid %1; }").arg(kRule.name()));
    return label;
}

Item pictureField(const Field& path, QSize frame) {
    const Entry pathField = field(path, bilingual("照片檔名", "ImagePath")).width(46);
    const auto build = [=](Form& form) {
        const Command browse{.name = path.name() + "btn",
                             .icon = "folder_open",
                             .action = [&form, path] { choosePicture(form, path); },
                             .enabled = [&form] { return form.isEntering(); }};
        const Item picture([=](Form& on) {
            return Item::Built{new QLabel(&on), on.add<Picture>(path, frame).widget()};
        });
        return Column{Beside{pathField, browse}, picture}.build(form);
    };
    return Item(build, {pathField});
}

} // namespace pdvex
