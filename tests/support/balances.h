#pragma once

#include <QStringList>

namespace pdvex {
class Store;
}

namespace pdvex::test {

/// Works every balance out anew from the stored documents, by rules of its own rather than the program's,
/// and gives a line for each that is stored otherwise. All balances must have started at 0.
QStringList wrongBalances(Store& store);

} // namespace pdvex::test
