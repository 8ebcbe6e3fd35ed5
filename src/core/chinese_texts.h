#pragma once

#include <QString>

namespace pdvex {

class Store;
class Table;

// Texts stay Unicode in the program and the store. A conversion makes sure that every character has
// its place in the code page that it converts to, and throws an Error that names the first one without.

/// `big2gb`: a Big5 text as GB holds it, in simplified characters when `simplified`.
QString big2gb(const QString& text, bool simplified);
/// `gb2big`: a GB text in traditional characters, as Big5 holds it.
QString gb2big(const QString& text);

/// `setdb_code`: converts every text and memo field of every row of the table, "BIG" by gb2big(), "GB" by
/// big2gb() into simplified characters and "GB2" without; case does not matter, and any other target
/// changes nothing. All rows change in one transaction, or none does when one cannot be converted.
/// Returns the count of rows changed.
int setdb_code(Store& store, const Table& table, const QString& target);

} // namespace pdvex
