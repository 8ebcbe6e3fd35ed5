/*
 * Builds the navy column at the side of the main-menu form: two calendar leaves, the company's
 * title, facts about the session and the maker's credit. sidePanel puts it together from small
 * builders and reads the session once, so the dates and facts stay as they were when the panel was
 * made. The widgets' object names matter beyond this: headCredit later finds the designer's entry
 * by name and adjusts its heading, so it must run after the panel has become part of the form.
 */
#include "shell/home/side_panel.h"

#include "core/mail.h"
#include "core/maker.h"
#include "core/product.h"
#include "framework/form.h"
#include "framework/messages.h"
#include "output/adjust/adjustment_window.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/paths.h"
#include "shell/home/parts.h"

#include <QBoxLayout>
#include <QFormLayout>

namespace pdvex {
namespace {

constexpr QColor kLeaf{0x0a, 0x1c, 0x2c};

QWidget* calendarLeaf(QDate date, const QString& name, const QString& heading) {
    const QColor ink = date.dayOfWeek() >= Qt::Saturday ? Qt::red : Qt::white;
    // Qt counts the days from Monday as 1 to Sunday as 7, so Wednesday, 3, takes the character at
    // index 2. The date must be valid: an invalid one has day 0 and would index before the start.
    const QString weekday = QString("星 期 ") + QString("一二三四五六日")[date.dayOfWeek() - 1];
    auto* leaf = new Card(kLeaf);
    auto* layout = new QVBoxLayout(leaf);
    layout->setContentsMargins(4, 8, 4, 10);
    layout->setSpacing(0);
    for (QLabel* label :
         {textLabel(heading, {}, kMist, 12), textLabel(date.toString("yyyy /MM"), name + "month", kMist),
          textLabel(QString("%1").arg(date.day(), 2), name + "day", ink, 40),
          textLabel(weekday, name + "week", ink)})
        layout->addWidget(label, 0, Qt::AlignHCenter);
    return leaf;
}

QFormLayout* facts() {
    auto* layout = new QFormLayout;
    layout->setLabelAlignment(Qt::AlignLeft);
    layout->setHorizontalSpacing(10);
    layout->setVerticalSpacing(7);
    return layout;
}

// The heading is named after the value, so the value needs its object name before it comes here:
// designer gives designer_heading, which headCredit looks up.
void addFact(QFormLayout* layout, const QString& heading, QLabel* value) {
    value->setWordWrap(true);
    layout->addRow(textLabel(heading, value->objectName() + "_heading", kMist), value);
}

QLayout* information(const Session& session) {
    const auto value = [](const QString& text, const QString& name) {
        return textLabel(text, name, Qt::white);
    };
    QFormLayout* layout = facts();
    addFact(layout, "帳號", value(session.user(), "account"));
    addFact(layout, "時間", value(session.loginTime().toString("HH:mm:ss"), "logintime"));
    addFact(layout, "電腦", value(session.desktop().hostName(), "computer"));
    addFact(layout, "系統", value(session.desktop().operatingSystem(), "os"));
    return layout;
}

// The handlers keep a reference to the desktop and run long after this function has returned, so
// the desktop has to outlive the panel.
QLayout* credit(Desktop& desktop) {
    const auto visit = [&desktop] {
        if (!desktop.open(makerWebAddress()))
            msgbox("W網路無法連接或網路未設定完成,請洽硬體管理人員");
    };
    const auto write = [&desktop] {
        // Opening a page reports failure by returning false, whereas mail throws; both end in a
        // message, and no exception leaves the click handler.
        try {
            kvmail(desktop, makerMailAddress());
        } catch (const Error&) {
            msgbox("W電子郵件服務程式未安裝完整,請洽硬體資訊人員");
        }
    };
    QFormLayout* layout = facts();
    addFact(layout, "系統:", textLabel(kProductName, "product", Qt::white));
    addFact(layout, "版本:", textLabel("Ver " + Session::version(), "version", Qt::white));
    addFact(layout, "設計:", new Link(kMakerName + "軟體", "designer", visit, Qt::white));
    addFact(layout, "網址:", new Link(makerWebAddress(), "web", visit, Qt::white));
    addFact(layout, "信箱:", new Link(makerMailAddress(), "mail", write, Qt::white));
    layout->addRow(flatButton("service", icon("support_agent", kMist), "線上服務", visit, kMist));
    return layout;
}

QWidget* rule() {
    auto* line = new Card(kNavy.lighter(170), 0);
    line->setFixedHeight(1);
    return line;
}

} // namespace

QWidget* sidePanel(Form& form) {
    const Session& session = form.session();
    auto* panel = new Card(kNavy, 0);
    panel->setFixedWidth(256);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(14, 14, 14, 10);
    layout->setSpacing(14);

    auto* calendar = new QHBoxLayout;
    calendar->setSpacing(8);
    calendar->addWidget(calendarLeaf(session.today(), "today_", "今天"));
    calendar->addWidget(calendarLeaf(session.today().addDays(1), "tomorrow_", "明天"));
    layout->addLayout(calendar);

    QLabel* company = textLabel(QString(form.settings().title).remove(u' '), "company", Qt::white, 16);
    company->setWordWrap(true);
    layout->addWidget(company);
    // This has to follow addWidget, which gives the label its parent: setHidden(false) shows a
    // widget, and one without a parent would appear as a window of its own. A title of nothing but
    // blanks is empty by now and takes no room.
    company->setHidden(company->text().isEmpty());
    layout->addLayout(information(session));
    layout->addStretch();

    QWidget* adjust = flatButton("Scmdbtn1", icon("tune", kMist), {}, [&form] { adjustStartProgram(form); });
    adjust->setToolTip("劃面調整功能");
    layout->addWidget(adjust, 0, Qt::AlignRight);
    // As with the company label, the parent must be there first. The button shows only if
    // sysinit.set is found while the panel is being built.
    adjust->setVisible(session.paths().find("sysinit.set").has_value());
    layout->addWidget(rule());
    layout->addLayout(credit(session.desktop()));
    return panel;
}

// Both labels must exist under the form. While the text still begins with the maker's name,
// leading blanks aside, the heading stays as addFact set it.
void headCredit(Form& form) {
    if (!form.findChild<QLabel*>("designer")->text().trimmed().startsWith(kMakerName))
        form.findChild<QLabel*>("designer_heading")->setText("公司:");
}

} // namespace pdvex
