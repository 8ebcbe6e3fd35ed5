#include "output/charts/charts.h"

#include "core/language.h"
#include "output/charts/drawing/chart_drawing.h"
#include "platform/desktop/files.h"
#include "platform/desktop/library_on_demand.h"
#include "platform/report/json_reader.h"
#include "platform/values/error.h"

#include <QJsonDocument>

namespace pdvex {
namespace {

using ChartShape = ChartKind::Shape;

const QStringList kShapeWords{"bars", "sideBars", "stackedBars", "lines", "areas", "pie"};

ChartKind readKind(const QJsonValue& json) {
    report::ObjectReader reader(json);
    ChartKind kind;
    reader("name", kind.name);
    const QString shape = reader.take<QString>("shape", "bars");
    if (!kShapeWords.contains(shape))
        report::reject(QJsonValue(shape), kShapeWords.join(", "));
    kind.shape = ChartShape(kShapeWords.indexOf(shape));
    reader("title", kind.title);
    reader.finish();
    return kind;
}

} // namespace

QString ChartKind::word(Shape shape) {
    return kShapeWords[int(shape)];
}

ChartTemplate loadChartTemplate(const QString& path) {
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(readFile(path), &error);
    if (json.isNull())
        throw Error(QString("%1 有誤: %2").arg(path, error.errorString()));
    try {
        report::ObjectReader reader(json.object());
        ChartTemplate chart;
        reader("name", chart.name);
        reader("size", chart.size);
        for (const QJsonValue& kind : reader.take<QJsonArray>("charts"))
            chart.kinds.push_back(readKind(kind));
        reader.finish();
        return chart;
    } catch (const Error& failure) {
        throw Error(QString("%1 有誤: %2").arg(path, failure.message()));
    }
}

DataSheet DataSheet::read(const QString& text) {
    DataSheet sheet;
    QStringList lines = text.split("\r\n");
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (lines.isEmpty())
        return sheet;
    sheet.series = lines.takeFirst().split('\t').mid(1);
    int count = int(sheet.series.size());
    for (const QString& line : lines)
        count = std::max(count, int(line.split('\t').size()) - 1);
    sheet.values.resize(count);
    for (const QString& line : lines) {
        const QStringList cells = line.split('\t');
        sheet.categories << cells.first();
        for (int series = 0; series < count; ++series)
            sheet.values[series].push_back(cells.value(series + 1).toDouble());
    }
    return sheet;
}

QString chartDataSheet(const RowSet& rows, const QString& xName, const QString& category,
                       const QStringList& series) {
    const auto fieldOf = [&rows](const QString& name) {
        const int index = rows.shape().find(name.trimmed());
        if (index < 0)
            throw Error(bilingual("資料表沒有欄位 %1", "The table has no field %1").arg(name.trimmed()));
        return rows.fields()[index];
    };
    const Field label = fieldOf(category);
    std::vector<Field> amounts;
    for (const QString& name : series) {
        amounts.push_back(fieldOf(name));
        if (amounts.back().kind() != Value::Kind::Number)
            throw Error(bilingual("%1 不是數值欄位", "%1 is not a number field").arg(name.trimmed()));
    }
    QString sheet = " \t" + xName + "\r\n";
    for (const Record& row : rows) {
        sheet += row.value(label).toString();
        for (const Field& amount : amounts)
            sheet += '\t' + row.value(amount).number().rounded(0).toString();
        sheet += "\r\n";
    }
    return sheet;
}

QStringList seriesNames(const QString& list, int count) {
    const QString names = list.trimmed();
    if (count <= 1)
        return {names};
    QStringList parts;
    for (int k = 0; k < count - 1; ++k)
        parts << names.section(',', k, k);
    parts << names.section(',', count - 1);
    return parts;
}

QImage drawChart(const ChartKind& kind, const DataSheet& sheet, QSizeF millimetres) {
    QImage picture;
    reinterpret_cast<DrawChart>(LibraryOnDemand::named(CHART_DRAWING_FILE).resolve(kDrawChart))(
        kind, sheet, millimetres, picture);
    return picture;
}

} // namespace pdvex
