/*
 * Turns a band and the current values into a block. Each item whose condition holds is placed at
 * its designed position, with texts measured on the way, and only after the last item is room made
 * for the texts that grew. Values become text in one place, format, which serves fields, totals
 * and the values inside labels alike. Pictures are kept between calls.
 */
#include "platform/report/composer.h"

#include "platform/report/barcode.h"
#include "platform/report/typesetting.h"

#include <QImageReader>

namespace pdvex::report {
namespace {

constexpr double kPictureDotsPerMillimetre = 300 / 25.4;

/// Room is inserted at the bottom edge of each text that has grown: what lies below that edge moves down,
/// and what reaches it grows too, as the other cells of a row should.
class Stretching {
public:
    // Call this for each text before applyTo, with the rectangle as designed, since room is
    // inserted by designed edges.
    void note(const QRectF& designed, double height) {
        if (height > designed.height())
            grown_.push_back({designed, height});
    }

    void applyTo(Block& block) {
        if (grown_.empty())
            return;
        // From the top down, so that each text is measured with the room already inserted above it
        // or beside it.
        std::ranges::sort(grown_, {}, [](const Grown& text) { return text.designed.bottom(); });
        // Only what is still missing is added. If two texts in a row from 0 to 5 need 8 and 12,
        // the first inserts 3 at edge 5; the second is then 8 high and inserts 4 more, so the row
        // becomes 12.
        for (const auto& [designed, height] : grown_)
            if (const double lacking = height - stretched(designed).height(); lacking > 0)
                inserted_.push_back({designed.bottom(), lacking});

        Page& content = block.content;
        for (PlacedText& text : content.texts)
            text.rect = stretched(text.rect);
        for (PlacedBox& box : content.boxes)
            box.rect = stretched(box.rect);
        // Pictures and barcodes move down but keep their size, unlike texts and boxes.
        for (PlacedPicture& picture : content.pictures)
            picture.rect.moveTop(moved(picture.rect.top()));
        for (PlacedBarcode& barcode : content.barcodes)
            barcode.rect.moveTop(moved(barcode.rect.top()));
        // Each end moves by itself, so an upright line beside a grown text becomes longer.
        for (auto& [line, look] : content.lines)
            line.setLine(line.x1(), moved(line.y1()), line.x2(), moved(line.y2()));
        for (const Insert& insert : inserted_)
            block.height += insert.room;
    }

private:
    struct Grown {
        QRectF designed;
        double height;
    };
    struct Insert {
        double edge;
        double room;
    };

    // Takes a designed place, never one already moved: the edges are designed places too, and a
    // second pass would count the room twice.
    double moved(double y) const {
        double result = y;
        // A place on the edge itself moves as well, which makes a cell ending there grow and one
        // starting there move down.
        for (const Insert& insert : inserted_)
            result += insert.edge <= y + kTolerance ? insert.room : 0;
        return result;
    }
    QRectF stretched(const QRectF& rect) const {
        return {QPointF(rect.left(), moved(rect.top())), QPointF(rect.right(), moved(rect.bottom()))};
    }

    std::vector<Grown> grown_;
    std::vector<Insert> inserted_;
};

// An empty text still counts when its border or fill shows.
bool isVisible(const PlacedText& text) {
    return !text.text.isEmpty() || text.look.lineWidth > 0 || text.look.fill.isValid();
}

} // namespace

Block Composer::compose(const Band& band, BandKind kind, const TotalOf& totalOf) {
    // The empty block has height 0 and takes up no room.
    if (band.height <= 0 || !values_.holds(band.when))
        return {};

    Block block{.height = band.height};
    Page& content = block.content;
    content.texts.reserve(band.items.size());
    Stretching stretching;
    for (const Item& item : band.items) {
        if (!values_.holds(item.when))
            continue;
        switch (item.kind) {
        case Item::Kind::Label:
        case Item::Kind::Field:
            if (PlacedText text = textOf(item, totalOf); isVisible(text)) {
                // The measured height is noted before the designed rectangle replaces it, as
                // applyTo works out the final one.
                stretching.note(item.rect, text.rect.height());
                text.rect = item.rect;
                text.band = kind;
                content.texts.push_back(std::move(text));
            }
            break;
        case Item::Kind::Line:
            content.lines.push_back({{item.rect.topLeft(), item.rect.bottomRight()}, item.look});
            break;
        case Item::Kind::Box:
            content.boxes.push_back({item.rect, item.look});
            break;
        case Item::Kind::Picture:
            content.pictures.push_back({item.rect, picture(item)});
            break;
        case Item::Kind::Barcode:
            // An empty code prints nothing; one that Code 39 cannot hold makes code39 throw, which
            // ends the whole band.
            if (const QString code = values_.of(item.text).toString().trimmed(); !code.isEmpty())
                content.barcodes.push_back({item.rect, code, code39(code)});
            break;
        }
    }
    // Has to follow the loop, since a grown text also moves items listed before it.
    stretching.applyTo(block);
    return block;
}

PlacedText Composer::textOf(const Item& item, const TotalOf& totalOf) {
    const Value value = item.kind == Item::Kind::Label ? Value(fillIn(item))
                        : item.total != Total::None    ? Value(totalOf(item))
                                                       : values_.of(item.text);
    const QString text = format(value, item);
    PlacedText placed = fitText(text, value, item.rect, item.look, item.overflow);
    // Counted in the printed form: "1,234.50" has its point at 5 of 8 characters, which gives 2.
    if (const qsizetype point = text.indexOf('.'); value.kind() == Value::Kind::Number && point >= 0)
        placed.decimals = int(text.size() - point - 1);
    return placed;
}

QString Composer::format(const Value& value, const Item& item) {
    if (value.kind() != Value::Kind::Number) {
        QString text = value.toString();
        while (!text.isEmpty() && text.back().isSpace())
            text.chop(1);
        return text;
    }
    if (item.blankZero && value.isEmpty())
        return {};
    // Without a setting for the decimals the number is printed as it is, without commas.
    if (item.decimals.isEmpty())
        return value.toString();
    // The settings hold their decimals as texts.
    const qint64 decimals = Decimal::leading(values_.of(item.decimals).toString()).toInt();
    return Mask{.decimals = int(std::clamp<qint64>(decimals, 0, Decimal::kMaxDecimals)), .commas = true}
        .format(value.number());
}

// Replaces each {name} by its value, formatted by the label's own rules. "{{" stands for one
// brace, and a brace that is never closed is kept: with no = 7, "No. {no} {{x}" becomes "No. 7
// {x}".
QString Composer::fillIn(const Item& label) {
    const QString& pattern = label.text;
    QString text;
    qsizetype from = 0;
    for (qsizetype open; (open = pattern.indexOf('{', from)) >= 0;) {
        text += pattern.mid(from, open - from);
        const qsizetype close = pattern.indexOf('}', open);
        const bool doubled = pattern.mid(open + 1, 1) == "{";
        if (doubled || close < 0) {
            text += '{';
            from = open + (doubled ? 2 : 1);
        } else {
            text += format(values_.of(pattern.mid(open + 1, close - open - 1)), label);
            from = close + 1;
        }
    }
    return text + pattern.mid(from);
}

QImage Composer::picture(const Item& item) {
    const QString name = values_.of(item.text).toString().trimmed();
    // The item is part of the key because the image is scaled to its size. Its address is what is
    // stored, so items must stay in place while the cache is in use. A picture that cannot be read
    // stays as a null image and is not tried again.
    const auto [known, isNew] = pictures_.try_emplace({&item, name});
    if (isNew && !name.isEmpty()) {
        QImageReader reader(feed_.findPicture ? feed_.findPicture(name) : name);
        reader.setAutoTransform(true);
        QImage image = reader.read();
        // A catalogue of camera pictures would not fit in memory at their own size.
        const QSize enough = (item.rect.size() * kPictureDotsPerMillimetre).toSize();
        // Only ever shrinks: an item 50 mm wide allows 591 dots, and a smaller image keeps its own
        // size.
        if (!image.isNull() && (image.width() > enough.width() || image.height() > enough.height()))
            image = image.scaled(enough, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        known->second = image;
    }
    return known->second;
}

} // namespace pdvex::report
