#pragma once

namespace pdvex {

class Registry;

/// `funpd8x6`, an older main screen: the in-plant work as one picture that fills the main window, whose
/// spots open the screens and the shortcut pop-ups of the reports.
void registerPicturePanel(Registry& registry);

} // namespace pdvex
