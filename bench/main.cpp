/*
 * Runs the benchmark's rows and prints one line of tab-separated figures for each. Row objects in
 * the other sources enter their measuring function in the map behind rows() while statics are
 * constructed, so the map is filled before main() looks up the names it was given. A measuring
 * function comes back here through measureInTurns() or timeInTurns(), which both rest on inTurns()
 * for the warm-up, the alternation and the medians.
 */
#include "bench.h"
#include "firms.h"
#include "support/screenless.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace pdvex::bench {
namespace {

auto& rows() {
    // A static inside the function exists from its first use, whichever source's Row is
    // constructed first. The map also sorts the rows by name, which is the order they run in.
    static std::map<QString, std::function<Figures()>> byName;
    return byName;
}

double median(std::vector<double> figures) {
    std::ranges::sort(figures);
    // For an even count this is the upper of the two middle figures. There must be at least one
    // figure, so callers need one round or more.
    return figures[figures.size() / 2];
}

} // namespace

Row::Row(const QString& name, std::function<Figures()> measure) {
    // A second row of the same name would replace the first.
    rows()[name] = std::move(measure);
}

double milliseconds(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

namespace {

/// The medians of each, timed in turns after one round to warm up.
std::vector<double> inTurns(int rounds, const std::vector<std::function<double()>>& each) {
    for (const auto& measure : each)
        measure();
    std::vector<std::vector<double>> figures(each.size());
    for (int round = 0; round < rounds; ++round) {
        for (size_t i = 0; i < each.size(); ++i)
            figures[i].push_back(each[i]());
    }
    std::vector<double> medians;
    for (const auto& one : figures)
        medians.push_back(median(one));
    return medians;
}

std::function<double()> timed(const std::function<void()>& work) {
    // Holds a reference to the work, not a copy, so the result must not outlive the caller's
    // function object.
    return [&work] { return milliseconds(work); };
}

} // namespace

Figures measureInTurns(int rounds, const std::function<double()>& ours,
                       const std::function<double()>& floor) {
    const std::vector<double> medians = inTurns(rounds, {ours, floor});
    return {medians[0], medians[1]};
}

Figures timeInTurns(int rounds, const std::function<void()>& ours, const std::function<void()>& floor) {
    return measureInTurns(rounds, timed(ours), timed(floor));
}

Figures timeInTurns(int rounds, const std::function<void()>& ours, const std::function<void()>& floor,
                    const std::function<void()>& nearerFloor) {
    const std::vector<double> medians = inTurns(rounds, {timed(ours), timed(floor), timed(nearerFloor)});
    return {medians[0], medians[1], medians[2]};
}

} // namespace pdvex::bench

int main(int argc, char** argv) {
    pdvex::test::prepareScreenless();
    const QApplication application(argc, argv);

    const QStringList wanted = QApplication::arguments().mid(1);
    // All names are checked before anything is measured, so a mistyped one does not show up only
    // after a long run.
    for (const QString& name : wanted)
        if (!pdvex::bench::rows().contains(name)) {
            std::fprintf(stderr, "There is no row named %s.\n", qPrintable(name));
            return 2;
        }
    for (const auto& [name, measure] : pdvex::bench::rows()) {
        if (!wanted.isEmpty() && !wanted.contains(name))
            continue;
        const auto [ours, floor, nearerFloor] = measure();
        // The last figure is the ratio: 30 against 20 prints 1.50, and a lower one is better.
        std::printf("%s\t%.2f\t%.2f\t%.2f", qPrintable(name), ours, floor, ours / floor);
        if (nearerFloor)
            std::printf("\t%.2f\t%.2f", *nearerFloor, ours / *nearerFloor);
        std::printf("\n");
        // Each line goes out as soon as its row is done, even into a pipe.
        std::fflush(stdout);
    }
    pdvex::bench::removeCopies();
}
