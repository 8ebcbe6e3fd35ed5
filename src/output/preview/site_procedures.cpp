#include "output/preview/site_procedures.h"

#include "core/language.h"
#include "core/session.h"
#include "core/settings.h"
#include "output/preview/printers.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/paths.h"
#include "platform/report/layout_file.h"

#include <QFileInfo>

namespace pdvex {

void set92pzno(const Session& session, const Printers& printers, const QString& layoutFile) {
    using report::PrinterBlock;
    if (session.settings().is(92, '0'))
        return;
    QString name = layoutFile.trimmed();
    if (QFileInfo(name).suffix().isEmpty())
        name += ".frx";
    const QString path = session.paths().find(name).value_or(session.paths().resolve(name));

    report::Layout layout = report::loadLayout(path);
    const PrinterBlock stored = layout.printer, current = printers.current();
    for (const auto setting : {&PrinterBlock::paperSize, &PrinterBlock::paperWidth,
                               &PrinterBlock::paperLength, &PrinterBlock::source, &PrinterBlock::copies})
        if (stored.*setting)
            layout.printer.*setting = current.*setting;
    if (layout.printer != stored)
        report::saveLayout(layout, path);
}

void genlnk(const Session& session, const QString& name, const QString& program, const QString& icon,
            const QString& folder) {
    const auto full = [&](const QString& path) {
        return path.trimmed().isEmpty() ? QString() : session.paths().resolve(path.trimmed());
    };
    session.desktop().makeShortcut(
        {.name = name.trimmed(),
         .program = full(program),
         .icon = full(icon),
         .folder = full(folder),
         .description = bilingual("岫禾ERP執行捷徑 2005.05.10", "Tovrane ERP run path 2005.05.10")});
}

} // namespace pdvex
