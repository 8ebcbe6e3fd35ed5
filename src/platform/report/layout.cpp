/*
 * Checks that a paper leaves room to print and makes items in a layout's named styles.
 */
#include "platform/report/layout.h"

#include "platform/values/error.h"

namespace pdvex::report {

void Paper::requireRoom() const {
    // Across is tested first because detailWidth divides by it. A body of 190 mm with three across
    // and gaps of 95 leaves 0 and is refused.
    if (across < 1 || detailWidth() <= 0 || size.isEmpty() || size.shrunkBy(margins).isEmpty())
        throw Refusal("紙張扣除邊界後沒有可列印的範圍");
}

Item Layout::newItem(Item::Kind kind, const QString& text, const QRectF& rect, const QString& style) const {
    const QString chosen = style.isEmpty() ? usualStyle(kind) : style;
    if (!styles.contains(chosen))
        throw Error(QString("沒有樣式 \"%1\"").arg(chosen));
    return {.kind = kind, .text = text, .rect = rect, .style = chosen, .look = styles[chosen]};
}

QString usualStyle(Item::Kind kind) {
    return kind == Item::Kind::Line || kind == Item::Kind::Box ? "rule" : "text";
}

} // namespace pdvex::report
