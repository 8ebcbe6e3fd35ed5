#pragma once

namespace pdvex {

class Registry;

/// `mmenu_pd`, `mmenu_pdm` and `mmenu_pdi`: the bars of the pads 生產進度, 用料管理 and 生產實績 as a
/// pop-up at the mouse, under the rule of the menu bar. A chosen bar opens its screen, whose name the
/// chooser gives back.
void registerShortcutMenus(Registry& registry);

} // namespace pdvex
