#pragma once

namespace pdvex {

class Workbench;

/// `bomimport`: asks for a file, and has the site's import program make bills of it.
void importBills(Workbench& bench);

} // namespace pdvex
