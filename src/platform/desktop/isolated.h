#pragma once

#include <QByteArray>

#include <functional>
#include <optional>

namespace pdvex {

/// Runs `work` in a process of its own and gives the bytes that it returned; nothing when it threw or
/// died. For libraries that read files from outside: a file made to break one cannot bring the program
/// down, or read the program's memory. `work` must not touch windows, the store or anything shared.
std::optional<QByteArray> runIsolated(const std::function<QByteArray()>& work);

} // namespace pdvex
