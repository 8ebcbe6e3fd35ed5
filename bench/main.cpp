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
    static std::map<QString, std::function<Figures()>> byName;
    return byName;
}

double median(std::vector<double> figures) {
    std::ranges::sort(figures);
    return figures[figures.size() / 2];
}

} // namespace

Row::Row(const QString& name, std::function<Figures()> measure) {
    rows()[name] = std::move(measure);
}

double milliseconds(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

Figures measureInTurns(int rounds, const std::function<double()>& ours,
                       const std::function<double()>& floor) {
    ours();
    floor();
    std::vector<double> ourTimes, floorTimes;
    for (int round = 0; round < rounds; ++round) {
        ourTimes.push_back(ours());
        floorTimes.push_back(floor());
    }
    return {median(ourTimes), median(floorTimes)};
}

Figures timeInTurns(int rounds, const std::function<void()>& ours, const std::function<void()>& floor) {
    return measureInTurns(
        rounds, [&] { return milliseconds(ours); }, [&] { return milliseconds(floor); });
}

} // namespace pdvex::bench

int main(int argc, char** argv) {
    pdvex::test::prepareScreenless();
    const QApplication application(argc, argv);

    const QStringList wanted = QApplication::arguments().mid(1);
    for (const QString& name : wanted)
        if (!pdvex::bench::rows().contains(name)) {
            std::fprintf(stderr, "There is no row named %s.\n", qPrintable(name));
            return 2;
        }
    for (const auto& [name, measure] : pdvex::bench::rows()) {
        if (!wanted.isEmpty() && !wanted.contains(name))
            continue;
        const auto [ours, floor] = measure();
        std::printf("%s\t%.2f\t%.2f\t%.2f\n", qPrintable(name), ours, floor, ours / floor);
        std::fflush(stdout);
    }
    pdvex::bench::removeCopies();
}
