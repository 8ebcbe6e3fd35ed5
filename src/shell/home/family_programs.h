#pragma once

class QWidget;

namespace pdvex {

class Form;

/// The six buttons that start the programs of the family. Their paths are the form's properties
/// `psys01exe` and `psys01path` to `psys06exe` and `psys06path`, which a start program can change.
QWidget* familyButtons(Form& form);

} // namespace pdvex
