/*
 * Binds the message table to cr and builds its view, newest pubdate first, updatable by pkno.
 */
#include "schema/bulletin.h"

namespace pdvex::db {

CrPubmsg::CrPubmsg() : Table("cr", "cr_pubmsg") {}

const CrPubmsg cr_pubmsg;

const View pubmsg_v =
    View("pubmsg_v", from(cr_pubmsg).orderBy({descending(cr_pubmsg.pubdate)})).updatable({cr_pubmsg.pkno});

} // namespace pdvex::db
