#pragma once

#include "platform/report/pages.h"

#include <QAbstractScrollArea>

#include <functional>
#include <optional>

namespace pdvex {

/// A report's pages, one below the other. Only what is in sight is drawn. Pages count from 1.
class PageView : public QAbstractScrollArea {
public:
    enum class Fit { None, Width, Page };

    PageView();

    /// The document must last as long as it is on show.
    void setDocument(const report::Document& document);
    int pageCount() const { return int(document_->pages.size()); }
    int currentPage() const { return current_; }
    void goToPage(int page);

    /// 1 is the paper's real size.
    double zoom() const { return zoom_; }
    Fit fit() const { return fit_; }
    void setZoom(double zoom);
    /// Holds while the window changes its size.
    void setFit(Fit fit);
    /// To the next step, larger for 1 and smaller for -1.
    void stepZoom(int direction);

    struct Found {
        int number = 0; ///< of the text that is now marked and in sight; 0 when there is none
        int of = 0;
    };
    /// Marks the texts that hold `words`, in any case, and moves on to the next one (1) or back (-1).
    /// New words start at the current page.
    Found find(const QString& words, int direction);

    /// Called when the current page or the zoom may have changed.
    std::function<void()> changed = [] {};

    static constexpr double kZoomSteps[] = {0.25, 0.5, 0.75, 1, 1.25, 1.5, 2, 3, 4};

private:
    struct Match {
        int page;
        QRectF rect;
    };

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int, int) override;

    double pixelsPerMillimetre() const { return zoom_ * logicalDpiX() / 25.4; }
    QSize sheetSize() const { return (document_->paper * pixelsPerMillimetre()).toSize(); }
    int pitch() const;
    /// In the viewport.
    QRect sheetRect(int page) const;
    void arrange();
    void collectMatches(const QString& words);
    void reveal(const Match& match);

    const report::Document* document_;
    int current_ = 1;
    double zoom_ = 1;
    Fit fit_ = Fit::None;
    QString words_;
    std::vector<Match> matches_;
    int marked_ = 0;
};

} // namespace pdvex
