/*
 * Joins a canvas, a toolbar and three property forms around one Draft, which holds the layout
 * being edited and the selection. Tools, forms and canvas change the draft, and onChange()
 * listeners bring the buttons, forms, tab and title back in step, so the widgets need not know
 * each other. The constructor registers these listeners before it makes its first selection.
 * Saving writes the draft's layout to the file, while the preview pages the unsaved draft with
 * sample rows.
 */
#include "output/designer/layout_designer.h"

#include "core/session.h"
#include "framework/theme.h"
#include "output/designer/band_form.h"
#include "output/designer/canvas.h"
#include "output/designer/editing/band_edits.h"
#include "output/designer/editing/expressions.h"
#include "output/designer/editing/item_edits.h"
#include "output/designer/editing/sample_feed.h"
#include "output/designer/item_form.h"
#include "output/designer/paper_form.h"
#include "output/preview/page_view.h"
#include "platform/desktop/files.h"
#include "platform/desktop/paths.h"
#include "platform/report/layout_file.h"
#include "platform/report/layout_keys.h"
#include "platform/report/paginator.h"

#include <QActionGroup>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace pdvex::designer {
namespace {

constexpr int kFormsWidth = 316;
// One step in and one step out cancel each other: 4 * 1.25 = 5, and 5 / 1.25 = 4.
constexpr double kZoomStep = 1.25;

// The area takes ownership of `content`. It refuses the focus itself, so that the keyboard stays
// with the canvas or with an editor in a form.
QScrollArea* scrolling(QWidget* content) {
    auto* area = new QScrollArea;
    area->setWidget(content);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    return area;
}

} // namespace

// The members are initialised in the order of their declaration, which this list relies on: the
// canvas needs the draft, and the scroller needs the canvas.
LayoutDesigner::LayoutDesigner(const Session& session, const QString& path, QWidget* parent)
    : EditorWindow("報表格式設計", path, parent),
      session_(session),
      draft_(QFileInfo::exists(path) ? report::loadLayout(path) : newLayout(path)),
      canvas_(new Canvas(draft_)),
      scroller_(scrolling(canvas_)) {
    setObjectName("layoutDesigner");
    addTool("preview", "preview", "預覽", Qt::Key_F5, [this] { preview(); });
    addEditingTools();
    addItemTools();
    addBandTool();
    addTool("zoomIn", "zoom_in", "放大", QKeySequence::ZoomIn,
            [this] { canvas_->setScale(canvas_->sheet().scale() * kZoomStep); });
    addTool("zoomOut", "zoom_out", "縮小", QKeySequence::ZoomOut,
            [this] { canvas_->setScale(canvas_->sheet().scale() / kZoomStep); });

    auto* body = new QWidget;
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(0, 4, 6, 4);
    grid->addWidget(scroller_, 0, 0);
    grid->addWidget(makeForms(), 0, 1);
    auto* hint = new QLabel(
        "拖曳項目可移動，拖曳小方塊可改大小，拖曳 ▲ 橫條可改區段高度。　方向鍵：移動　Shift+方向鍵：改大小　"
        "Ctrl+點選或框選：選取多個");
    hint->setStyleSheet("padding-left: 8px; color: " + kFaintInk.name());
    grid->addWidget(hint, 1, 0, 1, 2);
    // setBody() and finishEntry() focus the body, and the proxy passes that on to the canvas.
    // Using a tool thus takes the focus out of a number box in a form, which makes the box report
    // its value.
    body->setFocusProxy(canvas_);
    setBody(body);

    draft_.onChange([this] { setWindowModified(draft_.isModified()); });
    // Comes after the listeners are registered, so that buttons, forms and title start from the
    // state of the draft.
    draft_.select({}, {});
    // Leaves 40 pixels of the screen's height free, since resize() does not count the window
    // frame. An available 1366 x 728 gives 1366 x 688; a large screen stops at 1600 x 1000.
    resize(screen()->availableSize().shrunkBy({0, 40, 0, 0}).boundedTo({1600, 1000}));
}

void LayoutDesigner::showEvent(QShowEvent* event) {
    EditorWindow::showEvent(event);
    constexpr double kLargestAtFirst = 7; // for a small label
    // The scroller has its real width only once the window is laid out, so the first scale is set
    // here and not in the constructor. The room for a vertical scroll bar is taken off, lest its
    // appearance cover part of the sheet.
    const int room = scroller_->width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Spontaneous show events come from the window system, for example on return from the
    // minimised state. They must not undo the zoom that the user has chosen.
    if (!event->spontaneous())
        canvas_->setScale(std::min(kLargestAtFirst, Sheet::scaleToFit(draft_.design(), room)));
}

// The order matters, as an exception stops the steps after it. Expressions are checked before the
// file is touched, and the draft counts as saved only once the file is written, so a failure
// leaves the window modified and reject() keeps it open.
void LayoutDesigner::save() {
    checkExpressions(draft_.design());
    makeFolder(QFileInfo(path()).path());
    report::saveLayout(draft_.design().layout, path());
    draft_.markSaved();
    session_.shareFiles();
}

void LayoutDesigner::addEditingTools() {
    toolBar()->addSeparator();
    QAction* undo = addTool("undo", "undo", "復原", QKeySequence::Undo, [this] { draft_.undo(); });
    QAction* redo = addTool("redo", "redo", "重做", Qt::CTRL | Qt::Key_Y, [this] { draft_.redo(); });
    QAction* remove =
        addTool("remove", "delete", "刪除", Qt::Key_Delete, [this] { draft_.edit(removeSelected); });
    // The key deletes items only from the canvas, never from a form.
    remove->setShortcutContext(Qt::WidgetShortcut);
    // With WidgetShortcut the key works only while a widget that holds the action has the focus,
    // so the canvas must hold it besides the toolbar.
    canvas_->addAction(remove);
    draft_.onChange([=, this] {
        undo->setEnabled(draft_.canUndo());
        redo->setEnabled(draft_.canRedo());
        remove->setEnabled(!draft_.design().selection.empty());
    });
}

void LayoutDesigner::addItemTools() {
    toolBar()->addSeparator();
    // The group is exclusive, so checking one tool releases the one before. A tool without a kind
    // is the pointer.
    auto* tools = new QActionGroup(this);
    const auto add = [&](const QString& name, const QString& iconName, const QString& caption,
                         std::optional<Item::Kind> kind) {
        QAction* tool = addTool(name, iconName, caption, {}, [=, this] { canvas_->setTool(kind); });
        tool->setCheckable(true);
        return tools->addAction(tool);
    };
    QAction* pointer = add("select", "touch_app", "選取", std::nullopt);
    pointer->setChecked(true);
    // setChecked() does not emit triggered, so this only updates the buttons and does not call
    // setTool() again.
    canvas_->onToolPutDown = [pointer] { pointer->setChecked(true); };

    const QStringList names = report::wordsFor(Item::Kind());
    // The loop below uses one index for the word, the face and the Item::Kind. The faces must
    // therefore stand in the order of the enum, and a new kind needs an entry here.
    const std::pair<QString, QString> faces[] = {{"title", "文字"},           {"data_array", "欄位"},
                                                 {"horizontal_rule", "線條"}, {"crop_din", "方框"},
                                                 {"image", "圖片"},           {"view_week", "條碼"}};
    for (int kind = 0; kind < names.size(); ++kind)
        add("add_" + names[kind], faces[kind].first, faces[kind].second, Item::Kind(kind));
}

void LayoutDesigner::addBandTool() {
    toolBar()->addSeparator();
    auto* menu = new QMenu(this);
    menu->setObjectName("bandMenu");
    // The entries depend on the draft, so the menu is filled each time it opens.
    connect(menu, &QMenu::aboutToShow, this, [=, this] { fillBandMenu(*menu); });
    QAction* tool = toolBar()->addAction(icon("view_agenda"), "區段與群組");
    tool->setMenu(menu);
    // widgetForAction() returns a QToolButton for an action that the toolbar itself shows, which
    // makes the cast valid.
    static_cast<QToolButton*>(toolBar()->widgetForAction(tool))->setPopupMode(QToolButton::InstantPopup);
    toolBar()->addSeparator();
}

void LayoutDesigner::fillBandMenu(QMenu& menu) {
    const Design& design = draft_.design();
    const auto add = [&](const QString& caption, std::function<void(Design&)> edit) {
        // A menu reads a single & as the mark of a shortcut letter, so it is doubled to appear as
        // typed.
        return menu.addAction(QString(caption).replace('&', "&&"), this, [=, this] { draft_.edit(edit); });
    };
    menu.clear();
    for (const BandId band : design.bands()) {
        const bool inUse = isInUse(design, band);
        // Each band entry is a switch: picking it removes a band in use and adds one that is not.
        // The state is captured while the menu is filled. The detail band cannot be switched.
        QAction* entry = add(bandCaption(design, band),
                             [=](Design& edited) { (inUse ? removeBand : addBand)(edited, band); });
        entry->setCheckable(true);
        entry->setChecked(inUse);
        entry->setEnabled(band.kind != BandKind::Detail);
    }
    menu.addSeparator();
    add("新增群組", addGroup);
    // Captions count from 1 and groups from 0, so the entry for group 1 removes index 0.
    for (int group = 0; group < std::ssize(design.layout.groups); ++group)
        add(QString("刪除群組 %1").arg(group + 1), [=](Design& edited) { removeGroup(edited, group); });
}

QWidget* LayoutDesigner::makeForms() {
    auto* items = new ItemForm(draft_, session_.paths().programFolder());
    auto* tabs = new QTabWidget;
    tabs->setObjectName("forms");
    tabs->setFixedWidth(kFormsWidth);
    const std::pair<PropertyForm*, QString> forms[] = {
        {items, "項目"}, {new BandForm(draft_), "區段"}, {new PaperForm(draft_), "紙張"}};
    for (const auto& [form, caption] : forms) {
        tabs->addTab(scrolling(form), caption);
        draft_.onChange([form = form] { form->refresh(); });
    }

    // The page on show follows what the user picks, and stays when that is only edited.
    draft_.onChange([=, &design = draft_.design(), picked = std::pair<Selection, BandId>()]() mutable {
        if (const std::pair now(design.selection, design.currentBand); std::exchange(picked, now) != now)
            tabs->setCurrentIndex(design.selection.empty() ? 1 : 0);
    });
    // The tab must change first, because focusContent() skips editors that are not visible.
    canvas_->onItemOpened = [=] {
        tabs->setCurrentIndex(0);
        items->focusContent();
    };
    return tabs;
}

void LayoutDesigner::preview() {
    report::Feed feed = sampleFeed(draft_.design(), session_.globals());
    feed.findPicture = [this](const QString& name) {
        // A picture that is not found yields an empty path instead of an error.
        return session_.paths().find(name).value_or(QString());
    };
    const report::Document document = report::paginate(draft_.design().layout, path(), feed);

    // The window stands after `document`, so it and the view inside it are destroyed before the
    // document they show.
    QDialog window(this);
    window.setObjectName("samplePreview");
    window.setWindowTitle("預覽 (內容為範例資料)");
    auto* view = new PageView;
    view->setDocument(document);
    view->setFit(PageView::Fit::Width);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, &window, &QDialog::reject);
    auto* column = new QVBoxLayout(&window);
    column->addWidget(view);
    column->addWidget(buttons);
    window.resize(size() * 0.9);
    window.exec();
}

} // namespace pdvex::designer
