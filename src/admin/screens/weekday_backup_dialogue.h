#pragma once

namespace pdvex {

class Session;

/// Makes today's backup set, with its questions and messages. False when it stops before copying; otherwise
/// the program is to end, whether the copy succeeded or not.
bool backup7(Session& session);
/// The same, with the folder in square brackets in the messages.
bool backupcld(Session& session);

} // namespace pdvex
