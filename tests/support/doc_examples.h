#pragma once

#include <QByteArray>
#include <QString>

namespace pdvex::test {

/// The example of a page in docs/ whose opening fence ends in this name, as in "```js prg/ex_pgoods.prg".
/// Fails the test when there is none.
QByteArray docExample(const QString& name, const QString& page = "customising.md");

} // namespace pdvex::test
