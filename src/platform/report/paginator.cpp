/*
 * Breaks a report into pages in one pass over the rows: a row closes the groups whose key changed,
 * opens their successors and prints its detail band. A band is composed into a block, measured
 * against the room left on the page and placed; if it does not fit, the page ends with its footer
 * and the next begins with its headers. These steps share the vertical position, the current row
 * and the count of rows done, so their order decides what totals and headers show. The pass is
 * repeated when the layout shows the number of pages.
 */
#include "platform/report/paginator.h"

#include "platform/report/composer.h"
#include "platform/report/layout_file.h"

namespace pdvex::report {
namespace {

constexpr int kNoGroup = -1;

/// A band and its part in the report.
struct Section {
    // Refers into the layout, which must outlive the section.
    const Band& band;
    BandKind kind;
    int group = kNoGroup;
};

/// One run over the rows.
class Paginator {
public:
    Paginator(const Layout& layout, RowValues& values, Composer& composer, int rowCount,
              std::function<void(int rowsDone)> pageDone)
        : layout_(layout),
          paper_(layout.paper),
          values_(values),
          composer_(composer),
          rowCount_(rowCount),
          pageDone_(std::move(pageDone)),
          groupStarts_(layout.groups.size()),
          groupKeys_(layout.groups.size()) {
        // beginPage appends the page before it composes anything, so the size is the current
        // page's number, counted from 1. The lambda holds `this`, so it may be called only while
        // this object lives.
        values_.supply("_pageno", [this] { return pages_.size(); });
    }

    std::vector<Page> run() && {
        beginPage();
        for (int row = 0; row < rowCount_; ++row) {
            const int changed = firstChangedGroup(row);
            // Footers come before `row_` moves on, so they show the last row of the group that
            // ends. If row 5 starts a new group, they are composed at row 4 with totals up to and
            // including it.
            closeGroups(changed);
            row_ = row;
            openGroups();
            print(detail());
            // Only now does the row count as done: a page that ends before its detail band leaves
            // it out of the footer's totals, and the next page starts with it.
            rowsDone_ = row + 1;
        }
        closeGroups(0);
        print({layout_.summary, BandKind::Summary});
        endPage();
        return std::move(pages_);
    }

private:
    Section detail() const { return {layout_.detail, BandKind::Detail}; }
    Section header(int group) const { return {layout_.groups[group].header, BandKind::GroupHeader, group}; }
    Section pageFooter() const { return {layout_.pageFooter, BandKind::PageFooter}; }
    int groupCount() const { return int(layout_.groups.size()); }

    // Groups.

    int firstChangedGroup(int row) {
        values_.moveTo(row);
        int changed = groupCount();
        // From the innermost group outwards and without stopping early, since each key must be
        // refreshed. The last one noted is the outermost: changes in groups 1 and 2 give 1. On the
        // first row the stored keys are empty and differ from any value, which gives 0; no change
        // gives the number of groups.
        for (int group = groupCount() - 1; group >= 0; --group) {
            const Value key = values_.of(layout_.groups[group].by);
            if (std::exchange(groupKeys_[group], key) != key)
                changed = group;
        }
        return changed;
    }

    void closeGroups(int outermost) {
        // The count drops after the footer is printed. If the footer turns the page, its group is
        // still open and its header can be repeated.
        for (; groupsOpen_ > outermost; --groupsOpen_)
            print({layout_.groups[groupsOpen_ - 1].footer, BandKind::GroupFooter, groupsOpen_ - 1});
    }

    // Measures all headers due together with the start of the first row before printing any: with
    // 25 mm left, headers of 20 and a row of 10 both move to the next page. A page without a body
    // is not turned, even for `newPage`, since that would leave it empty.
    void openGroups() {
        if (groupsOpen_ == groupCount())
            return;
        bool newPage = false;
        double headers = 0;
        for (int group = groupsOpen_; group < groupCount(); ++group) {
            // Set before the header is composed, because its totals look up this start.
            groupStarts_[group] = row_;
            newPage |= layout_.groups[group].newPage;
            headers += compose(header(group)).height;
        }
        if (headers > 0)
            endLabelRow();
        // No header is left at the foot of a page without its first row.
        if (hasBody_ &&
            (newPage || (headers > 0 && headers + roomToStart(detail(), compose(detail())) > room())))
            turnPage();
        // A group counts as open only after its header is printed. Otherwise a page turned by that
        // header would repeat it and then print it again.
        for (; groupsOpen_ < groupCount(); ++groupsOpen_)
            print(header(groupsOpen_));
    }

    // Bands.

    Block compose(const Section& section) {
        // Whatever is about to be printed, a page footer speaks of the last row above it.
        values_.moveTo(section.kind == BandKind::PageFooter ? std::max(rowsDone_ - 1, 0) : row_);
        return composer_.compose(section.band, section.kind, [&](const Item& item) {
            // The end is exclusive. A detail band counts its own row, which makes running totals;
            // other bands count only rows already printed.
            const int end = section.kind == BandKind::Detail ? row_ + 1 : rowsDone_;
            return values_.total(item.total, item.text, firstRowOfTotal(item.per, section), end);
        });
    }

    // Without `per`, a page footer totals from the page's first row, a group's header or footer
    // from the group's first row, and other bands from row 0.
    int firstRowOfTotal(const QString& per, const Section& section) const {
        if (per == "page" || (per.isEmpty() && section.kind == BandKind::PageFooter))
            return pageStart_;
        if (per.isEmpty() && section.group != kNoGroup)
            return groupStarts_[section.group];
        if (per.isEmpty() || per == "report")
            return 0;
        const auto group = std::ranges::find(layout_.groups, per, &Group::by);
        if (group == layout_.groups.end())
            throw Error(QString("沒有群組 \"%1\"").arg(per));
        return groupStarts_[group - layout_.groups.begin()];
    }

    /// A band stays whole unless a memo has made it taller than half a page.
    double roomToStart(const Section& section, const Block& block) const {
        // With 200 mm for the body, a block of 90 must fit whole, while one of 120 may start where
        // its designed height fits and is then split by print.
        return block.height > (bottom_ - bodyTop_) / 2 ? section.band.height : block.height;
    }

    void print(const Section& section) {
        Block block = compose(section);
        // An empty band leaves no trace: it neither ends a row of labels nor counts as body.
        if (block.height <= 0)
            return;
        const bool sideBySide = section.kind == BandKind::Detail && paper_.across > 1;
        if (!sideBySide || column_ == paper_.across)
            endLabelRow();
        if (hasBody_ && (sideBySide ? block.height : roomToStart(section, block)) > room()) {
            turnPage();
            block = compose(section); // it may show the page's number or totals
        }
        // Reached by a block that is split or is too tall even for a fresh page. Each turn fills
        // the page and carries the rest over.
        while (block.height > room()) {
            const double before = block.height;
            place(block.takeTop(room()));
            // Less than 1 mm placed on a page without a body means that further pages would not
            // help either, so this stops an endless loop.
            if (block.height > before - 1 && !hasBody_)
                throw tooTall();
            turnPage();
        }
        hasBody_ = true;
        if (!sideBySide)
            return place(std::move(block));
        // `y_` stays at the top of the row until endLabelRow, which moves it down by the tallest
        // label.
        labelRowHeight_ = std::max(labelRowHeight_, block.height);
        // With labels 60 wide and a gap of 5, the third one starts at 130.
        placeAt(std::move(block), column_++ * (paper_.detailWidth() + paper_.gap), y_);
    }

    void place(Block block) {
        const double top = std::exchange(y_, y_ + block.height);
        placeAt(std::move(block), 0, top);
    }

    void placeAt(Block block, double left, double top) {
        // Each call uses up a band number, so the parts of a split block count as separate bands.
        std::move(block).moveOnto(pages_.back(), {paper_.margins.left() + left, top}, bandsPrinted_++);
    }

    void endLabelRow() {
        y_ += std::exchange(labelRowHeight_, 0);
        column_ = 0;
    }

    // Pages.

    double room() const { return bottom_ - y_ + kTolerance; }
    static Error tooTall() { return Error("頁首、頁尾與內容的高度超過紙張"); }

    void beginPage() {
        pages_.emplace_back();
        pageStart_ = rowsDone_;
        hasBody_ = false;
        // Must come before `y_` is set, as it adds the height of an unfinished row of labels to
        // it.
        endLabelRow();
        y_ = paper_.margins.top();
        // The footer is composed here only to reserve its height, at least the designed one.
        // endPage composes it again, when the page's totals are known.
        bottom_ = paper_.size.height() - paper_.margins.bottom() -
                  std::max(layout_.pageFooter.height, compose(pageFooter()).height);
        if (pages_.size() == 1)
            place(compose({layout_.title, BandKind::Title}));
        place(compose({layout_.pageHeader, BandKind::PageHeader}));
        for (int group = 0; group < groupsOpen_; ++group)
            if (layout_.groups[group].repeatHeader)
                place(compose(header(group)));
        bodyTop_ = y_;
        if (room() < 0)
            throw tooTall();
    }

    void endPage() {
        // At `bottom_`, not `y_`, so the footer keeps to the foot of a page that is not full.
        placeAt(compose(pageFooter()), 0, bottom_);
        pages_.back().texts.shrink_to_fit();
        pageDone_(rowsDone_);
    }

    void turnPage() {
        endPage();
        beginPage();
    }

    const Layout& layout_;
    const Paper& paper_;
    RowValues& values_;
    Composer& composer_;
    const int rowCount_;
    const std::function<void(int rowsDone)> pageDone_;

    int row_ = 0;
    int rowsDone_ = 0;
    int groupsOpen_ = 0;
    std::vector<int> groupStarts_;
    std::vector<std::optional<Value>> groupKeys_;

    std::vector<Page> pages_;
    int pageStart_ = 0; ///< the page's first row
    int bandsPrinted_ = 0;
    bool hasBody_ = false; ///< the page holds more than its headers
    double bodyTop_ = 0, y_ = 0, bottom_ = 0;
    int column_ = 0;
    double labelRowHeight_ = 0;
};

} // namespace

Document paginate(const Layout& layout, const QString& fileName, const Feed& feed, const Progress& progress) {
    RowValues values(feed);
    Composer composer(values, feed);
    Document document{.name = layout.name, .paper = layout.paper.size, .printer = layout.printer};

    // The first guess, so a report of one page needs only one run.
    int pageCount = 1;
    bool countWasRead = false;
    if (feed.countPages)
        values.supply("nTotpage", [&] {
            countWasRead = true;
            return pageCount;
        });

    // A layout that shows the number of pages runs again once that is known, and once more if knowing it
    // changed it. The first two runs share the progress.
    const int rows = feed.rows.size();
    bool inProgress = false;
    for (int run = 0; run < 3; ++run) {
        const auto pageDone = [&](int rowsDone) {
            inProgress = true;
            // Once the count has been read, 100 rows report up to 50 in the first run, 50 to 100
            // in the second and 100 throughout a third.
            if (progress)
                progress(countWasRead ? std::min(rows, (run * rows + rowsDone) / 2) : rowsDone, rows);
            inProgress = false;
        };
        document.pages.clear();
        try {
            document.pages = Paginator(layout, values, composer, rows, pageDone).run();
        } catch (const Error& error) {
            // Still set when the caller's own progress function threw. That error passes
            // unchanged; others are the layout's and get the file's name.
            if (inProgress)
                throw;
            throw layoutError(fileName, error);
        }
        // Compares the count just shown with the new one and stores the new one. A first run of 12
        // pages replaces 1 by 12 and repeats; a second run of 12 ends the loop.
        if (!countWasRead ||
            std::exchange(pageCount, int(document.pages.size())) == int(document.pages.size()))
            break;
    }
    return document;
}

} // namespace pdvex::report
