/*
 * Tests the page view alone, on a report with one page per text: zooming, scrolling and searching
 * all act on the current page, which the other steps then start from.
 */
#include "output/preview/page_view.h"
#include "output/preview/sample_report.h"

#include <QScrollBar>

#include <gmock/gmock.h>

namespace pdvex::test {
namespace {

struct PageViewTest : testing::Test {
    PageViewTest() {
        view.resize(900, 700);
        view.show();
        view.setDocument(document);
    }

    report::Document document = sampleReport({"螺絲 M6", "墊圈", "螺帽 m6", "彈簧"});
    PageView view;
};

TEST_F(PageViewTest, KeepsItsPageThroughZoomAndFollowsTheScrollBar) {
    view.goToPage(3);
    view.stepZoom(1);
    EXPECT_EQ(view.zoom(), 1.25);
    view.setFit(PageView::Fit::Page);
    // Stepping out from a fitted page goes to the next fixed step, not to a multiple of the fitted
    // zoom.
    view.stepZoom(-1);
    EXPECT_EQ(view.zoom(), 0.5); // the next step below a whole page
    EXPECT_EQ(view.currentPage(), 3);

    view.verticalScrollBar()->setValue(0);
    EXPECT_EQ(view.currentPage(), 1);
    view.goToPage(99);
    EXPECT_EQ(view.currentPage(), 4);
}

TEST_F(PageViewTest, FindsFromTheCurrentPageInAnyCaseAndWrapsRound) {
    view.goToPage(2);
    // Pages 1 and 3 match. From page 2 the search reaches 3, wraps to 1, and backwards wraps to 3
    // again.
    EXPECT_EQ(view.find("M6", 1).of, 2);
    EXPECT_EQ(view.currentPage(), 3);
    EXPECT_EQ(view.find("M6", 1).number, 1);
    EXPECT_EQ(view.currentPage(), 1);
    EXPECT_EQ(view.find("M6", -1).number, 2);

    EXPECT_EQ(view.find("鉚釘", 1).of, 0);
    EXPECT_EQ(view.currentPage(), 3);
}

} // namespace
} // namespace pdvex::test
