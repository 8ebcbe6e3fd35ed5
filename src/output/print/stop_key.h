#pragma once

#include <QObject>

namespace pdvex {

/// F4 ends a series of reports. This notices it in any window, for as long as it lives.
class StopKey : public QObject {
public:
    StopKey();

    /// Also looks at the keys that are waiting. All other waiting input is dropped, so that nothing else
    /// starts.
    bool wasPressed();

private:
    bool eventFilter(QObject*, QEvent* event) override;

    bool pressed_ = false;
    bool dropsInput_ = false;
};

} // namespace pdvex
