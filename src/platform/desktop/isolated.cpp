#include "platform/desktop/isolated.h"

#include <QFile>
#include <QFileInfo>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#endif

#if defined(Q_OS_LINUX)
#include "platform/desktop/library_on_demand.h"

#include <linux/futex.h>
#include <seccomp.h>
#include <sys/ioctl.h>
#include <sys/mman.h>

#include <cstring>
#include <initializer_list>
#endif

namespace pdvex {

#if defined(Q_OS_LINUX)
namespace {

#define SECCOMP(function) PDVEX_ON_DEMAND(SECCOMP_LIBRARY, function)

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

/// Where the name of the one file that the process may open lies, read-only: the lowest page that Linux
/// gives a program by default (vm.mmap_min_addr), so that all else that it maps lies above. The filter
/// lets it open a file only by a name at this address, and lets it unmap, remap or change memory only
/// above it, so the name cannot be changed.
constexpr scmp_datum_t kNamePage = 0x10000;

/// The library's functions, found before the program copies itself, so that the copy loads nothing.
struct Seccomp {
    decltype(&seccomp_init) init = SECCOMP(seccomp_init);
    decltype(&seccomp_rule_add_array) add = SECCOMP(seccomp_rule_add_array);
    decltype(&seccomp_load) load = SECCOMP(seccomp_load);
};

/// Puts `name` where the filter looks for it. False when that page is taken or the name does not fit.
bool placeName(const QByteArray& name) {
    constexpr size_t kSize = 4096;
    if (size_t(name.size()) >= kSize)
        return false;
    void* page = ::mmap(reinterpret_cast<void*>(kNamePage), kSize, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
    if (page != reinterpret_cast<void*>(kNamePage))
        return false;
    std::memcpy(page, name.constData(), size_t(name.size()) + 1);
    return ::mprotect(page, kSize, PROT_READ) == 0;
}

/// From here on the process may only read, use memory, write to `answer`, open the file named at the
/// name page when `opens`, and end; any other call ends it at once. The calls are those that the readers
/// make on real files, whole, large and damaged ones alike: glibc's stdio reads with read, lseek and
/// fstat, which it makes as newfstatat; its allocator maps with mmap, mremap, munmap and madvise; and the
/// first exception that a process throws ends a one-time start of the unwinder by waking its waiters,
/// of whom a process of one thread has none.
bool confine(const Seccomp& seccomp, int answer, bool opens) {
    const scmp_filter_ctx filter = seccomp.init(SCMP_ACT_KILL_PROCESS);
    bool added = filter != nullptr;
    const auto allow = [&](int call, std::initializer_list<scmp_arg_cmp> conditions = {}) {
        added = added && seccomp.add(filter, SCMP_ACT_ALLOW, call, unsigned(conditions.size()),
                                     conditions.begin()) == 0;
    };
    const auto argument = [](unsigned index, scmp_compare op, scmp_datum_t a, scmp_datum_t b = 0) {
        return scmp_arg_cmp{index, op, a, b};
    };
    const scmp_arg_cmp aboveName = argument(0, SCMP_CMP_GT, kNamePage);

    for (const int call : {SCMP_SYS(read), SCMP_SYS(lseek), SCMP_SYS(fstat), SCMP_SYS(newfstatat),
                           SCMP_SYS(close), SCMP_SYS(brk), SCMP_SYS(exit_group)})
        allow(call);
    allow(SCMP_SYS(write), {argument(0, SCMP_CMP_EQ, scmp_datum_t(answer))});
    allow(SCMP_SYS(futex), {argument(1, SCMP_CMP_EQ, FUTEX_WAKE_PRIVATE)});
    if (opens)
        allow(SCMP_SYS(openat),
              {argument(1, SCMP_CMP_EQ, kNamePage),
               argument(2, SCMP_CMP_MASKED_EQ, O_ACCMODE | O_CREAT | O_TRUNC | O_APPEND, O_RDONLY)});
    allow(SCMP_SYS(mmap), {aboveName});
    allow(SCMP_SYS(mmap), {argument(3, SCMP_CMP_MASKED_EQ, MAP_FIXED, 0)});
    allow(SCMP_SYS(mremap), {aboveName, argument(3, SCMP_CMP_MASKED_EQ, MREMAP_FIXED, 0)});
    for (const int call : {SCMP_SYS(munmap), SCMP_SYS(mprotect), SCMP_SYS(madvise)})
        allow(call, {aboveName});

    if constexpr (kSanitized) {
        // The sanitizers' run-time also looks at the signal stack before each call that does not return,
        // and a report of theirs writes its heading to the standard error, with the process's number and
        // whether that is a terminal. It then reaches for the maps of the process and a symbolizer, which
        // ends the process as any other call would: the report stops after the fault's kind and place.
        allow(SCMP_SYS(write), {argument(0, SCMP_CMP_EQ, STDERR_FILENO)});
        allow(SCMP_SYS(sigaltstack));
        allow(SCMP_SYS(getpid));
        allow(SCMP_SYS(ioctl), {argument(0, SCMP_CMP_EQ, STDERR_FILENO), argument(1, SCMP_CMP_EQ, TCGETS)});
    }
    return added && seccomp.load(filter) == 0;
}

/// Closes every descriptor that the program had open but `kept` and the standard ones, and reads the
/// standard input from nowhere: the copy needs none of them, and may not use what they lead to.
void closeAllBut(int kept) {
    constexpr unsigned kFirst = STDERR_FILENO + 1;
    if (unsigned(kept) > kFirst)
        ::close_range(kFirst, unsigned(kept) - 1, 0);
    ::close_range(std::max(kFirst, unsigned(kept) + 1), ~0U, 0);
    if (const int nothing = ::open("/dev/null", O_RDONLY); nothing > STDIN_FILENO && kept != STDIN_FILENO) {
        ::dup2(nothing, STDIN_FILENO);
        ::close(nothing);
    }
}

} // namespace
#endif

#if defined(Q_OS_UNIX)

std::optional<QByteArray> runIsolated(const std::function<QByteArray(const char* readable)>& work,
                                      const Confinement& confinement) {
    const QByteArray name = confinement.readable.isEmpty()
                                ? QByteArray()
                                : QFile::encodeName(QFileInfo(confinement.readable).absoluteFilePath());
#if defined(Q_OS_LINUX)
    const Seccomp seccomp;
#endif
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        return std::nullopt;
    }
    if (child == 0) {
        const int answer = pipeEnds[1];
        const char* readable = name.constData();
#if defined(Q_OS_LINUX)
        closeAllBut(answer);
        if (!name.isEmpty() && !placeName(name))
            ::_exit(1);
        if (!name.isEmpty())
            readable = reinterpret_cast<const char*>(kNamePage);
        if (!confine(seccomp, answer, !name.isEmpty()))
            ::_exit(1);
#else
        ::close(pipeEnds[0]);
#endif
        int status = 1;
        try {
            const QByteArray result = work(readable);
            qsizetype written = 0;
            while (written < result.size()) {
                const ssize_t now =
                    ::write(answer, result.constData() + written, size_t(result.size() - written));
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
    const auto deadline = std::chrono::steady_clock::now() + confinement.timeLimit;
    const auto left = [&deadline] {
        const auto rest =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        return int(std::clamp<qint64>(rest.count(), 0, INT_MAX));
    };
    QByteArray result;
    bool inTime = true;
    char chunk[65536];
    for (;;) {
        pollfd ready{pipeEnds[0], POLLIN, 0};
        const int polled = ::poll(&ready, 1, left());
        if (polled < 0 && errno == EINTR)
            continue;
        inTime = polled > 0;
        const ssize_t now = inTime ? ::read(pipeEnds[0], chunk, sizeof chunk) : 0;
        if (now > 0)
            result.append(chunk, now);
        else if (!inTime || now == 0 || errno != EINTR)
            break;
    }
    ::close(pipeEnds[0]);
    // It may have closed its end and gone on.
    int status = 0;
    pid_t waited = 0;
    while (inTime && (waited = ::waitpid(child, &status, WNOHANG)) == 0) {
        inTime = left() > 0;
        if (inTime)
            ::usleep(1000);
    }
    if (waited <= 0) {
        ::kill(child, SIGKILL);
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }
    if (!inTime || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return result;
}

#else

std::optional<QByteArray> runIsolated(const std::function<QByteArray(const char* readable)>& work,
                                      const Confinement& confinement) {
    try {
        return work(QFile::encodeName(confinement.readable).constData());
    } catch (...) {
        return std::nullopt;
    }
}

#endif

} // namespace pdvex
