#pragma once

namespace pdvex {

class Printers;
class SiteProgram;

/// Offers the program `setprinter` with its table `csResult`, `set92pzno` and `genlnk`.
void offerWorkstationProcedures(SiteProgram& program, Printers& printers);

} // namespace pdvex
