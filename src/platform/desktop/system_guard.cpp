/*
 * Compares the system's name and version, in upper case, with a fixed limit: "LINUX 6.1" sorts
 * before "WINDOWS" and passes without a look for the file.
 */
#include "platform/desktop/system_guard.h"

#include "platform/desktop/desktop.h"
#include "platform/desktop/paths.h"
#include "platform/values/error.h"

#include <QFile>

namespace pdvex {

void checkOperatingSystem(const Desktop& desktop, const Paths& paths) {
    // Compared as text, so "WINDOWS 10.00" passes.
    if (desktop.operatingSystem().trimmed().toUpper() > "WINDOWS 6.02" &&
        !QFile::exists(paths.resolve("sysinit.pas")))
        throw Refusal("本版本與作業系統有相容性問題,無法使用,必須升級才能使用!");
}

} // namespace pdvex
