#pragma once

#include "platform/report/typesetting.h"

namespace pdvex::test {

/// An A4 page for each text.
inline report::Document sampleReport(const QStringList& texts) {
    report::Document document;
    for (const QString& text : texts)
        document.pages.push_back({.texts = {report::fitText(text, text, {10, 10, 100, 6}, {})}});
    return document;
}

} // namespace pdvex::test
