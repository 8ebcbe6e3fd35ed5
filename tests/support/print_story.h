#pragma once

#include "support/story.h"

namespace pdvex::test {

/// What came out of the printer.
struct Printout {
    /// Each page as its lines from top to bottom. A line is the texts of one band that stand side by side,
    /// from left to right and joined by "|"; empty cells are left out.
    QList<QStringList> pages;
    /// Only the detail bands, over all pages: one entry for each row or label.
    QStringList details;

    /// The lines of all pages.
    QStringList lines() const;
    /// The same with a line break after each, for HasSubstr.
    std::string text() const { return lines().join('\n').toStdString(); }
};

/// Catches what the program prints while it lives:
///
///     EXPECT_THAT(printOut(*this, bench(), "lines").details, ElementsAre("A1|組立線|8.000"));
///
/// Use one directly when a box or a confirm grid comes between the button and the printer.
/// With a `picture` name the first pages are saved as `<picture>-1.png`... where PDVEX_SCREENSHOTS says.
class PrinterTray {
public:
    explicit PrinterTray(Workbench& bench, const QString& picture = {});
    ~PrinterTray();
    PrinterTray(const PrinterTray&) = delete;
    PrinterTray& operator=(const PrinterTray&) = delete;

    /// All that was printed since the last call.
    Printout take() { return std::exchange(printed_, {}); }

private:
    Workbench& bench_;
    Printout printed_;
};

/// GEAR-01, a finished goods with a barcode, whose labels the label stories print: `given(labelledGoods())`.
std::vector<std::pair<Field, Value>> labelledGoods();

/// Clicks the print button of the dialog in front. No pages when a box came up instead.
Printout printOut(Driver& driver, Workbench& bench, const QString& picture = {},
                  Driver::Where where = Driver::Where::current());

} // namespace pdvex::test
