#pragma once

#include <QString>

namespace pdvex {

class Desktop;

/// Opens a message in the user's mail program, for the user to send. Blank arguments are not set on it.
/// Throws an Error that is fit for a stop box when there is no mail program.
void kvmail(Desktop& desktop, const QString& address = {}, const QString& subject = {},
            const QString& text = {}, const QString& attachment = {});

} // namespace pdvex
