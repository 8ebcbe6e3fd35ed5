#include "framework/calendar.h"

#include "core/language.h"
#include "framework/form.h"

#include <QCalendarWidget>
#include <QDialog>
#include <QVBoxLayout>

namespace pdvex {

std::optional<QDate> runCalendar(Form& form, QDate start) {
    QDialog window(&form);
    window.setObjectName("kvcalendar");
    window.setWindowTitle(bilingual("萬年曆", "Calendar"));
    window.setPalette(form.palette());
    auto* calendar = new QCalendarWidget;
    calendar->setLocale(english() ? QLocale(QLocale::English) : QLocale(QLocale::Chinese, QLocale::Taiwan));
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setSelectedDate(start);
    (new QVBoxLayout(&window))->addWidget(calendar);
    calendar->setFocus();

    std::optional<QDate> chosen;
    for (const auto signal : {&QCalendarWidget::clicked, &QCalendarWidget::activated})
        QObject::connect(calendar, signal, &window, [&](QDate day) { chosen = day; });
    QObject::connect(calendar, &QCalendarWidget::activated, &window, &QDialog::accept);
    window.exec();
    return chosen;
}

} // namespace pdvex
