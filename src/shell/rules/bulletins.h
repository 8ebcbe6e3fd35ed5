#pragma once

#include "platform/store/row_set.h"

namespace pdvex {

class Store;

/// The published messages, the newest first.
RowSet publishedBulletins(Store& store, int most);
/// The full text of the newest message of that number; empty when there is none.
QString bulletinText(Store& store, int number);
/// Gives the numbers after the highest stored one: a message marked -n takes the n-th, and one without a
/// number the next free one. Inside a transaction no two can get the same. Gives the highest it found.
int numberNewBulletins(Store& store);

/// The scrolling line: the messages in the order of `runorder`, each entering from the right and leaving
/// to the left, a character at a time. At the first missing number it starts again with 1.
class ScrollingLine {
public:
    explicit ScrollingLine(Store& store) : store_(store) {}

    void step();
    /// In full-width characters, so that every step is equally long.
    const QString& text() const { return shown_; }
    /// While a message enters, the text stands at the right edge; afterwards at the left.
    bool isEntering() const { return entering_; }

private:
    bool fetch();

    Store& store_;
    int next_ = 1;
    bool wantsMessage_ = true;
    QList<uint> message_;
    int steps_ = 0;
    QString shown_;
    bool entering_ = true;
};

} // namespace pdvex
