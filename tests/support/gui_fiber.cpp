#include "support/gui_fiber.h"

#include <QAbstractEventDispatcher>

#include <gtest/gtest.h>
#include <sanitizer/common_interface_defs.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include <memory>

namespace pdvex::test {
namespace {

/// Rounds of the loop in which queued events, and those that they queue, are worked off.
constexpr int kRoundsToSettle = 5;

GuiFiber* current = nullptr;

/// The address sanitizer must be told of every change of stack.
void announceSwitch([[maybe_unused]] void** saved, [[maybe_unused]] const void* stack,
                    [[maybe_unused]] size_t size) {
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_start_switch_fiber(saved, stack, size);
#endif
}

void finishSwitch([[maybe_unused]] void* saved, [[maybe_unused]] const void** stack,
                  [[maybe_unused]] size_t* size) {
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_finish_switch_fiber(saved, stack, size);
#endif
}

} // namespace

GuiFiber::GuiFiber() : stack_(8 << 20) {
    current = this;
    getcontext(&program_.context);
    program_.stack = program_.context.uc_stack.ss_sp = stack_.data();
    program_.stackSize = program_.context.uc_stack.ss_size = stack_.size();
    makecontext(&program_.context, &GuiFiber::run, 0);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &GuiFiber::aboutToWait);
    perform([] {});
}

GuiFiber::~GuiFiber() {
    perform([this] { loop_->quit(); });
    if (ended_)
        return;
    // A window left open keeps the program waiting in a frame of its stack that never ends. What that frame
    // holds is not lost, so the stack stays, and the leak check looks into it as it looks into a thread's.
    static std::vector<std::unique_ptr<std::vector<char>>> parked;
    auto& stack = *parked.emplace_back(std::make_unique<std::vector<char>>(std::move(stack_)));
#ifdef __SANITIZE_ADDRESS__
    __lsan_register_root_region(stack.data(), stack.size());
#else
    (void)stack;
#endif
}

void GuiFiber::run() {
    finishSwitch(nullptr, &current->test_.stack, &current->test_.stackSize);
    {
        QEventLoop loop;
        current->loop_ = &loop;
        loop.exec();
    }
    current->programsTurn_ = false;
    current->ended_ = true;
    announceSwitch(nullptr, current->test_.stack, current->test_.stackSize);
    setcontext(&current->test_.context);
}

void GuiFiber::switchTo(Side& to, Side& from) {
    void* saved = nullptr;
    announceSwitch(&saved, to.stack, to.stackSize);
    swapcontext(&from.context, &to.context);
    finishSwitch(saved, nullptr, nullptr);
}

void GuiFiber::perform(std::function<void()> action) {
    const auto guarded = [action = std::move(action)] {
        try {
            action();
        } catch (const std::exception& escaped) {
            ADD_FAILURE() << "an exception reached the event loop: " << escaped.what();
        }
    };
    QMetaObject::invokeMethod(this, guarded, Qt::QueuedConnection);
    idleRounds_ = 0;
    programsTurn_ = true;
    switchTo(program_, test_);
}

void GuiFiber::aboutToWait() {
    if (!programsTurn_)
        return;
    if (++idleRounds_ > kRoundsToSettle) {
        programsTurn_ = false;
        switchTo(test_, program_);
    }
    QAbstractEventDispatcher::instance()->wakeUp();
}

} // namespace pdvex::test
