#pragma once

namespace pdvex {

class SiteProgram;

/// Offers the program `SendMailByGmail(from, to, subject, body, files, account, password)`, which sends a
/// message through the site's mail server and tells the user in a box how it went, and `M_Carray(text,
/// separator, array)`, which cuts a text into the elements of an array.
void offerMailProcedures(SiteProgram& program);

} // namespace pdvex
