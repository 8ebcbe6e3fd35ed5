#pragma once

#include "platform/report/pages.h"
#include "platform/report/progress.h"

namespace pdvex {

class Paths;

/// One of the toolbar's kinds of file.
struct Conversion {
    QString code; ///< the format code, which names the button too
    QString label;
    QString iconName;
    QString tooltip;
    QString hint;
    std::function<void(const report::Document&, const QString& path, const report::Progress&)> write;
    bool showsScope = true; ///< a chosen range is shown, and waits for a key
};

/// In the toolbar's order.
std::vector<Conversion> conversions();

/// Asks for a name and pages, and writes the file. Gives its path, or nothing when the user gave up.
std::optional<QString> convert(const Conversion& conversion, const report::Document& document,
                               const Paths& paths);

} // namespace pdvex
