#pragma once

#include "core/numbering.h"

#include <QStringList>

namespace pdvex {

/// Something that the program numbers, and the modes that a site can choose for it.
struct NumberedDocument {
    QString caption;
    Numbering numbering;
    QStringList modes;
};

std::vector<NumberedDocument> numberedDocuments();

/// The last continuous number that was taken; empty before the first.
QString lastNumber(Store& store, const Text& counter);

/// Makes the numbers continue from this one. The other counters of its row are not written.
void setLastNumber(Store& store, const Text& counter, const QString& number);

} // namespace pdvex
