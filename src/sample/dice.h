#pragma once

#include <QRandomGenerator>

namespace pdvex::sample {

/// Chance that repeats for the same seed.
class Dice {
public:
    explicit Dice(quint32 seed) : generator_(seed) {}

    /// Both ends included.
    int between(int low, int high) { return generator_.bounded(low, high + 1); }
    bool percent(int chance) { return between(1, 100) <= chance; }
    const auto& oneOf(const auto& choices) { return choices[between(0, int(std::size(choices)) - 1)]; }

private:
    QRandomGenerator generator_;
};

} // namespace pdvex::sample
