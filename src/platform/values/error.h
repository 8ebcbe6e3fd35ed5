#pragma once

#include <QString>

#include <stdexcept>

namespace pdvex {

/// A failure whose text is fit to show to the user. It names the thing that failed.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

/// Something the user can put right: a screen shows the text and keeps the entry.
class Refusal : public Error {
public:
    using Error::Error;
    /// One that is shown as a warning rather than a stop.
    static Refusal warning(const QString& message) {
        Refusal refusal(message);
        refusal.warns_ = true;
        return refusal;
    }
    bool warns() const { return warns_; }

private:
    bool warns_ = false;
};

} // namespace pdvex
