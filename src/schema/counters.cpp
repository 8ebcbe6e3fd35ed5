/*
 * Binds the number counters to pd: one table with a column per document type, and six tables
 * sharing the PeriodCounter layout that differ just in name.
 */
#include "schema/counters.h"

namespace pdvex::db {

Mseqno::Mseqno() : Table("pd", "mseqno") {}
PeriodCounter::PeriodCounter(const QString& name) : Table("pd", name) {}

const Mseqno mseqno;
const PeriodCounter oseqno("oseqno");
const PeriodCounter mopseqno("mopseqno");
const PeriodCounter inpseqno("inpseqno");
const PeriodCounter omseqno("omseqno");
const PeriodCounter oiseqno("oiseqno");
const PeriodCounter otsseqno("otsseqno");

} // namespace pdvex::db
