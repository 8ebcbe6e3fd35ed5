/*
 * Gives the report tests their common columns, sample feeds and matchers. Rows go through feedOf
 * into a Feed, run() parses and paginates a JSON layout with it, and outline() turns the pages
 * into short strings to compare.
 */
#pragma once

#include "platform/report/layout_file.h"
#include "platform/report/paginator.h"
#include "support/scratch_site.h"

#include <gmock/gmock.h>

namespace pdvex::report {

inline const Text kind("kind", 10), code("code", 20);
inline const Number qty("qty", 19, 3);
inline const Memo rem("rem");

// Tests fill this by position, so the order of the members matters.
struct Line {
    QString kind, code;
    Decimal qty;
    QString rem;
};

inline Feed feedOf(const std::vector<Line>& lines) {
    // The fixed company name and date keep printed headings independent of the day the tests run.
    Feed feed{RowSet({kind, code, qty, rem}), {{"_xtitle", "大同機械"}, {"_xtoday", QDate(2024, 1, 5)}}};
    for (const Line& line : lines)
        feed.rows.append().set(kind, line.kind).set(code, line.code).set(qty, line.qty).set(rem, line.rem);
    return feed;
}

inline Document run(const QByteArray& json, const Feed& feed) {
    return paginate(parseLayout(json, "rtest.frx"), "rtest.frx", feed);
}

/// Each page as its bands, parted by " / ", and each band as its texts, parted by "|".
inline std::vector<std::string> outline(const Document& document) {
    std::vector<std::string> pages;
    for (const Page& page : document.pages) {
        // The map sorts bands by number; a band without texts leaves no trace in the outline.
        std::map<int, QStringList> bands;
        for (const PlacedText& text : page.texts)
            bands[text.bandNumber] << text.text;
        QStringList all;
        for (const auto& [number, texts] : bands)
            all << texts.join('|');
        pages.push_back(all.join(" / ").toStdString());
    }
    return pages;
}

// Both parts must occur in the message of an Error; an empty reason matches any.
inline auto failsSaying(const std::string& file, const std::string& reason) {
    return testing::ThrowsMessage<Error>(
        testing::AllOf(testing::HasSubstr(file), testing::HasSubstr(reason)));
}

} // namespace pdvex::report
