#include "output/designer/canvas.h"

#include "output/designer/editing/band_edits.h"
#include "output/designer/editing/item_edits.h"
#include "output/designer/sheet_painter.h"

#include <QKeyEvent>
#include <QPainter>
#include <QRubberBand>

namespace pdvex::designer {
namespace {

constexpr double kSlack = 4; // pixels that a click may slip without becoming a drag
constexpr double kKeyStep = 0.5, kFineKeyStep = 0.1;
constexpr Qt::Edges kCorner = Qt::LeftEdge | Qt::TopEdge;

QPointF directionOf(int key) {
    return QPoint((key == Qt::Key_Right) - (key == Qt::Key_Left),
                  (key == Qt::Key_Down) - (key == Qt::Key_Up));
}

Qt::CursorShape cursorFor(Qt::Edges edges) {
    if (!(edges & (Qt::TopEdge | Qt::BottomEdge)))
        return Qt::SizeHorCursor;
    if (!(edges & (Qt::LeftEdge | Qt::RightEdge)))
        return Qt::SizeVerCursor;
    return edges.testFlag(Qt::LeftEdge) == edges.testFlag(Qt::TopEdge) ? Qt::SizeFDiagCursor
                                                                       : Qt::SizeBDiagCursor;
}

/// Items of one band follow the mouse into another.
void dragItems(Design& design, const Sheet& sheet, ItemId held, QPointF by, QPointF mouse) {
    const BandId target = sheet.stripAt(mouse).band;
    const bool leaves =
        target != held.band && design.selection.begin()->band == design.selection.rbegin()->band;
    if (leaves)
        by.ry() += (sheet.transformOf(held.band).dy() - sheet.transformOf(target).dy()) / sheet.scale();
    by = snappedStep(design, design[held].rect, kCorner | Qt::RightEdge, by);
    if (leaves)
        moveSelectedTo(design, target, by);
    else
        moveSelected(design, by);
}

} // namespace

Canvas::Canvas(Draft& draft) : draft_(draft), lasso_(new QRubberBand(QRubberBand::Rectangle, this)) {
    setObjectName("canvas");
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    draft.onChange([this] { refresh(); });
    refresh();
}

void Canvas::setScale(double scale) {
    scale_ = std::clamp(scale, 1.5, 16.0);
    refresh();
}

void Canvas::setTool(std::optional<Item::Kind> tool) {
    tool_ = tool;
    setFocus();
}

void Canvas::putToolDown() {
    tool_.reset();
    unsetCursor();
    onToolPutDown();
}

void Canvas::refresh() {
    setMinimumSize(sheet().size());
    update();
}

void Canvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintSheet(painter, sheet(), draft_.design());
}

Canvas::Grip Canvas::gripAt(QPointF point) const {
    const Sheet sheet = this->sheet();
    const Sheet::Strip& strip = sheet.stripAt(point);
    if (tool_)
        return {Action::Add, strip.band};
    for (const ItemId id : draft_.design().selection)
        for (const Sheet::Handle& handle : sheet.handlesOf(id))
            if (handle.rect.adjusted(-1, -1, 1, 1).contains(point))
                return {Action::Resize, id.band, id, handle.edges};
    if (const auto id = sheet.itemAt(point))
        return {Action::Move, id->band, *id};
    return {strip.bar.contains(point) ? Action::SizeBand : Action::Lasso, strip.band};
}

void Canvas::selectFor(const Grip& grip, bool adding) {
    Selection selection = draft_.design().selection;
    if (grip.action == Action::Move && adding) {
        if (!selection.erase(grip.item))
            selection.insert(grip.item);
    } else if (grip.action == Action::Move) {
        if (!selection.contains(grip.item))
            selection = {grip.item};
    } else if (grip.action != Action::Resize && !adding) {
        selection.clear();
    }
    draft_.select(selection, grip.band);
}

void Canvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const Grip grip = gripAt(event->position());
    selectFor(grip, event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier));
    drag_ = Drag{grip, event->position(), draft_.design()};
}

void Canvas::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) // a box that came up has had the release
        endDrag();
    if (!drag_)
        return showCursorFor(gripAt(event->position()));
    drag_->underWay |= (event->position() - drag_->from).manhattanLength() >= kSlack;
    if (drag_->underWay)
        dragTo(event->position());
}

void Canvas::dragTo(QPointF point) {
    const Grip& grip = drag_->grip;
    const Design& before = drag_->before;
    const Sheet sheet(before, scale_);
    if (grip.action == Action::Add || grip.action == Action::Lasso) {
        lasso_->setGeometry(QRectF(drag_->from, point).normalized().toRect());
        lasso_->show();
        return;
    }

    const QPointF by = (point - drag_->from) / scale_;
    Design design = before;
    if (grip.action == Action::SizeBand)
        setBandHeight(design, grip.band,
                      std::max(kKeyStep, qRound((before[grip.band].height + by.y()) * 2) / 2.0));
    else if (grip.action == Action::Resize)
        resizeSelected(design, grip.edges, snappedStep(before, before[grip.item].rect, grip.edges, by));
    else if (before.selection.contains(grip.item))
        dragItems(design, sheet, grip.item, by, point);
    draft_.edit([&](Design& edited) { edited = design; }, "drag");
}

void Canvas::mouseReleaseEvent(QMouseEvent* event) {
    if (!drag_ || event->button() != Qt::LeftButton)
        return;
    const Drag drag = *drag_;
    endDrag();
    if (drag.grip.action == Action::Add) {
        addItemUpTo(drag, drag.underWay ? event->position() : drag.from);
    } else if (drag.grip.action == Action::Lasso && drag.underWay) {
        Selection selection = sheet().itemsTouching(QRectF(drag.from, event->position()).normalized());
        selection.merge(Selection(draft_.design().selection));
        draft_.select(selection, drag.grip.band);
    } else if (drag.grip.action == Action::Move && !drag.underWay && !event->modifiers()) {
        draft_.select({drag.grip.item}, drag.grip.band);
    }
}

void Canvas::endDrag() {
    drag_.reset();
    lasso_->hide();
}

void Canvas::addItemUpTo(const Drag& drag, QPointF point) {
    const QTransform toMillimetres = sheet().transformOf(drag.grip.band).inverted();
    const auto snapped = [&](QPointF pixel) {
        return snappedStep(draft_.design(), {}, kCorner, toMillimetres.map(pixel));
    };
    const QRectF rect = QRectF(snapped(drag.from), snapped(point)).normalized();
    draft_.edit([&](Design& design) { addItem(design, *tool_, drag.grip.band, rect); });
    putToolDown();
    onItemOpened();
}

void Canvas::mouseDoubleClickEvent(QMouseEvent* event) {
    if (gripAt(event->position()).action == Action::Move && !event->modifiers())
        onItemOpened();
    else
        mousePressEvent(event);
}

void Canvas::showCursorFor(const Grip& grip) {
    const Qt::CursorShape shapes[] = {Qt::CrossCursor, cursorFor(grip.edges), Qt::SizeAllCursor,
                                      Qt::SplitVCursor, Qt::ArrowCursor};
    setCursor(shapes[int(grip.action)]);
}

void Canvas::keyPressEvent(QKeyEvent* event) {
    const Design& design = draft_.design();
    const QPointF by =
        directionOf(event->key()) * (event->modifiers() & Qt::ControlModifier ? kFineKeyStep : kKeyStep);
    if (event->key() == Qt::Key_Escape) {
        if (drag_)
            draft_.edit([&](Design& edited) { edited = drag_->before; }, "drag");
        endDrag();
        putToolDown();
        draft_.select({}, design.currentBand);
    } else if (event->matches(QKeySequence::SelectAll)) {
        const auto all = design.items();
        draft_.select({all.begin(), all.end()}, design.currentBand);
    } else if (by.isNull() || design.selection.empty()) {
        QWidget::keyPressEvent(event);
    } else if (event->modifiers() & Qt::ShiftModifier) {
        draft_.edit([&](Design& edited) { resizeSelected(edited, Qt::RightEdge | Qt::BottomEdge, by); },
                    "size");
    } else {
        draft_.edit([&](Design& edited) { moveSelected(edited, by); }, "move");
    }
}

} // namespace pdvex::designer
