/*
 * Defines the serial counters of st, where the group counters share one layout and differ in name
 * and width.
 */
#include "schema/master_counters.h"

namespace pdvex::db {

Baseqno::Baseqno() : Table("st", "baseqno") {}
Seqno::Seqno() : Table("st", "seqno") {}
// ctmkseq gets the tag ctmkseqn; ckno must stay declared before byGroup, whose key uses it.
GroupCounter::GroupCounter(const QString& name, int width)
    : Table("st", name),
      ckno(this, "ckno", width),
      seqno(this, "seqno", width),
      byGroup(this, name + 'n', {ckno}) {}

const Baseqno baseqno;
const Seqno seqno;
const GroupCounter ctmkseq("ctmkseq", 10);
const GroupCounter supkseq("supkseq", 10);
const GroupCounter goodkseq("goodkseq", 20);

} // namespace pdvex::db
