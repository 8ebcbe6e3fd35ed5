// Opening, stepping, picking and saving on the large firm against the small one. The row is the step whose
// ratio is worst.

#include "bench.h"
#include "firms.h"

#include <iostream>

namespace pdvex::bench {
namespace {

// Both workstations stay open through all the steps and share one driver, so each step has to
// bring its own to the front and leave it ready for the next round.
const Row growth("growth", [] {
    test::Driver user;
    Workstation large(user, Firm::Large);
    Workstation small(user, Firm::Small);

    const auto clicking = [&](const char* first, const char* timed) {
        return [&user, first, timed](Workstation& at) {
            at.open("manucmd");
            // This click is not timed. For "last" it goes to the top, so that the timed click has
            // the whole way to go; for "next" it is simply one step more.
            user.click(first);
            return milliseconds([&] { user.click(timed); });
        };
    };
    const std::pair<const char*, std::function<double(Workstation&)>> steps[] = {
        {"open",
         [&](Workstation& at) {
             at.open("manucmd");
             user.click("closebtn");
             return milliseconds([&] { at.open("manucmd"); });
         }},
        {"next", clicking("nextbtn", "nextbtn")},
        {"last", clicking("topbtn", "endbtn")},
        {"picker",
         [&](Workstation& at) {
             // Only the F2 press is timed. Escape then closes the picker, and abortbtn leaves the
             // edit, so that the next round can begin it again.
             at.open("manucmd");
             user.click("editbtn");
             user.click("mtradeno");
             const double took = milliseconds([&] { user.press(Qt::Key_F2); });
             user.press(Qt::Key_Escape);
             at.comeToFront();
             user.click("abortbtn");
             return took;
         }},
        {"save",
         [](Workstation& at) {
             // The slip needs an order of its own, which is entered and saved before the clock
             // starts; only the slip's save counts.
             at.fillSlip(at.enterOrder());
             const double took = milliseconds([&] { at.save(); });
             at.stop();
             return took;
         }},
    };

    // Starts at a ratio of 0, so the first step with a positive ratio replaces it. After that, 30
    // ms against 20 (1.5) beats 80 ms against 80 (1.0).
    Figures worst{0, 1};
    for (const auto& [name, step] : steps) {
        const auto on = [&step = step](Workstation& at) { return [&] { return step(at); }; };
        const Figures figures = measureInTurns(15, on(large), on(small));
        std::cerr << "  growth of " << name << ": " << figures.ours << " ms against " << figures.floor
                  << '\n';
        if (figures.ours / figures.floor > worst.ours / worst.floor)
            worst = figures;
    }
    return worst;
});

} // namespace
} // namespace pdvex::bench
