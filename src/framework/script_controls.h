#pragma once

#include "platform/script/script_object.h"

namespace pdvex {

class Form;

/// A form as site programs see it: its controls by name, with the properties of docs/customising.md.
ScriptObjectPtr scriptObjectOf(Form& form);

} // namespace pdvex
