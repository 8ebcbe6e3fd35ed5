#pragma once

#include <QString>

/// The language of the shared messages and captions. It holds for the whole program, as a locale would.
namespace pdvex {

bool english();
void setEnglish(bool on);

/// The one of the two UTF-8 texts that is in the language in force.
QString bilingual(const char* zh, const char* en);

} // namespace pdvex
