#include "app/application/all_screens.h"

#include "products/screens/screens.h"

namespace pdvex {

Registry allScreens() {
    Registry registry;

    // Products
    registerPhraseBook(registry);
    registerProcessSteps(registry);

    return registry;
}

} // namespace pdvex
