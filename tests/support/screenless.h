#pragma once

namespace pdvex::test {

/// Makes the QApplication that is constructed next one that needs no display, and that a Driver can work.
void prepareScreenless();

} // namespace pdvex::test
