#pragma once

#include <QDate>

#include <optional>

namespace pdvex {

class Form;

/// The month calendar (`kvcalendar`). Gives the day that was clicked last; Enter or a double-click also
/// closes the window.
std::optional<QDate> runCalendar(Form& form, QDate start);

} // namespace pdvex
