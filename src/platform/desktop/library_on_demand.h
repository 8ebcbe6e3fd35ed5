#pragma once

#include <QLibrary>

#include <mutex>

namespace pdvex {

/// A module of the program itself, `built` being where the build put it: the file of that name in the running
/// program's folder when there is one there, so that a program moved with its modules finds them, else
/// `built`.
QString programModule(const char* built);

/// A library of the system that only some commands need. It is loaded at the first call of one of its
/// functions, not when the program starts, so that starting does not pay for loading it. It stays loaded.
class LibraryOnDemand {
public:
    /// `file` is the library's versioned name, as the system's loader knows it.
    explicit LibraryOnDemand(const char* file) : file_(file) {}

    /// The one for that file, for the whole run.
    static LibraryOnDemand& named(const char* file);

    /// Loads the library when it isn't yet. Throws an Error that names the library or the function when
    /// either is missing.
    QFunctionPointer resolve(const char* function);

private:
    const char* file_;
    std::mutex loading_;
    QLibrary library_;
};

} // namespace pdvex

/// A function of the library `file`, typed as the library's header declares it: for example
/// `PDVEX_ON_DEMAND("libzint.so.2.11", ZBarcode_Create)()`. Each place asks the library for it once.
#define PDVEX_ON_DEMAND(file, function)                                                                      \
    ([]() {                                                                                                  \
        static const auto resolved = reinterpret_cast<decltype(&::function)>(                                \
            ::pdvex::LibraryOnDemand::named(file).resolve(#function));                                       \
        return resolved;                                                                                     \
    }())
