#pragma once

class QWindow;

namespace pdvex {

/// Makes a modal window the program's own rather than its parent window's, before it is shown, so that the
/// windows it owns stay above it. On X11 a window manager such as openbox raises a modal window of a parent
/// together with that parent and its family, and stacks the family's tool windows under the modal ones; one
/// that is modal for the whole program keeps its own above it. Elsewhere nothing changes: an owned window
/// stays above its owner.
void ownWindowsStayAbove(QWindow& modal);

} // namespace pdvex
