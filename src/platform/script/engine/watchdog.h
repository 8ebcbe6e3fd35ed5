#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace pdvex {

/// Times a running program from another thread. A stretch spent inside one call of C++, where a box may
/// be waiting for the user, does not count.
class Watchdog {
public:
    /// `interrupt` is called from the other thread once the program has run for twice its patience.
    Watchdog(std::chrono::milliseconds patience, std::function<void()> interrupt);

    /// Says, for as long as it lives, whether JavaScript or C++ is running.
    class Turn {
    public:
        Turn(Watchdog& watchdog, bool ofScript);
        ~Turn();
        Turn(const Turn&) = delete;

    private:
        Watchdog& watchdog_;
        bool before_;
    };

    bool isOverdue() const { return ticks_ >= kTicksOfPatience; }
    void restart() { ticks_ = 0; }

private:
    static constexpr int kTicksOfPatience = 50;

    void watch(const std::stop_token& stop, std::chrono::microseconds tick);

    std::function<void()> interrupt_;
    std::atomic<bool> inScript_ = false;
    std::atomic<unsigned> turns_ = 0;
    std::atomic<int> ticks_ = 0;
    std::jthread thread_;
};

} // namespace pdvex
