#pragma once

namespace pdvex {

class Session;

/// Erases our own files of the linked databases, so that the next start finds those of the linked programs.
/// On a server both programs use the same schemas already, and nothing is erased.
///
/// Throws, with nothing erased, unless another folder holds each of them and nobody else is using ours.
void eraseLinkedDatabases(Session& session);

} // namespace pdvex
