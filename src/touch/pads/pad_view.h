#pragma once

#include "touch/host/common.h"
#include "touch/pads/pad_host.h"

#include <QWidget>

#include <functional>

namespace pdvex::touch {

/// A pad on the screen: it draws the keys of a Pad as they are described, whatever their kind, and hands
/// a touch on a key or on the pager to its owner.
class PadView : public QWidget {
public:
    /// `columns` keys a row; the pager takes the last key's place.
    PadView(PadHost& host, QString container, int columns, QWidget* parent = nullptr);

    std::function<void(int key)> onTouch;
    std::function<void(Turn)> onPage;

    /// Draws the keys and the pager again from the host's pad.
    void refreshKeys();

    const QString& container() const { return container_; }

private:
    class KeyView;

    PadHost& host_;
    QString container_;
    std::vector<KeyView*> keys_;
    QWidget* pager_ = nullptr;
};

} // namespace pdvex::touch
