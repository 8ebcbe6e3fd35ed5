// What the program costs as a process: the time to its painted main form, and its peak memory in megabytes.

#include "bench.h"
#include "firms.h"

namespace pdvex::bench {
namespace {

const Row start("start", [] {
    const QString folder = folderOf(Firm::Large);
    return timeInTurns(
        11, [&] { runProgram("whole_program", {}, folder); }, [] { runProgram("empty_window"); });
});

const Row memory("memory", [] {
    const auto peakOn = [](Firm firm) {
        return [firm] {
            return runProgram("whole_program", {"manucmd", "mop", "goods"}, folderOf(firm)).toDouble();
        };
    };
    return measureInTurns(3, peakOn(Firm::Large), peakOn(Firm::Small));
});

} // namespace
} // namespace pdvex::bench
