#include "framework/composite_fields.h"

#include "core/language.h"
#include "framework/form.h"
#include "framework/messages.h"
#include "framework/picture_field.h"
#include "framework/theme.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/paths.h"

#include <QBuffer>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QScrollArea>
#include <QSlider>
#include <QVBoxLayout>

namespace pdvex {
namespace {

Entry captioned(Entry entry) {
    if (entry.caption.isEmpty())
        entry.caption = "說明";
    return entry;
}

/// The content as one widget, named as the group.
Item group(const QString& kind, const Item& content) {
    const auto build = [kind, content](Form& form) {
        Item::Built built = Column{content}.build(form);
        built.widget->setObjectName(form.nextName(kind));
        return built;
    };
    return Item(build, {content});
}

/// Follows the value while adding or editing; otherwise a move is undone at the next refresh.
class Slider : public Control {
public:
    Slider(Form& form, const Field& value, int lowest, int highest)
        : Control(form, value.name() + "_slider"),
          value_(value),
          slider_(new QSlider(Qt::Horizontal, &form)) {
        slider_->setObjectName(objectName());
        slider_->setRange(lowest, highest);
        slider_->setFocusPolicy(Qt::NoFocus);
        slider_->setMinimumWidth(240);
        slider_->setTickPosition(QSlider::TicksBelow);
        slider_->setTickInterval(std::max(1, (highest - lowest) / 10));
        connect(slider_, &QSlider::valueChanged, this, [this](int position) {
            if (!form_.isEntering())
                return;
            form_.recordWith(value_).set(value_, position);
            form_.refresh();
        });
        connect(slider_, &QSlider::sliderReleased, this, [this] { refresh(); });
    }

    QWidget* widget() const override { return slider_; }
    bool canEnter() const override { return false; }
    void refresh() override {
        const QSignalBlocker quiet(slider_);
        if (!slider_->isSliderDown())
            slider_->setValue(int(form_.recordWith(value_).value(value_).number().rounded(0).toInt()));
    }

private:
    Field value_;
    QSlider* slider_;
};

void choosePhoto(Form& form, const Field& field) {
    QFileDialog dialog(&form, "請選一張圖形檔:", form.session().paths().resolve("jpg"), "BMP (*.bmp *.BMP)");
    dialog.setObjectName("photofile");
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setLabelText(QFileDialog::Accept, "選擇");
    if (dialog.exec() == QDialog::Accepted) {
        const QString file = dialog.selectedFiles().value(0);
        const QImage picture(file);
        if (picture.isNull())
            throw Refusal(bilingual("%1 不是可讀的圖形檔", "%1 is not a picture that can be read").arg(file));
        form.recordWith(field).set(field, storedPhoto(picture));
    }
    form.refresh();
}

QImage storedPicture(Form& form, const Field& field) {
    return photoOf(form.recordWith(field).value(field).text());
}

/// In the desktop's program for pictures. What it changes there stays in its own file.
void editPhoto(Form& form, const Field& field) {
    const QImage picture = storedPicture(form, field);
    if (picture.isNull())
        return;
    const QString path = form.session().tempfile('F') + ".png";
    if (!picture.save(path) || !form.session().desktop().open(path))
        msgbox(bilingual("W沒有可開啟圖形檔的程式", "WNo program opens pictures"));
}

void enlargePhoto(Form& form, const Field& field) {
    const QImage picture = storedPicture(form, field);
    if (picture.isNull())
        return;
    QDialog window(&form);
    window.setObjectName("photowindow");
    window.setWindowTitle(bilingual("照片處理", "Photo"));
    auto* shown = new QLabel;
    shown->setPixmap(QPixmap::fromImage(picture));
    auto* scroll = new QScrollArea;
    scroll->setWidget(shown);
    scroll->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(&window))->addWidget(scroll);
    window.resize(picture.size().grownBy({24, 24, 24, 24}).boundedTo(form.window()->size() * 0.9));
    window.exec();
}

} // namespace

Item dbgetkey(Entry first, Entry second) {
    return group("dbgetkey", Row{captioned(std::move(first)), captioned(std::move(second))});
}

Item db3getkey(Entry first, Entry second, Entry third) {
    return group("db3getkey",
                 Row{captioned(std::move(first)), captioned(std::move(second)), captioned(std::move(third))});
}

Item dbfgetkey(Entry first, Entry second) {
    return group("dbfgetkey", Row{captioned(std::move(first)), captioned(std::move(second))});
}

Item dbwgetkey(const std::array<Command, 4>& buttons, const std::array<Entry, 7>& dates,
               const QString& caption) {
    std::array<Command, 4> bare = buttons;
    for (Command& button : bare) {
        button.tip = button.tip.isEmpty() ? button.caption : button.tip;
        button.caption.clear();
    }
    std::array<Entry, 7> shown = dates;
    for (Entry& date : shown)
        date.caption.clear();
    shown[2].visible(false);
    return group("dbwgetkey",
                 Column{Beside{bare[0], shown[0], shown[1], bare[1], bare[2], bare[3]},
                        Row{note(caption), Beside{shown[2], shown[3], shown[4], shown[5], shown[6]}}});
}

Item getslider(const Field& value, int lowest, int highest) {
    const Entry readOut = field(value, "目前刻度").named(value.name());
    const Item slider([=](Form& form) {
        return Item::Built{nullptr, form.add<Slider>(value, lowest, highest).widget()};
    });
    return group("getslider", Row{Beside{slider, readOut}});
}

Item getphoto(const Field& pphofield, QSize frame) {
    const auto build = [=](Form& form) {
        const auto entering = [&form] { return form.isEntering(); };
        const auto reported = [&form](std::function<void()> action) {
            return [&form, action] { form.reporting(action); };
        };
        const Command add{.name = "addphoto",
                          .caption = "新增",
                          .icon = "add_photo_alternate",
                          .action = reported([&form, pphofield] { choosePhoto(form, pphofield); }),
                          .enabled = entering};
        const Command edit{.name = "editphoto",
                           .caption = "修改",
                           .icon = "edit",
                           .action = reported([&form, pphofield] { editPhoto(form, pphofield); }),
                           .enabled = entering};
        const Command enlarge{.name = "zoomphoto",
                              .caption = "放大",
                              .icon = "zoom_in",
                              .action = [&form, pphofield] { enlargePhoto(form, pphofield); }};
        const Item picture([=](Form& on) {
            return Item::Built{nullptr,
                               on.add<FramedPicture>("photokey", pphofield, frame, photoOf).widget()};
        });
        Item::Built built =
            Column{note("照片處理"), picture, bar("photobar", {add, edit, enlarge}, Button::Look::Compact)}
                .build(form);
        built.widget->setObjectName(form.nextName("getphoto"));
        return built;
    };
    return Item(build);
}

QImage photoOf(const QString& stored) {
    return QImage::fromData(QByteArray::fromBase64(stored.toLatin1()), "PNG");
}

QString storedPhoto(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

} // namespace pdvex
