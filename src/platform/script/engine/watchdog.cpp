/*
 * A second thread wakes fifty times per patience and counts the ticks in which the program was
 * busy, while Turn objects mark through shared atomics which side is running.
 */
#include "platform/script/engine/watchdog.h"

#include <condition_variable>
#include <mutex>
#include <utility>

namespace pdvex {

Watchdog::Watchdog(std::chrono::milliseconds patience, std::function<void()> interrupt)
    : interrupt_(std::move(interrupt)), thread_([this, patience](const std::stop_token& stop) {
          watch(stop, std::chrono::microseconds(patience) / kTicksOfPatience);
      }) {}

void Watchdog::watch(const std::stop_token& stop, std::chrono::microseconds tick) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any sleeper;
    unsigned turnsSeen = 0;
    while (!sleeper.wait_for(lock, stop, tick, [&] { return stop.stop_requested(); })) {
        const unsigned turns = turns_;
        // One long stay in C++ adds at most the tick in which it began; many short calls change
        // `turns_` between looks and so do count.
        const bool busy = std::exchange(turnsSeen, turns) != turns || inScript_;
        // With a patience of 5000 ms a tick is 100 ms, so the interrupt comes after 100 busy
        // ticks, about 10 s, and again at each later busy tick in script until restart().
        if (busy && ++ticks_ >= 2 * kTicksOfPatience && inScript_)
            interrupt_();
    }
}

Watchdog::Turn::Turn(Watchdog& watchdog, bool ofScript)
    : watchdog_(watchdog), before_(watchdog.inScript_.exchange(ofScript)) {
    ++watchdog_.turns_;
}

Watchdog::Turn::~Turn() {
    watchdog_.inScript_ = before_;
}

} // namespace pdvex
