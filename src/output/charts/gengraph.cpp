#include "core/language.h"
#include "core/session.h"
#include "core/site_programs.h"
#include "output/charts/charts.h"
#include "platform/dbf/dbf.h"
#include "platform/desktop/paths.h"
#include "platform/values/error.h"

#include <QFileInfo>

#include <list>

namespace pdvex {
namespace {

using Arguments = const ScriptArguments&;

/// The fields of the table that `Gengraph` makes: one row for each chart of the template.
struct ChartRows {
    Number graphno{"graphno", 2};   ///< the chart's row in the template, which chose its kind
    Text caption{"caption", 20};    ///< the kind's name
    Text kind{"kind", 12};          ///< its shape
    Text olegraph{"olegraph", 254}; ///< the picture of the chart
};

std::shared_ptr<ScriptTable> openTable(SiteProgram& program, const QString& alias) {
    auto table = program.tables().find(alias);
    if (!table)
        throw Error(bilingual("資料表 %1 未開啟", "The table %1 is not open").arg(alias.trimmed()));
    return table;
}

/// The file that the program names, with the extension of a table when it has none.
QString tablePath(const Session& session, const QString& name) {
    const QString path = session.paths().resolve(name.trimmed());
    return QFileInfo(path).suffix().isEmpty() ? path + ".dbf" : path;
}

void gengraph(SiteProgram& program, std::list<RowBuffer>& kept, Arguments a) {
    Session& session = program.session();
    const auto data = openTable(program, a[0].text());
    const int count = a[1].integer();
    if (count < 1)
        throw Error(bilingual("圖表至少要有一組數列", "A chart needs at least one series"));
    const QString sheet =
        chartDataSheet(data->rows(), a[2].text(), a[3].text(), seriesNames(a[4].text(), count));
    while (data->next()) { // the data table is left at its end, as one that was read through
    }

    const std::optional<QString> templateFile = session.paths().find(ChartTemplate::kFile);
    if (!templateFile)
        throw Error(
            bilingual("找不到圖表範本 %1", "The chart template %1 was not found").arg(ChartTemplate::kFile));
    const ChartTemplate charts = loadChartTemplate(*templateFile);
    const int only = a[7].integer();

    const QString table = tablePath(session, a[5].text());
    const QString pictures = QFileInfo(table).path() + '/' + QFileInfo(table).completeBaseName();
    const ChartRows fields;
    RowSet rows(Fields{fields.graphno, fields.caption, fields.kind, fields.olegraph});
    program.msgbox(bilingual("C圖表整理中,請稍後", "CChart finishing, please wait.."));
    const DataSheet drawnFrom = DataSheet::read(sheet);
    for (int number = 1; number <= int(charts.kinds.size()); ++number) {
        if (only != 0 && number != only)
            continue;
        const ChartKind& kind = charts.kinds[number - 1];
        const QString picture = QString("%1_%2.png").arg(pictures).arg(number);
        if (!drawChart(kind, drawnFrom, charts.size).save(picture))
            throw Error(bilingual("無法寫入 %1", "Cannot write %1").arg(picture));
        rows.append()
            .set(fields.graphno, number)
            .set(fields.caption, kind.name)
            .set(fields.kind, ChartKind::word(kind.shape))
            .set(fields.olegraph, picture);
    }
    writeDbf(table, rows);
    program.tables().add(a[6].text().trimmed(), kept.emplace_back(rows));
    program.msgbox(bilingual("C圖表整理完成         ", "CChart finishing is completed     "));
}

} // namespace

void offerChartProcedures(SiteProgram& program) {
    // The program may still hold the table of an earlier call, so each one's rows are kept.
    program.environment().offer("Gengraph", [&program, kept = std::make_shared<std::list<RowBuffer>>()](
                                                Arguments a) { gengraph(program, *kept, a); });
}

} // namespace pdvex
