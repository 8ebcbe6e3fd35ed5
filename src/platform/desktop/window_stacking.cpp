#include "platform/desktop/window_stacking.h"

#include <QGuiApplication>
#include <QWindow>

namespace pdvex {

void ownWindowsStayAbove(QWindow& modal) {
    // Without a parent window Qt names the program's group as what a dialog belongs to, as the X11
    // conventions have it for a window that is modal for all of the program.
    if (QGuiApplication::platformName() == "xcb")
        modal.setTransientParent(nullptr);
}

} // namespace pdvex
