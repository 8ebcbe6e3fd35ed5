// What the program costs as a process: the time to its painted main form, and its peak memory in megabytes.
// Start has a second floor: a window that draws only the main form's texts, each in its font, so that what
// the program adds beyond its fonts and their glyphs shows apart.

#include "bench.h"
#include "firms.h"
#include "platform/desktop/files.h"

namespace pdvex::bench {
namespace {

const Row start("start", [] {
    const QString folder = folderOf(Firm::Large);
    const QString texts = folder + "/main-form-texts.txt";
    writeFile(texts, runProgram("whole_program", {"--texts"}, folder).toUtf8());
    return timeInTurns(
        11, [&] { runProgram("whole_program", {}, folder); }, [] { runProgram("empty_window"); },
        [&] { runProgram("main_form_texts", {texts}); });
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
