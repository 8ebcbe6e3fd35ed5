#pragma once

namespace pdvex {

class RowBuffer;

/// Before a save: gives each project its short description. Throws Refusal for a code that repeats.
void prepareProjects(RowBuffer& projects);

} // namespace pdvex
