#pragma once

#include "platform/desktop/paths.h"
#include "platform/store/store.h"

namespace pdvex {

/// The files that every workstation of a firm reads alike: the settings file, the layouts in `rpt` and the
/// site programs in `prg`.
///
/// A firm in SQLite files has one program folder, and they are simply its files. On a database server each
/// workstation has a folder of its own, and the firm's files are kept in the server database beside its
/// data (`sitefile`). Each workstation reads and writes copies in its own folder, as a single one does;
/// exchange() brings the copies and the firm's files together. A copy changed here since the last exchange
/// goes to the firm, one that another workstation changed comes here; where both changed, the later change
/// wins. A workstation that joins a firm takes the firm's files over its own.
class SharedFiles {
public:
    /// On the server that `data/server.conf` names, if it names one.
    explicit SharedFiles(const QString& programFolder);

    /// False for a firm in files, where exchange() does nothing.
    bool onServer() const { return !location_.server.isEmpty(); }
    /// From now on exchanges over the workstation's store, which must outlive this. Until then each exchange
    /// connects for itself, so that a workstation keeps only one connection to the server.
    void useStore(Store& store) { store_ = &store; }
    /// Throws a StoreError when the server fails, and an Error when a copy cannot be read or written.
    void exchange();

private:
    Paths paths_;
    StoreLocation location_;
    Store* store_ = nullptr;
};

} // namespace pdvex
