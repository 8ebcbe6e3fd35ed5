#pragma once

namespace pdvex {

class SiteProgram;

/// Offers site programs the repairs of table and memo headers, `UFIXDBF`, `UFIXFPT` and `FixTable`, with
/// the byte-order routines `Dec2Word`, `Word2Dec`, `UnMSBLSB` and `ToMSBLSB`, and `errHandler`.
void offerRepairProcedures(SiteProgram& program);

} // namespace pdvex
