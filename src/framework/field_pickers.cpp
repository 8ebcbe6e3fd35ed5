#include "framework/field_pickers.h"

#include "core/shared_procedures.h"
#include "framework/calendar.h"
#include "framework/dialog.h"
#include "framework/picture_field.h"

#include <QFileDialog>

namespace pdvex {
namespace {

QString namedOrChosen(Form& form, const Record& record, const Field& path) {
    const QString named = record.value(path).text().trimmed();
    return named.isEmpty() ? QDir::toNativeSeparators(QFileDialog::getOpenFileName(&form)) : named;
}

} // namespace

void pickDate(Form& form, Record& record, const Field& date) {
    const QDate held = record.value(date).date();
    if (const std::optional<QDate> day = runCalendar(form, held.isValid() ? held : form.session().today()))
        record.set(date, *day);
}

void pickPicture(Form& form, Record& record, const Field& path) {
    const Text shownPath("photopath", path.width());
    Dialog window(form.bench(), "showphoto", "照片資料");
    window.setContent(pictureField(shownPath));
    window.record().set(shownPath, namedOrChosen(form, record, path));
    if (window.ask())
        record.set(path, window.record()[shownPath]);
}

void pickSpreadsheet(Form& form, Record& record, const Field& path) {
    if (const QString file = namedOrChosen(form, record, path); !file.isEmpty()) {
        record.set(path, file);
        openDocument(form.session(), file);
    }
}

} // namespace pdvex
