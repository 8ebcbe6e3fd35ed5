/*
 * Shows the page chooser and turns its text into a page range. Both public questions share one
 * dialog and differ in the English caption and in the function that reads the answer: one keeps
 * "9-5" as typed, the other orders it.
 */
#include "output/preview/page_chooser.h"

#include "core/language.h"
#include "output/preview/dialog_parts.h"

#include <QBoxLayout>

namespace pdvex {
namespace {

using report::PageRange;

PageRange typedRange(const QString& scope) {
    const auto number = [&](int part) {
        return int(Decimal::leading(scope.section('-', part, part)).toInt());
    };
    return {number(0), number(1)};
}

std::optional<PageRange> getppage(const char* englishCaption, PageRange (&read)(const QString&)) {
    SmallDialog dialog("getppage", bilingual("列印頁數選擇視窗", englishCaption));
    auto* choice = new PageScopeChoice("頁數", 5, "請輸入頁數範圍   [例: 1-20]", "    1-100");
    dialog.body().addWidget(choice);
    if (!dialog.ask("確定列印(&G)", "取消列印(&C)"))
        return std::nullopt;
    return read(choice->scope());
}

} // namespace

std::optional<PageRange> askPageRange() {
    return getppage("Print pages to select", typedRange);
}

std::optional<PageRange> askOrderedPageRange() {
    return getppage("Print Pages Select window", orderedRange);
}

PageRange orderedRange(const QString& scope) {
    if (!scope.contains('-'))
        return {};
    const PageRange typed = typedRange(scope);
    // The first page is raised to at least 1 before it stands in for a missing last page, so "0-0"
    // gives page 1 and not all pages.
    const int first = std::max(typed.first, 1), last = typed.last == 0 ? first : typed.last;
    return {std::min(first, last), std::max(first, last)};
}

} // namespace pdvex
