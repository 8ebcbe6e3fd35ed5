#pragma once

#include "platform/values/error.h"

namespace pdvex {

/// A fault of a site program or of an expression. Its message names the place.
class ScriptError : public Error {
public:
    /// `source` is a program's path or an expression's description; `line` is 0 when it is not known.
    ScriptError(const QString& source, int line, const QString& reason)
        : Error(line > 0 ? QString("%1 第 %2 行: %3").arg(source, QString::number(line), reason)
                         : QString("%1: %2").arg(source, reason)),
          line_(line),
          reason_(reason) {}

    int line() const { return line_; }
    const QString& reason() const { return reason_; }

private:
    int line_;
    QString reason_;
};

} // namespace pdvex
