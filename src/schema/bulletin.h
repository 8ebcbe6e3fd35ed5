#pragma once

#include "platform/store/view.h"

namespace pdvex::db {

/// A message of the bulletin board.
struct CrPubmsg : Table {
    CrPubmsg();

    Integer pkno{this, "pkno"};         ///< message number
    Date pubdate{this, "pubdate"};      ///< date of publication
    Text pubrem{this, "pubrem", 50};    ///< the line shown
    Memo pubmemo{this, "pubmemo"};      ///< detailed content
    Integer pubmark{this, "pubmark"};   ///< 1 when shown on the board
    Integer runmark{this, "runmark"};   ///< 1 when shown in the scrolling line
    Integer runorder{this, "runorder"}; ///< place in the scrolling line, from 1

    Tag cr_pubmsgn{this, "cr_pubmsgn", {pkno}};
    Tag byDate{this, "by_date", {pubdate}, Tag::Private};
};

extern const CrPubmsg cr_pubmsg;

extern const View pubmsg_v;

} // namespace pdvex::db
