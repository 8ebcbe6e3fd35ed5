/*
 * Gives a page's pictures and barcodes as images with the places they cover, encodes images, and
 * writes a report as a series of JPEG files. imageOf turns barcode modules into pixels, so that
 * users of picturesOf need to handle images alone.
 */
#include "platform/report/convert/pictures.h"

#include "platform/desktop/files.h"
#include "platform/report/convert/convert.h"
#include "platform/report/page_painter.h"
#include "platform/values/error.h"

#include <QBuffer>
#include <QFile>

namespace pdvex::report {
namespace {

// A strip one dot high is stretched without smoothing: 100 modules for a place of 40 by 10 mm give
// 400 by 100 dots.
QImage imageOf(const PlacedBarcode& barcode) {
    constexpr int kDotsPerModule = 4; // whole dots keep the edges sharp enough to scan
    QImage bars(int(barcode.modules.size()), 1, QImage::Format_RGB32);
    for (int module = 0; module < bars.width(); ++module)
        bars.setPixelColor(module, 0, barcode.modules[module] ? Qt::black : Qt::white);
    const int width = bars.width() * kDotsPerModule;
    return bars.scaled(width, qCeil(width * barcode.rect.height() / barcode.rect.width()));
}

} // namespace

std::vector<PlacedPicture> picturesOf(const Page& page) {
    std::vector<PlacedPicture> pictures;
    for (const auto& [frame, image] : page.pictures) {
        if (image.isNull() || frame.isEmpty())
            continue;
        // An image of 200 by 100 dots in a frame of 40 by 40 mm covers 40 by 20, centred.
        QRectF covered({}, QSizeF(image.size()).scaled(frame.size(), Qt::KeepAspectRatio));
        covered.moveCenter(frame.center());
        pictures.push_back({covered, image});
    }
    // A place without width would make imageOf divide by zero, and no modules would give an image
    // that cannot be saved.
    for (const PlacedBarcode& barcode : page.barcodes)
        if (!barcode.modules.isEmpty() && !barcode.rect.isEmpty())
            pictures.push_back({barcode.rect, imageOf(barcode)});
    return pictures;
}

QByteArray encoded(const QImage& image, const char* format, int quality) {
    QBuffer buffer;
    if (!image.save(&buffer, format, quality))
        throw Error(QString("無法產生 %1 圖檔").arg(format));
    return buffer.data();
}

void writeJpegs(const Document& document, const QString& stem, const Progress& progress) {
    constexpr int kDotsPerInch = 150;
    constexpr int kQuality = 80;
    // Drawing comes first, so that stopping it leaves the pictures of an earlier run alone.
    QByteArrayList pictures;
    for (const Page& page : document.pages) {
        pictures << encoded(pageImage(page, document.paper, kDotsPerInch), "JPEG", kQuality);
        if (progress)
            progress(int(pictures.size()), int(document.pages.size()));
    }

    QStringList written;
    try {
        for (const QByteArray& picture : pictures) {
            const QString path = stem + QString::number(written.size() + 1) + ".JPG";
            writeFile(path, picture);
            written << path;
        }
    } catch (const Error&) {
        // Takes back the files already written, so that a failure does not leave part of a series;
        // the caller still gets the Error.
        for (const QString& path : written)
            QFile::remove(path);
        throw;
    }
}

} // namespace pdvex::report
