#pragma once

#include <QStringList>

#include <functional>

/// The reset of the printer set-up that layouts keep.
namespace pdvex {

/// A layout that was left as it was, and why.
struct UnresetLayout {
    QString name;
    QString reason;
};

/// Takes the printer block out of every report layout of the folder, and then out of every label layout,
/// and leaves all else in each file as it was. A layout that cannot be read or written is passed over.
/// `waitLine` is told of each layout before it is done.
std::vector<UnresetLayout> resetPrinterSetups(const QString& folder,
                                              const std::function<void(const QString&)>& waitLine);

} // namespace pdvex
