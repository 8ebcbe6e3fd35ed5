#pragma once

#include "platform/store/table.h"

namespace pdvex::db {

/// A file that every workstation of a firm on a database server reads alike: the settings file, a layout or
/// a site program. Each workstation works on copies in its program folder (`core/shared_files.h`).
struct SiteFile : Table {
    SiteFile();

    Text name{this, "name",
              200}; ///< its path in the program folder, in small letters, such as `rpt/pmop.frx`
    Memo content{this, "content"};    ///< its bytes, in base64
    Integer version{this, "version"}; ///< 1 when it came, and one more with each change
    Text stamp{this, "stamp", 23};    ///< when it last changed, `yyyy-MM-ddTHH:mm:ss.zzz` in UTC
    Logical made{this, "made"};       ///< as the program made it: nobody has changed it since
    Logical gone{this, "gone"};       ///< a workstation deleted it; `content` is then empty

    Tag sitefilen{this, "sitefilen", {name}};
};

extern const SiteFile sitefile;

/// Kept only on a database server, beside the firm's data; a firm in files has its program folder.
const Database& siteDatabase();

} // namespace pdvex::db
