/*
 * Offers single pads of the main menu as pop-up menus at the mouse. Each is registered as a
 * chooser that builds its menu afresh when asked, so the bars are enabled by the state of that
 * moment.
 */
#include "shell/shortcut_menus.h"

#include "framework/messages.h"
#include "framework/workbench.h"
#include "shell/menu_table.h"

#include <QCursor>
#include <QMenu>

namespace pdvex {
namespace {

std::optional<QString> popUp(Workbench& bench, const QString& padPrompt) {
    // The prompt must be exactly that of a pad in the main menu.
    const auto pad = std::ranges::find(mainMenu(), padPrompt, &MenuPad::prompt);
    QMenu menu(&bench);
    std::map<QAction*, const MenuBar*> bars;
    for (const MenuBar& bar : pad->bars) {
        if (!menu.isEmpty())
            menu.addSeparator();
        QAction* action = menu.addAction(bar.prompt);
        // A bar that isn't offered stays visible but can't be chosen.
        action->setEnabled(isOffered(bench, bar));
        bars[action] = &bar;
    }
    // exec() gives null when the menu is closed without a choice; nothing is opened then.
    QAction* chosen = menu.exec(QCursor::pos());
    if (!chosen)
        return std::nullopt;
    const MenuBar& bar = *bars[chosen];
    bench.open(bar.screen, bar.place);
    return bar.screen;
}

} // namespace

void registerShortcutMenus(Registry& registry) {
    for (const auto& [name, pad] : {std::pair("mmenu_pd", "生產進度"), std::pair("mmenu_pdm", "用料管理"),
                                    std::pair("mmenu_pdi", "生產實績")}) {
        registry.addChooser(
            name, {.ask = [pad](Workbench& bench, const QString&) { return popUp(bench, QString(pad)); }});
    }
}

} // namespace pdvex
