#include "app/application/all_screens.h"

#include "output/adjust/adjustment_window.h"
#include "products/screens/screens.h"

namespace pdvex {

Registry allScreens() {
    Registry registry;
    registerAdjustmentWindows(registry);

    // Products
    registerPhraseBook(registry);
    registerProcessSteps(registry);
    registerProductionLinePrint(registry);

    return registry;
}

} // namespace pdvex
