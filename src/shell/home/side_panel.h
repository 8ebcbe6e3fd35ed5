#pragma once

class QWidget;

namespace pdvex {

class Form;

/// The calendar, the information panel, the designer's credit and the adjustment button.
QWidget* sidePanel(Form& form);
/// For after the start program: a name that it has put in the designer's place is a company's.
void headCredit(Form& form);

} // namespace pdvex
