#pragma once

#include "platform/report/look.h"
#include "platform/report/printer_block.h"
#include "platform/values/value.h"

#include <QBitArray>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QStringList>

#include <vector>

/// A finished report, from which printer, previews and converters all draw. Places are millimetres from
/// the paper's top left corner.
namespace pdvex::report {

enum class BandKind { Title, PageHeader, GroupHeader, Detail, GroupFooter, Summary, PageFooter };

/// A text with its fill and frame. An empty one is kept when it has either, as a cell of a table has.
struct PlacedText {
    QRectF rect;
    Look look;         ///< in the size that fits; its alignment is never Auto
    QString text;      ///< whole, as formatted; of a memo that runs over pages, this page's part
    QStringList lines; ///< as drawn
    double inset = 0;  ///< from the top of `rect` to the first line
    Value value;       ///< of a field, for converters that keep types; otherwise the text
    int decimals = 0;  ///< with which a number is shown
    BandKind band = BandKind::Detail;
    int bandNumber = 0; ///< counts the printed bands: the texts of one band share it

    bool operator==(const PlacedText&) const = default;
};

struct PlacedLine {
    QLineF line;
    Look look;

    bool operator==(const PlacedLine&) const = default;
};

struct PlacedBox {
    QRectF rect;
    Look look;

    bool operator==(const PlacedBox&) const = default;
};

/// Drawn as large as fits, in proportion and centred.
struct PlacedPicture {
    QRectF rect;
    QImage image; ///< null when it is missing: an empty frame is drawn

    bool operator==(const PlacedPicture&) const = default;
};

/// Bars only; a layout prints the readable code with a field of its own.
struct PlacedBarcode {
    QRectF rect;
    QString text;
    QBitArray modules; ///< equally wide, filling `rect`; set where there is ink

    bool operator==(const PlacedBarcode&) const = default;
};

/// Painted in the order of its members.
struct Page {
    std::vector<PlacedBox> boxes;
    std::vector<PlacedPicture> pictures;
    std::vector<PlacedText> texts;
    std::vector<PlacedBarcode> barcodes;
    std::vector<PlacedLine> lines;

    bool operator==(const Page&) const = default;
};

struct Document {
    QString name;
    QSizeF paper{210, 297};
    PrinterBlock printer;
    std::vector<Page> pages;

    bool operator==(const Document&) const = default;
};

} // namespace pdvex::report
