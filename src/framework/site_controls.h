#pragma once

#include <QString>

namespace pdvex {

class Form;

/// `AddObject` of site programs: adds a `udfbtn`, `msmail`, `lbox` or `getimage` to the form. `source` names
/// the field that stores a picture's path, if one does. An unknown class or a name in use is an Error.
void addSiteControl(Form& form, const QString& name, const QString& className, const QString& source);

} // namespace pdvex
