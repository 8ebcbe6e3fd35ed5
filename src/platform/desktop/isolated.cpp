#include "platform/desktop/isolated.h"

#if defined(Q_OS_UNIX)
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace pdvex {

#if defined(Q_OS_UNIX)

std::optional<QByteArray> runIsolated(const std::function<QByteArray()>& work) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        return std::nullopt;
    }
    if (child == 0) {
        ::close(pipeEnds[0]);
        int status = 1;
        try {
            const QByteArray result = work();
            qsizetype written = 0;
            while (written < result.size()) {
                const ssize_t now =
                    ::write(pipeEnds[1], result.constData() + written, size_t(result.size() - written));
                if (now <= 0)
                    ::_exit(1);
                written += now;
            }
            status = 0;
        } catch (...) {
        }
        ::_exit(status); // no destructors and no handlers of the parent's run in the copy
    }

    ::close(pipeEnds[1]);
    QByteArray result;
    char chunk[65536];
    for (;;) {
        const ssize_t now = ::read(pipeEnds[0], chunk, sizeof chunk);
        if (now > 0)
            result.append(chunk, now);
        else if (now == 0 || errno != EINTR)
            break;
    }
    ::close(pipeEnds[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return result;
}

#else

std::optional<QByteArray> runIsolated(const std::function<QByteArray()>& work) {
    try {
        return work();
    } catch (...) {
        return std::nullopt;
    }
}

#endif

} // namespace pdvex
