#pragma once

#include <QString>

#include <optional>

namespace pdvex {

class Workbench;

/// Offers the phrases of a group and of the shared groups. Nothing when none is chosen.
/// The shared group has an English name too, which labelled fields don't use.
std::optional<QString> choosePhrase(Workbench& bench, const QString& group, bool labelledField);

} // namespace pdvex
