#include "platform/report/convert/stored_report.h"

#include "platform/desktop/files.h"
#include "platform/report/convert/document_xml.h"
#include "platform/values/error.h"

#include <QDir>
#include <QtEndian>

namespace pdvex::report {
namespace {

constexpr QByteArrayView kSignature = "PDR1\n";

/// The previewer reads any path that holds "XML", in a folder's name too, as XML; it is written so.
bool isXml(const QString& path) {
    return path.contains("XML", Qt::CaseInsensitive);
}

QByteArray unpacked(const QByteArray& file) {
    constexpr qsizetype kBestRatio = 1032; // of zlib: a file that claims more is damaged
    const QByteArray packed = file.mid(kSignature.size());
    if (!file.startsWith(kSignature) || packed.size() <= 4 ||
        qFromBigEndian<quint32>(packed.constData()) > packed.size() * kBestRatio)
        throw Error("不是行動報表檔");
    return qUncompress(packed);
}

} // namespace

void writeStoredReport(const Document& document, const QString& path) {
    const QByteArray xml = documentXml(document);
    writeFile(path, isXml(path) ? xml : kSignature.toByteArray() + qCompress(xml));
}

Document readStoredReport(const QString& path) {
    const QByteArray file = readFile(path);
    try {
        return parseDocumentXml(isXml(path) ? file : unpacked(file));
    } catch (const Error& error) {
        throw Error(QString("無法開啟報表檔 %1 (%2)").arg(QDir::toNativeSeparators(path), error.message()));
    }
}

} // namespace pdvex::report
