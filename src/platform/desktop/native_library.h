#pragma once

#include "platform/values/value.h"

#include <QLibrary>

#include <functional>
#include <map>
#include <vector>

#ifdef Q_OS_WIN
#define PDVEX_NATIVE_CALL __stdcall
#else
#define PDVEX_NATIVE_CALL
#endif

namespace pdvex {

/// A device's own library, which is loaded while this lives and whose functions are called by name.
class NativeLibrary {
public:
    /// A text argument. It is passed in Big5.
    using Chars = const char*;

    /// A bare name is left to the system to find. Throws an Error that names the file when it won't load.
    explicit NativeLibrary(const QString& file);
    ~NativeLibrary();

    /// Says how a function is called. Its result is `int` or `void`; its parameters `int`, `short` or Chars.
    /// The library need not have it until it is called.
    template <class Result, class... Parameters>
    void bind(const char* name) {
        using Function = Result(PDVEX_NATIVE_CALL*)(Parameters...);
        const auto invoke = []<size_t... i>(QFunctionPointer address, [[maybe_unused]] const Arguments& given,
                                            std::index_sequence<i...>) {
            const auto function = reinterpret_cast<Function>(address);
            if constexpr (std::is_void_v<Result>)
                return function(Parameters(Argument(given[i]))...), 0;
            else
                return function(Parameters(Argument(given[i]))...);
        };
        bound_[name] = {sizeof...(Parameters), [invoke](QFunctionPointer address, const Arguments& given) {
                            return invoke(address, given, std::index_sequence_for<Parameters...>());
                        }};
    }

    /// The names of the bound functions.
    QStringList names() const;
    /// Gives 0 for a function without a result. Throws Error when the library lacks the function, or the
    /// number of arguments is wrong.
    int call(const QString& name, const std::vector<Value>& arguments = {});

private:
    using Arguments = std::vector<Value>;

    class Argument {
    public:
        explicit Argument(const Value& value);
        explicit operator int() const { return number_; }
        explicit operator short() const { return short(number_); }
        explicit operator Chars() const { return text_.constData(); }

    private:
        int number_;
        QByteArray text_;
    };

    struct Binding {
        size_t parameters;
        std::function<int(QFunctionPointer, const Arguments&)> invoke;
    };

    QLibrary library_;
    std::map<QString, Binding> bound_;
};

} // namespace pdvex
