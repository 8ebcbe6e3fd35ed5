#pragma once

#include <QString>

namespace pdvex {

class Form;

/// `msgbox` as site programs call it.
int showProgramBox(const QString& text);

/// Runs the site's start program of a form, if there is one, with the form as `ooKey`. When it fails the
/// user is told, and what it changed until then stays.
void runStartProgram(Form& form);

} // namespace pdvex
