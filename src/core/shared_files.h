#pragma once

#include "platform/desktop/paths.h"

#include <memory>

namespace pdvex {

class Store;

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
    /// Connects to the server that `data/server.conf` names, if it names one.
    explicit SharedFiles(const QString& programFolder);
    ~SharedFiles();

    /// False for a firm in files, where exchange() does nothing.
    bool onServer() const { return store_ != nullptr; }
    /// Throws a StoreError when the server fails, and an Error when a copy cannot be read or written.
    void exchange();

private:
    Paths paths_;
    std::unique_ptr<Store> store_;
};

} // namespace pdvex
