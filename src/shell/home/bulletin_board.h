#pragma once

class QWidget;

namespace pdvex {

class Workbench;

/// `pubcon`: the newest published messages, as they are when it is made. A click shows the full text.
QWidget* bulletinBoard(Workbench& bench);
/// `scromsg`: the scrolling line, which runs for as long as it lives.
QWidget* scrollingBar(Workbench& bench);

} // namespace pdvex
