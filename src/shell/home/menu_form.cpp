/*
 * Builds the front screen and registers it. The constructor makes the four pages first and then
 * lays the header, side panel, tab bar, scrolling line and foot around them. What depends on the
 * finished form, such as the start program and the anchors, waits for start(). Pages and tabs are
 * tied together by index: addPage() appends to both, and showPage() switches both.
 */
#include "shell/home/menu_form.h"

#include "core/operation_log.h"
#include "core/product.h"
#include "framework/form.h"
#include "framework/screen_colour.h"
#include "framework/start_program.h"
#include "shell/home/bulletin_board.h"
#include "shell/home/family_programs.h"
#include "shell/home/flow_charts.h"
#include "shell/home/flow_page.h"
#include "shell/home/parts.h"
#include "shell/home/side_panel.h"

#include <QGridLayout>
#include <QStackedLayout>

namespace pdvex {
namespace {

QWidget* logo() {
    QLabel* label = textLabel(kProductName, {}, Qt::white, 22);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QWidget* companyBanner(const Settings& settings) {
    // Spaces are removed before the test, so a title of nothing but spaces also gives way to the
    // greeting.
    const QString title = QString(settings.title).remove(u' ');
    auto* banner = new Card(QColor(0xe9, 0xf1, 0xf7));
    auto* layout = new QVBoxLayout(banner);
    layout->setSpacing(4);
    layout->addStretch();
    for (QLabel* line : {textLabel(title.isEmpty() ? "歡迎使用" : title, {}, kNavy, 24),
                         textLabel("從製令、領料到入庫，從託工、進料到沖帳", {}, kFaintInk)}) {
        line->setAlignment(Qt::AlignCenter);
        line->setWordWrap(true);
        layout->addWidget(line);
    }
    layout->addStretch();
    return banner;
}

class MenuForm : public Form {
public:
    explicit MenuForm(const Opening& opening) : Form(opening, "fmenu", kProductName) {
        auto* sheet = new Card;
        // Must be set before the first addPage(), which adds to it.
        pages_ = new QStackedLayout(sheet);
        addPage("fmain", "首     頁", homePage());
        addPage("f1", "基本流程", flowPage(bench(), basicDataChart()));
        addPage("f2", "廠內流程", flowPage(bench(), inPlantChart()));
        addPage("f3", "廠外流程", flowPage(bench(), outsourcingChart()));
        // Comes after the last addPage(), because it colours only the tabs that exist by then.
        showPage(0);
        tabBar_->setSpacing(6);
        tabBar_->addStretch();

        auto* middle = new QVBoxLayout;
        middle->setContentsMargins(14, 10, 14, 8);
        middle->setSpacing(8);
        middle->addLayout(tabBar_);
        middle->addWidget(sheet, 1);
        middle->addWidget(scrollingBar(bench()));
        middle->addLayout(foot());

        auto* layout = new QGridLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(header(), 0, 0, 1, 2);
        layout->addWidget(sidePanel(*this), 1, 0);
        layout->addLayout(middle, 1, 1);
    }

    /// Unlike a screen's, its start is not logged.
    void start() override {
        QPalette colours = palette();
        colours.setColor(QPalette::Window, colourOfNumber(settings().formrgb));
        setPalette(colours);
        // The family buttons were made in the constructor, so their path properties are already
        // set and the start program can replace them.
        runStartProgram(*this);
        headCredit(*this);

        // The anchors follow the font. With a row of 16 pixels and a digit of 8, the indent is 218
        // and the points are (0, 0), (0, 48), (218, 48) and (0, 160).
        const int row = fontMetrics().height();
        const int indent = qRound(27.25 * fontMetrics().horizontalAdvance(u'0'));
        bench().anchors = {QPoint(0, 0), QPoint(0, 3 * row), QPoint(indent, 3 * row), QPoint(0, 10 * row)};
    }

private:
    QWidget* header() {
        auto* band = new Card(kNavy, 0);
        band->setFixedHeight(59);
        auto* layout = new QHBoxLayout(band);
        layout->setContentsMargins(18, 0, 14, 0);
        layout->setSpacing(33);
        layout->addWidget(pictureOr(*this, SitePicture::Logo, "m1", logo()));
        // The width is set through the layout because pictureOr() may have deleted the logo and
        // returned another widget.
        layout->itemAt(0)->widget()->setFixedWidth(219);
        layout->addWidget(pictureOr(*this, SitePicture::Header, "m2",
                                    textLabel("廠內生產與託工加工，一次掌握", {}, kMist, 15)),
                          1);
        // mayEnd() can refuse, so it is asked before anything is logged. The entry is written
        // before quit() and only if logging is on.
        const auto leave = [this] {
            if (!bench().mayEnd())
                return;
            if (session().settings().logOn())
                session().log().insertlog("離開系統", session().exitKey(), "pdvex");
            bench().quit();
        };
        layout->addWidget(flatButton("exit1", icon("logout", Qt::white), "離開系統", leave, Qt::white));
        return band;
    }

    // The button here ends the program on the same condition as exit1, but writes no log entry.
    QLayout* foot() {
        QWidget* end = flatButton("exit2", icon("power_settings_new"), "結束", [this] {
            if (bench().mayEnd())
                bench().quit();
        });
        auto* layout = new QHBoxLayout;
        layout->addWidget(familyButtons(*this));
        layout->addStretch();
        layout->addWidget(end);
        return layout;
    }

    QWidget* homePage() {
        auto* page = new QWidget;
        auto* layout = new QGridLayout(page);
        layout->setContentsMargins(14, 14, 14, 14);
        layout->setSpacing(14);
        layout->addWidget(pictureOr(*this, SitePicture::Home, "homepicture", factoryPicture()), 0, 0);
        layout->addWidget(pictureOr(*this, SitePicture::Company, "companypicture", companyBanner(settings())),
                          1, 0);
        // Spans both rows, so the board is as tall as the two pictures together.
        layout->addWidget(bulletinBoard(bench()), 0, 1, 2, 1);
        // The stretches are proportions: of 589 pixels to share, this row gets 448 and the next
        // 141, as far as the widgets' minimum sizes allow.
        layout->setRowStretch(0, 448);
        layout->setRowStretch(1, 141);
        layout->setColumnStretch(0, 1);
        layout->setColumnStretch(1, 1);
        return page;
    }

    // The tab's click handler keeps the page's index, so pages must not be removed or reordered
    // later.
    void addPage(const QString& name, const QString& caption, QWidget* page) {
        page->setObjectName(name);
        const int index = pages_->addWidget(page);
        auto* link = new Link(caption, name + "_tab", [this, index] { showPage(index); });
        link->setAlignment(Qt::AlignCenter);
        auto* tab = new Card(Qt::white, 16);
        // The link fills this card through a layout of its own, so the whole tab takes the click
        // and not just its caption.
        tab->setFixedSize(124, 32);
        (new QStackedLayout(tab))->addWidget(link);
        tabBar_->addWidget(tab);
        tabs_.emplace_back(tab, link);
    }

    // Recolours each tab, so the one chosen before needs no record. The index must be one that
    // addPage() gave out.
    void showPage(int chosen) {
        pages_->setCurrentIndex(chosen);
        for (int index = 0; const auto& [tab, caption] : tabs_) {
            const bool isChosen = index++ == chosen;
            tab->setColour(isChosen ? kNavy : Qt::white);
            setInk(caption, isChosen ? Qt::yellow : Qt::black);
        }
    }

    QStackedLayout* pages_;
    QHBoxLayout* tabBar_ = new QHBoxLayout;
    std::vector<std::pair<Card*, Link*>> tabs_;
};

} // namespace

void registerMenuForm(Registry& registry) {
    registry.addScreen<MenuForm>("fmenuv5");
}

} // namespace pdvex
