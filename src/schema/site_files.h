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
    Text stamp{this, "stamp",
               23}; ///< when it last changed, `yyyy-MM-ddTHH:mm:ss.zzz` in UTC, by the server's clock
    Logical made{this, "made"};      ///< as the program made it: nobody has changed it since
    Logical gone{this, "gone"};      ///< a workstation deleted it; `content` is then empty
    Text writer{this, "writer", 40}; ///< the workstation whose change it holds; empty from earlier versions
    /// Versions of other workstations that this one replaced without its sender having seen them, kept for
    /// their writers until each has its copy: JSON.
    Memo gaveway{this, "gaveway"};
    /// Of the settings file, when each setting was last changed and by whom: JSON.
    Memo times{this, "times"};

    Tag sitefilen{this, "sitefilen", {name}};
};

extern const SiteFile sitefile;

/// Kept only on a database server, beside the firm's data; a firm in files has its program folder.
const Database& siteDatabase();

} // namespace pdvex::db
