#pragma once

#include "framework/entry.h"

#include <QString>

#include <optional>

namespace pdvex {

class Workbench;

/// Offers the phrases of a group and of the shared groups. Nothing when none is chosen.
/// The shared group has an English name too, which labelled fields don't use.
std::optional<QString> choosePhrase(Workbench& bench, const QString& group, bool labelledField);
/// The same from the phrase table of the server. A labelled field also keeps to the rows of `reference`,
/// when that is not empty. A server that cannot be asked is told, and nothing is chosen.
std::optional<QString> chooseServerPhrase(Workbench& bench, const Entry::Phrases& phrases,
                                          const QString& group, bool labelledField, const QString& reference);

} // namespace pdvex
