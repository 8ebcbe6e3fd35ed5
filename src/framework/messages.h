#pragma once

#include <QString>

#include <functional>

namespace pdvex {

enum class Answer { None, Ok, Cancel, Abort, Retry, Ignore, Yes, No };

/// Shows a message. Its first letter picks the box and is not shown:
///
///     S information        W stop               X stop, OK or Cancel
///     Y Yes or No          Z Yes, No or Cancel  R Retry or Cancel     I Abort, Retry or Ignore
///     C a notice that does not wait             D a notice that waits for a key, then stays
///
/// Any other letter shows nothing.
Answer msgbox(const QString& text);

/// Whether a 'Y' box was answered Yes.
inline bool confirmed(const QString& text) {
    return msgbox(text) == Answer::Yes;
}

// The framework's own boxes, which all carry the title of the information box.
void stopBox(const QString& message);
void warningBox(const QString& message);
/// Yes or No, with No preselected.
bool confirmedCautiously(const QString& question);

/// Removes the notice of a 'C' or 'D' message. The user's next key or click does so too.
void clearNotice();

/// Runs what the user set off. An exception ends here, as a stop box; the result is then false.
bool reportingErrors(const std::function<void()>& action);

} // namespace pdvex
