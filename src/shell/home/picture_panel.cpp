/*
 * Shows in-plant work as a scalable flow chart whose boxes open screens and pop-ups. The chart
 * table gives lanes, boxes and arrows in chart units; Sheet takes it over, works out a rectangle
 * for each number and lays a Spot over each box that lies in a lane. Sheet paints the resting
 * picture and a lit Spot paints a stronger box on top, both placed by placeOf, so that they
 * coincide at every size. A click goes from the Spot to the workbench, by way of kPopUps or of the
 * menu table. PicturePanel puts a header above the sheet and is what the registry creates.
 */
#include "shell/home/picture_panel.h"

#include "core/maker.h"
#include "core/product.h"
#include "framework/form.h"
#include "framework/messages.h"
#include "platform/desktop/desktop.h"
#include "shell/home/flow_page.h"
#include "shell/home/parts.h"
#include "shell/menu_table.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QEvent>
#include <QPainter>

namespace pdvex {
namespace {

using Box = FlowChart::Box;
using Lane = FlowChart::Lane;

constexpr QColor kBlue{0x1f, 0x6f, 0xa8};
constexpr QColor kAmber{0xc4, 0x6a, 0x12};
constexpr QColor kViolet{0x62, 0x57, 0xa8};

// Lanes count from 101 to stay clear of the boxes' 1 to 14: both share Sheet::areas_ as keys, and
// an arrow can start at either, as {Masters, 8} does.
enum { Masters = 101, Work, Left, Middle, Right };

/// The spots are numbered as their pictures `f01`...; 12 to 14 pop up the bars of a pad.
FlowChart panelChart() {
    // A box does not name its lane: Sheet takes the lane whose area holds the box's centre. Box 8
    // at (136, 236) falls in Work, which spans x 14 to 986 and y 160 to 312, and so gets Work's
    // colour and box size. A centre outside the lanes would leave a box without rectangle or spot.
    // The last pair is a place in the menu table. Boxes 12 to 14 have none; for the others a bar
    // with rights must stand there, because Spot::open reads the screen straight from it.
    return {
        .lanes = {{Masters, "基本資料", {14, 14, 972, 122}, kBlue, {112, 68}},
                  {Work, "生產作業", {14, 160, 972, 152}, kAmber, {150, 88}},
                  {Left, "生產進度", {14, 350, 314, 196}, kViolet, {282, 148}},
                  {Middle, "用料管理", {343, 350, 314, 196}, kViolet, {282, 148}},
                  {Right, "生產實績", {672, 350, 314, 196}, kViolet, {282, 148}}},
        .boxes = {{4, "客戶資料", "groups", {83, 86}, {1, 1}},
                  {5, "廠商資料", "storefront", {222, 86}, {1, 2}},
                  {6, "產品資料", "inventory_2", {361, 86}, {1, 3}},
                  {7, "產品組立", "schema", {500, 86}, {1, 9}},
                  {3, "加工工序", "build", {639, 86}, {1, 11}},
                  {2, "生產線別", "precision_manufacturing", {778, 86}, {1, 10}},
                  {1, "部門資料", "account_tree", {917, 86}, {1, 7}},

                  {8, "製造命令", "assignment", {136, 236}, {2, 1}},
                  {9, "生產領料", "outbox", {379, 236}, {2, 2}},
                  {10, "生產入庫", "move_to_inbox", {622, 236}, {2, 3}},
                  {11, "驗貨退回", "assignment_return", {865, 236}, {2, 4}},

                  {12, "生產進度", "event_note", {171, 466}},
                  {13, "用料管理", "checklist", {500, 466}},
                  {14, "生產實績", "bar_chart", {829, 466}}},
        .arrows = {{6, 7}, {3, 7}, {2, 3}, {1, 2}, {Masters, 8}, {8, 9}, {9, 10}, {10, 11}},
    };
}

/// The pop-up of each of the spots 12 to 14, and the pad whose bars it shows.
const std::map<int, std::pair<QString, QString>> kPopUps{
    {12, {"mmenu_pd", "生產進度"}}, {13, {"mmenu_pdm", "用料管理"}}, {14, {"mmenu_pdi", "生產實績"}}};

/// A spot that pops up a pad: its caption above the prompts of the pad's bars.
void paintPopUpBox(QPainter& painter, const QRect& area, const Box& box, const Lane& lane, bool lit,
                   int emphasis) {
    // The scale is read back from the area, so the caller passes no factor: a box 282 wide in the
    // chart and drawn 141 wide gives 0.5, and the margin of 16 becomes 8.
    const double scale = area.width() / double(lane.boxSize.width());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(lit ? lane.colour : paled(lane.colour, 0.55), 1));
    // Each step of emphasis darkens by 14 more: 0 leaves the lane's colour as it is, 1 asks for
    // darker(114) and 2 for darker(128).
    painter.setBrush(lit ? lane.colour.darker(100 + 14 * emphasis) : QColor(Qt::white));
    // The half pixel on each side keeps the one-pixel outline inside the area; on the bare edge,
    // half of it would be cut off by the widget.
    painter.drawRoundedRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5), 8 * scale, 8 * scale);

    const QColor ink = lit ? QColor(Qt::white) : kInk;
    const int margin = qRound(16 * scale);
    const int side = qRound(24 * scale);
    const QRect picture(area.left() + margin, area.top() + margin, side, side);
    icon(box.icon, lit ? Qt::white : lane.colour).paint(&painter, picture);
    QFont font = painter.font();
    font.setPixelSize(qRound(16 * scale));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(QRect(picture.right() + margin / 2, picture.top(), area.width(), side),
                     Qt::AlignVCenter | Qt::TextDontClip, box.caption + "  ▾");

    font.setPixelSize(qRound(13.5 * scale));
    font.setBold(false);
    painter.setFont(font);
    painter.setPen(lit ? paled(Qt::white, 0.9) : kFaintInk);
    // The pad is found by its prompt, so the second text in kPopUps must equal a prompt of the
    // menu table to the letter. Renaming a pad there means renaming it here as well.
    const auto pad = std::ranges::find(mainMenu(), kPopUps.at(box.number).second, &MenuPad::prompt);
    const int lineHeight = qRound(24 * scale);
    for (int row = 0; const MenuBar& bar : pad->bars) {
        // The bars fill two columns from left to right. At scale 1 a box is 282 wide with a margin
        // of 16, so a column is 125 wide, and row 3 stands in the right column, one line of 24
        // down. The box height of 148 has room for four such lines, hence for eight bars.
        const QRect line(area.left() + margin + (row % 2) * (area.width() - 2 * margin) / 2,
                         picture.bottom() + margin / 2 + (row / 2) * lineHeight,
                         (area.width() - 2 * margin) / 2, lineHeight);
        painter.drawText(line, Qt::AlignVCenter | Qt::TextDontClip, "· " + bar.prompt);
        ++row;
    }
}

/// Shows its picture when the panel opens and whenever the mouse is on it; once the mouse has left it,
/// the spot is clear and the panel's own drawing shows through.
class Spot : public QAbstractButton {
public:
    // The spot keeps references to the box and the lane, so they must be the ones inside Sheet's
    // own chart, which stay put as long as the spot lives.
    Spot(Workbench& bench, const Box& box, const Lane& lane, QWidget* sheet)
        : QAbstractButton(sheet), box_(box), lane_(lane) {
        setObjectName(QString("f%1").arg(box.number, 2, 10, QChar('0')));
        setText(box.caption);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_Hover);
        // Qt does not support exceptions that leave a slot, so whatever opening the screen throws
        // is dealt with inside the handler.
        connect(this, &QAbstractButton::clicked, [this, &bench] { reportingErrors([&] { open(bench); }); });
    }

    int number() const { return box_.number; }
    bool isLit() const { return lit_; }

private:
    // The pop-ups have to be sorted out first: their boxes carry no menu place, and barAt would
    // have no bar to return for them. For the rest the menu table decides the screen; box 8 with
    // place {2, 1} opens manucmd.
    void open(Workbench& bench) const {
        if (kPopUps.contains(box_.number)) {
            bench.choose(kPopUps.at(box_.number).first);
            return;
        }
        const QString screen = barAt(box_.place)->screen;
        if (bench.session().settings().passwordsOn())
            bench.open(screen, box_.place);
        else
            bench.open(screen); // with every right
    }

    // The events still go on to the base class, which needs them for its own hover and button
    // handling.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
            lit_ = event->type() == QEvent::Enter;
            update();
        }
        return QAbstractButton::event(event);
    }

    void paintEvent(QPaintEvent*) override {
        if (!lit_)
            return;
        QPainter painter(this);
        // Pressed counts 2, hovered 1, and 0 is a spot that is still lit from the opening and has
        // not met the mouse yet.
        const int emphasis = isDown() ? 2 : underMouse() ? 1 : 0;
        if (kPopUps.contains(box_.number)) {
            paintPopUpBox(painter, rect(), box_, lane_, true, emphasis);
            return;
        }
        // Among the lanes that get this far, the test tells Work (top 160) from Masters (top 14);
        // the lanes lower down hold pop-ups and have returned above. Work's boxes are drawn solid.
        // Those of Masters are not, and get one more step of emphasis instead: 1 at rest, 2 under
        // the mouse, 3 when pressed.
        const bool isStep = lane_.area.top() > 100;
        paintBox(painter, rect(), box_, lane_,
                 {.colour = lane_.colour, .solid = isStep, .emphasis = emphasis + !isStep, .opaque = true});
    }

    const Box& box_;
    const Lane& lane_;
    bool lit_ = true;
};

/// The picture of the flow, under its spots.
class Sheet : public QWidget {
public:
    // Everything below refers to chart_, not to the parameter, which has been moved from. The
    // spots get no geometry here; resizeEvent gives it to them.
    Sheet(Workbench& bench, FlowChart chart) : chart_(std::move(chart)) {
        for (const Lane& lane : chart_.lanes) {
            areas_[lane.number] = lane.area;
            for (const Box& box : chart_.boxes) {
                if (lane.area.contains(box.centre)) {
                    // Boxes are given by their centre: box 8, 150 by 88 around (136, 236), starts
                    // at (61, 192).
                    areas_[box.number] = QRectF(
                        box.centre - QPointF(lane.boxSize.width(), lane.boxSize.height()) / 2, lane.boxSize);
                    spots_.push_back({new Spot(bench, box, lane, this), &box, &lane});
                }
            }
        }
        setMinimumSize(FlowChart::kSheet / 2);
    }

private:
    struct Placed {
        Spot* spot;
        const Box* box;
        const Lane* lane;
    };

    // Turns chart units into widget pixels: the chart is scaled as a whole and centred, with the
    // spare room split evenly between opposite sides. A number that is in neither lanes nor boxes
    // yields an empty rectangle at the corner.
    QRect placeOf(int number) const {
        const double scale = chartScale(size());
        const QSizeF used = QSizeF(FlowChart::kSheet) * scale;
        const QPointF corner((width() - used.width()) / 2, (height() - used.height()) / 2);
        const QRectF& area = areas_[number];
        return QRectF(corner + area.topLeft() * scale, area.size() * scale).toRect();
    }

    void resizeEvent(QResizeEvent*) override {
        for (const Placed& placed : spots_)
            placed.spot->setGeometry(placeOf(placed.spot->number()));
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The ground comes first, so that the boxes painted after it lie on top. It asks for
        // rectangles by number, and lanes and boxes answer through the same function.
        paintChartGround(
            painter, chart_, [this](int number) { return QRectF(placeOf(number)); }, chartScale(size()));
        for (const Placed& placed : spots_) {
            const QRect area = placeOf(placed.box->number);
            if (kPopUps.contains(placed.box->number))
                paintPopUpBox(painter, area, *placed.box, *placed.lane, false, 0);
            else
                paintBox(painter, area, *placed.box, *placed.lane,
                         {.colour = placed.lane->colour, .opaque = true});
        }
    }

    // Const because the spots and the Placed entries hold addresses of its boxes and lanes; a
    // change to those lists would leave them dangling.
    const FlowChart chart_;
    QHash<int, QRectF> areas_;
    std::vector<Placed> spots_;
};

class PicturePanel : public Form {
public:
    explicit PicturePanel(const Opening& opening) : Form(opening, "funpd8x6", kProductName) {
        setFillsWorkbench();
        keepColour();
        auto* sheet = new Card;
        auto* inside = new QVBoxLayout(sheet);
        inside->setContentsMargins(8, 8, 8, 8);
        inside->addWidget(new Sheet(bench(), panelChart()));

        auto* page = new QWidget;
        page->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(header());
        auto* middle = new QVBoxLayout;
        middle->setContentsMargins(14, 12, 14, 14);
        middle->addWidget(sheet, 1);
        layout->addLayout(middle, 1);
        setBody(Item(page));
        QPalette colours = palette();
        colours.setColor(QPalette::Window, QColor(0xec, 0xe9, 0xdc));
        setPalette(colours);
        // A child widget does not paint the palette's window colour unless this is set.
        setAutoFillBackground(true);
    }

private:
    QWidget* header() {
        auto* band = new Card(kNavy, 0);
        band->setFixedHeight(59);
        auto* layout = new QHBoxLayout(band);
        layout->setContentsMargins(18, 0, 14, 0);
        layout->setSpacing(24);
        layout->addWidget(textLabel(kProductName, "product", Qt::white, 22));
        layout->addWidget(textLabel("廠內生產流程", {}, kMist, 15), 1);
        const auto visit = [this] {
            if (!session().desktop().open(makerWebAddress()))
                msgbox("W網路無法連接或網路未設定完成,請洽硬體管理人員");
        };
        layout->addWidget(flatButton("news", icon("campaign", Qt::white), "最新消息", visit, Qt::white));
        // MainWindow sets quit to its own end, which allows the window to close. It is looked up
        // at the click, not when the button is made.
        layout->addWidget(flatButton(
            "exit", icon("logout", Qt::white), "離開系統", [this] { bench().quit(); }, Qt::white));
        return band;
    }
};

} // namespace

void registerPicturePanel(Registry& registry) {
    // The same name is passed to Form in the constructor above; keep the two alike.
    registry.addScreen<PicturePanel>("funpd8x6");
}

} // namespace pdvex
