/*
 * Defines the site file table and the database that lists it, built once on the first call of
 * siteDatabase and returned by reference afterwards.
 */
#include "schema/site_files.h"

namespace pdvex::db {

SiteFile::SiteFile() : Table("site", "sitefile") {}

const SiteFile sitefile;

const Database& siteDatabase() {
    static const Database database{.name = "site", .tables = {&sitefile}};
    return database;
}

} // namespace pdvex::db
