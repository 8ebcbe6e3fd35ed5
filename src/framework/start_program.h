#pragma once

#include <QString>

namespace pdvex {

class Form;

/// `msgbox` as site programs call it.
int showProgramBox(const QString& text);

/// Runs the site's start program of a form, if there is one, with the form as `ooKey`. When it fails the
/// user is told, and what it changed until then stays.
void runStartProgram(Form& form);

/// Runs the program behind a site's own button or right-click entry, with the form as `ooKey`. It is found
/// along the search path. The user is told when it is missing or fails.
void runFormProgram(Form& form, const QString& name);

} // namespace pdvex
