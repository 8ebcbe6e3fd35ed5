#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

namespace pdvex {

/// What the process of `runIsolated` may do besides using memory and writing its answer.
struct Confinement {
    /// The one file that it may open, to read; none when empty.
    QString readable;
    /// After this the process is ended and the work has failed.
    std::chrono::milliseconds timeLimit = std::chrono::minutes(1);
};

/// Runs `work` in a process of its own and gives the bytes that it returned; nothing when it threw, died,
/// reached for anything that `confinement` does not leave it, or ran out of time. `work` is given the name
/// by which it may open `confinement.readable`, to hand on to its library as it stands.
///
/// For libraries that read files from outside: a file made to break one cannot bring the program down or
/// read the program's memory, and where the system can confine a process (Linux) one that takes the
/// library over can do no more than read that file and answer. `work` must not touch windows, the store or
/// anything shared. Where a process cannot be copied (Windows) `work` runs in the program, as it is.
std::optional<QByteArray> runIsolated(const std::function<QByteArray(const char* readable)>& work,
                                      const Confinement& confinement = {});

} // namespace pdvex
