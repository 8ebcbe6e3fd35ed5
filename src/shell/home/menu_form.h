#pragma once

namespace pdvex {

class Registry;

/// `fmenuv5`, the front screen: the home page and the three flow charts. The main window lays it under
/// all other screens.
void registerMenuForm(Registry& registry);

} // namespace pdvex
