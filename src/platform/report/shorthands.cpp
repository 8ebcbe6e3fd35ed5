#include "platform/report/shorthands.h"

#include <algorithm>

namespace pdvex::report {
namespace {

constexpr double kRow = 6;
constexpr double kCaptionRow = 7;
constexpr double kFieldCaption = 20;
constexpr double kSignatureRoom = 15;
constexpr double kSpace = 2.5;

/// Tenths of a millimetre keep a saved file readable.
double tidy(double length) {
    return qRound(length * 10) / 10.0;
}

QRectF between(double left, double right, double top, double height) {
    return {tidy(left), top, tidy(tidy(right) - tidy(left)), height};
}

Band stacked(std::initializer_list<Band> parts) {
    Band whole;
    for (const Band& part : parts) {
        for (Item item : part.items) {
            item.rect.translate(0, whole.height);
            whole.items.push_back(item);
        }
        whole.height += part.height;
        whole.when += part.when; // only the part placed by hand has one
    }
    whole.height = qRound(whole.height * 1000) / 1000.0;
    return whole;
}

/// The space that sets a block apart, when the block is there.
Band spaceFor(const Band& block) {
    return {.height = block.items.empty() ? 0 : kSpace};
}

} // namespace

Shorthands::Shorthands(ObjectReader& file, const Layout& layout)
    : layout_(layout), width_(layout.paper.bodyWidth()) {
    if (file.has("heading"))
        heading_ = heading(file.take<QJsonObject>("heading"));
    fields_ = fieldBlock(file.take<QJsonArray>("fields"));
    readColumns(file.take<QJsonArray>("columns"));
    notes_ = fieldBlock(file.take<QJsonArray>("notes"));
    signatures_ = signatures(file.take<QJsonArray>("signatures"));
}

Band Shorthands::pageHeader(const Band& byHand) const {
    return stacked({heading_, fields_, spaceFor(fields_), byHand, captions()});
}

Band Shorthands::groupHeader(ObjectReader& group, const Band& byHand) const {
    if (!group.has("caption"))
        return byHand;
    Item caption = label(group.take<QString>("caption"), between(0, width_, 0, kRow), "group");
    caption.overflow = Overflow::Stretch;
    return stacked({{.height = kRow, .items = {caption}}, byHand});
}

Band Shorthands::detail(const Band& byHand) const {
    Band row{.height = columns_.empty() ? 0 : kRow};
    for (Column column : columns_) {
        if (column.cell.per.isEmpty())
            column.cell.total = Total::None;
        row.items.push_back(column.cell);
    }
    return stacked({row, byHand});
}

Band Shorthands::groupFooter(ObjectReader& group, const Band& byHand) const {
    return group.has("subtotal") ? stacked({totals(group.take<QString>("subtotal")), byHand}) : byHand;
}

Band Shorthands::summary(const Band& byHand) const {
    return stacked({totals("合計"), byHand, spaceFor(notes_), notes_, spaceFor(signatures_), signatures_});
}

/// [caption, expression, ..., decimals, total, {options}], of which the last three may be left out.
Shorthands::Column Shorthands::readColumn(const QJsonValue& json, int firstOption) const {
    QJsonArray entry = as<QJsonArray>(json);
    ObjectReader options(!entry.isEmpty() && entry.last().isObject() ? entry.takeAt(entry.size() - 1)
                                                                     : QJsonObject());
    if (entry.size() < firstOption || entry.size() > firstOption + 2)
        reject(json, firstOption == 2 ? "[標題, 運算式, 小數位數]" : "[標題, 運算式, 寬, 小數位數, 合計]");

    const auto text = as<QString>(entry[1]);
    const Item::Kind kind = text.contains('{') ? Item::Kind::Label : Item::Kind::Field;
    Column column{as<QString>(entry[0]), layout_.newItem(kind, text, {}, "cell")};
    column.cell.overflow = Overflow::Stretch;
    if (entry.size() > firstOption)
        read(entry[firstOption], column.cell.decimals);
    if (entry.size() > firstOption + 1)
        read(entry[firstOption + 1], column.cell.total);
    column.cell.rect.setWidth(firstOption == 2 ? options.take("span", 1) : as<double>(entry[2]));
    readItemOptions(options, layout_, column.cell);
    if (column.cell.rect.width() <= 0)
        reject(json, "寬度大於 0 的欄位");
    return column;
}

void Shorthands::readColumns(const QJsonArray& json) {
    double asked = 0;
    for (const QJsonValue& entry : json)
        asked += columns_.emplace_back(readColumn(entry, 3)).cell.rect.width();
    double left = 0;
    for (Column& column : columns_) {
        const double right = left + column.cell.rect.width() * layout_.paper.detailWidth() / asked;
        column.cell.rect = between(left, right, 0, kRow);
        left = right;
    }
}

Item Shorthands::label(const QString& text, const QRectF& rect, const QString& style, Align align) const {
    Item item = layout_.newItem(Item::Kind::Label, text, rect, style);
    if (align != Align::Auto)
        item.look.align = align;
    return item;
}

Band Shorthands::heading(const QJsonObject& json) const {
    ObjectReader keys(json);
    const double side = width_ - 42;
    Band band{.height = 22.5,
              .items = {label("{_xtitle}", between(0, width_, 0, 8), "company"),
                        label(keys.take("title", layout_.name), between(42, side, 8, 8), "title"),
                        label("列印日期：{_xtoday}", between(side, width_, 11.5, 5), "text", Align::Right),
                        label("第 {_pageno} 頁 / 共 {nTotpage} 頁", between(side, width_, 16.5, 5), "text",
                              Align::Right)}};
    if (keys.has("criteria")) {
        band.items.push_back(label(keys.take<QString>("criteria"), between(0, side, 16.5, 5), "text"));
        band.items.back().overflow = Overflow::Stretch;
    }
    keys.finish();
    return band;
}

Band Shorthands::fieldBlock(const QJsonArray& rows) const {
    Band band;
    for (const QJsonValue& row : rows) {
        std::vector<Column> fields;
        double spans = 0;
        for (const QJsonValue& entry : as<QJsonArray>(row))
            spans += fields.emplace_back(readColumn(entry, 2)).cell.rect.width();
        double left = 0;
        for (auto& [caption, cell] : fields) {
            const double right = left + cell.rect.width() * width_ / spans;
            band.items.push_back(
                label(caption, between(left, left + kFieldCaption, band.height, kRow), "caption"));
            cell.rect = between(left + kFieldCaption, right, band.height, kRow);
            if (cell.look.align ==
                Align::Auto) // a number at the right would seem to belong to the next caption
                cell.look.align = Align::Left;
            band.items.push_back(cell);
            left = right;
        }
        band.height += kRow;
    }
    return band;
}

Band Shorthands::captions() const {
    Band band{.height = columns_.empty() ? 0 : kCaptionRow};
    for (const auto& [caption, cell] : columns_)
        band.items.push_back(label(caption, {cell.rect.x(), 0, cell.rect.width(), kCaptionRow}, "caption"));
    return band;
}

Band Shorthands::totals(const QString& caption) const {
    // A column with `per` runs its total in the detail band instead.
    const auto isTotalled = [](const Column& column) {
        return column.cell.total != Total::None && column.cell.per.isEmpty();
    };
    if (std::ranges::none_of(columns_, isTotalled))
        return {};

    Band band{.height = kRow};
    double left = 0;
    const auto fillUpTo = [&](double right) {
        if (tidy(right - left) > 0)
            band.items.push_back(
                label(left == 0 ? caption : QString(), between(left, right, 0, kRow), "total", Align::Right));
    };
    for (const Column& column : columns_) {
        if (!isTotalled(column))
            continue;
        fillUpTo(column.cell.rect.left());
        Item total = layout_.newItem(Item::Kind::Field, column.cell.text, column.cell.rect, "total");
        total.decimals = column.cell.decimals;
        total.total = column.cell.total;
        band.items.push_back(total);
        left = total.rect.right();
    }
    fillUpTo(columns_.back().cell.rect.right());
    return band;
}

Band Shorthands::signatures(const QJsonArray& captions) const {
    Band band{.height = captions.isEmpty() ? 0 : kRow + kSignatureRoom};
    for (qsizetype index = 0; index < captions.size(); ++index) {
        const double left = width_ * index / captions.size(), right = width_ * (index + 1) / captions.size();
        band.items.push_back(label(as<QString>(captions[index]), between(left, right, 0, kRow), "caption"));
        band.items.push_back(
            layout_.newItem(Item::Kind::Box, {}, between(left, right, kRow, kSignatureRoom), "cell"));
    }
    return band;
}

} // namespace pdvex::report
