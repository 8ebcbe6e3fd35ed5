#pragma once

#include "platform/report/json_reader.h"

namespace pdvex::report {

/// Turns the short forms of a layout file (heading, fields, columns, notes, signatures) into ordinary
/// items in the house style. Each band function takes what the file places by hand in that band.
class Shorthands {
public:
    /// Takes its keys from the file. `layout` has its name, paper and styles already.
    Shorthands(ObjectReader& file, const Layout& layout);

    Band pageHeader(const Band& byHand) const;
    Band groupHeader(ObjectReader& group, const Band& byHand) const;
    Band detail(const Band& byHand) const;
    Band groupFooter(ObjectReader& group, const Band& byHand) const;
    Band summary(const Band& byHand) const;

private:
    struct Column {
        QString caption;
        Item cell;
    };

    Column readColumn(const QJsonValue& json, int firstOption) const;
    void readColumns(const QJsonArray& json);
    Item label(const QString& text, const QRectF& rect, const QString& style,
               Align align = Align::Auto) const;

    Band heading(const QJsonObject& json) const;
    Band fieldBlock(const QJsonArray& rows) const;
    Band captions() const;
    Band totals(const QString& caption) const;
    Band signatures(const QJsonArray& captions) const;

    const Layout& layout_;
    double width_;
    std::vector<Column> columns_;
    Band heading_, fields_, notes_, signatures_;
};

} // namespace pdvex::report
