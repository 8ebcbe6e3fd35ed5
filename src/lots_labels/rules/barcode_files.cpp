#include "lots_labels/rules/barcode_files.h"

#include "core/session.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/files.h"
#include "platform/desktop/paths.h"
#include "platform/values/error.h"
#include "platform/values/text.h"

#include <QDir>

namespace pdvex {
namespace {

QString temporaryFile(const Session& session, const QString& name) {
    return QDir::toNativeSeparators(QFileInfo(session.tempfile('F')).dir().filePath(name));
}

QString fourDigits(const Decimal& copies) {
    return copies.toString().rightJustified(4, u'0');
}

/// Filled as bytes: a character that Big5 lacks shrinks to one, and must not move the columns after it.
QByteArray fixedWidth(const Record& row, const Text& column) {
    QString text = row[column];
    std::ranges::replace_if(
        text, [](QChar c) { return c.category() == QChar::Other_Control; }, u' ');
    return toBig5(text).leftJustified(column.width());
}

QString inQuotes(QString text) {
    return u'"' + text.replace("\"", "\"\"") + u'"';
}

} // namespace

void printWithSato(const Session& session, const RowSet& rows, const BarcodeSettings& settings) {
    const BarcodeColumns column(settings);
    QByteArray content;
    for (const Record& row : rows) {
        const QString price =
            settings.price.format(row[column.listprice]).rightJustified(settings.price.width);
        content += fixedWidth(row, column.gbarcode) + fixedWidth(row, column.goodname);
        content += price.toLatin1() + fourDigits(row[column.nw]).toLatin1();
        for (const Text& text :
             {column.goodno, column.supno, column.sgoodno, column.udcname1, column.udcname2, column.lotno})
            content += fixedWidth(row, text);
        content += "\r\n";
    }
    const QString path = temporaryFile(session, "barcode.txt");
    writeFile(path, content);

    const Paths& paths = session.paths();
    if (!session.desktop().start(paths.find("HTCLE.exe").value_or("HTCLE"), {"GLABEL.INI", path},
                                 paths.programFolder()))
        throw Error("無法啟動條碼服務程式 HTCLE,請確認已安裝");
}

QString writeBarcodeCsv(const Session& session, const RowSet& rows, const BarcodeSettings& settings) {
    const BarcodeColumns column(settings);
    QString content = "gbarcode,goodname,listprice,pnw\r\n";
    for (const Record& row : rows) {
        const QStringList cells{inQuotes(row[column.gbarcode]), inQuotes(row[column.goodname]),
                                settings.price.format(row[column.listprice]),
                                inQuotes(fourDigits(row[column.nw]))};
        content += cells.join(u',') + "\r\n";
    }
    const QString path = temporaryFile(session, "barcode.CSV");
    writeFile(path, toBig5(content));
    return path;
}

} // namespace pdvex
