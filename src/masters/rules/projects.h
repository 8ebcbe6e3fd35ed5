#pragma once

namespace pdvex {

class RowBuffer;

/// Before a save, over every row, those without a code too: gives each project its short description.
/// Throws Refusal for a code that repeats, a blank one included.
void prepareProjects(RowBuffer& projects);

} // namespace pdvex
