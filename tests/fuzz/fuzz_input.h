#pragma once

#include "platform/values/error.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <functional>

namespace pdvex::fuzz {

inline QByteArray bytesOf(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

/// The fuzzer's bytes as the whole of a file with this name, for the readers that open a path. The file
/// is written again for each input, in a folder of its own that goes when the run ends.
inline QString asFile(const uint8_t* data, size_t size, const QString& name) {
    static QTemporaryDir folder;
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytesOf(data, size)) != qint64(size))
        abort();
    return path;
}

/// Runs a reader. Refusing the input with an Error is the sound outcome; anything else that it throws
/// escapes and is reported as a crash.
inline void read(const std::function<void()>& reader) {
    try {
        reader();
    } catch (const Error&) {
    }
}

} // namespace pdvex::fuzz
