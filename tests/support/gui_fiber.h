#pragma once

#include <QEventLoop>
#include <QObject>

#include <ucontext.h>

#include <functional>
#include <vector>

namespace pdvex::test {

/// Runs the program's event loop on a stack of its own, in turns with the test.
///
/// A key or a click can open a modal window, and then does not return until that is closed. On its own
/// stack the program can wait there while the test goes on with its next line, on the same thread.
class GuiFiber : public QObject {
public:
    GuiFiber();
    /// A modal window that is still open keeps the program's stack, which is then never freed.
    ~GuiFiber() override;

    /// Starts the action in the event loop, and returns as soon as the program waits for the user.
    void perform(std::function<void()> action);

private:
    struct Side {
        ucontext_t context{};
        const void* stack = nullptr;
        size_t stackSize = 0;
    };

    static void run();
    static void switchTo(Side& to, Side& from);
    void aboutToWait();

    std::vector<char> stack_;
    Side test_;
    Side program_;
    QEventLoop* loop_ = nullptr;
    int idleRounds_ = 0;
    bool programsTurn_ = false;
    /// The program's loop has returned, and nothing waits on its stack.
    bool ended_ = false;
};

} // namespace pdvex::test
