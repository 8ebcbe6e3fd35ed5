/*
 * Watches the whole application through an event filter, so the application object must exist
 * before a StopKey is made. Once F4 was seen, the answer stays true.
 */
#include "output/print/stop_key.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>

namespace pdvex {

StopKey::StopKey() {
    QCoreApplication::instance()->installEventFilter(this);
}

bool StopKey::wasPressed() {
    const QScopedValueRollback dropping(dropsInput_, true);
    QCoreApplication::processEvents();
    return pressed_;
}

bool StopKey::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->keyCombination() == Qt::Key_F4)
        pressed_ = true;
    // Returning true discards an event. F4 is noted beforehand, so it counts although it is
    // dropped too.
    return dropsInput_ &&
           (event->isInputEvent() || event->type() == QEvent::Shortcut || event->type() == QEvent::Close);
}

} // namespace pdvex
