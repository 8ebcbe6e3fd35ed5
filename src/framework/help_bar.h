#pragma once

#include "framework/layout.h"

namespace pdvex {

class Workbench;

/// Calculator, help and calendar (`fhelp`). The help button works only with a topic.
Item helpBar(Form& form, const QString& topic = {});

/// The calendar, for looking dates up.
void showCalendar(Form& form);

/// A date with a button beside it, whose calendar puts the day chosen into the field.
Item withCalendar(const Entry& date);

/// The help texts, at the first one whose title begins with `topic`, or whose number it is.
void showHelp(Workbench& bench, const QString& topic = {});

} // namespace pdvex
