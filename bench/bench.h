#pragma once

#include <QString>

#include <functional>
#include <optional>

/// Each row of the benchmark is one source file in this folder, with one `const Row`.
namespace pdvex::bench {

/// Medians, both in the same unit: milliseconds unless the row says otherwise.
struct Figures {
    double ours;
    double floor;
    /// A second floor nearer to the work, for a row that shows what the program adds beyond it.
    std::optional<double> nearerFloor;
};

/// Constructing one adds it to the benchmark.
struct Row {
    Row(const QString& name, std::function<Figures()> measure);
};

double milliseconds(const std::function<void()>& work);

/// As timeInTurns(), for work that times itself and gives its figure.
Figures measureInTurns(int rounds, const std::function<double()>& ours, const std::function<double()>& floor);

/// Times the two in turns, so that a busy machine slows both alike, after one round to warm up.
Figures timeInTurns(int rounds, const std::function<void()>& ours, const std::function<void()>& floor);
/// As above, with a nearer floor timed in the same turns.
Figures timeInTurns(int rounds, const std::function<void()>& ours, const std::function<void()>& floor,
                    const std::function<void()>& nearerFloor);

} // namespace pdvex::bench
