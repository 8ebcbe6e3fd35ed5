/*
 * Builds two independent parts of the home page: a board of messages and a scrolling line. The
 * board queries the store for its list once, when it is made, and reads a message's full text only
 * on a click. The line is driven by the event loop: whenever the loop is about to block, the clock
 * decides whether a step is due.
 */
#include "shell/home/bulletin_board.h"

#include "core/session.h"
#include "framework/workbench.h"
#include "platform/desktop/desktop.h"
#include "platform/store/store_error.h"
#include "platform/values/dates.h"
#include "platform/values/text.h"
#include "schema/bulletin.h"
#include "shell/home/parts.h"
#include "shell/rules/bulletins.h"

#include <QAbstractEventDispatcher>
#include <QGridLayout>
#include <QTimer>

namespace pdvex {
namespace {

using db::cr_pubmsg;

constexpr int kBoardLines = 15;
constexpr int kStepMilliseconds = 200;

class ScrollingBar : public Card {
public:
    explicit ScrollingBar(Session& session)
        : desktop_(session.desktop()), line_(session.store()), lastStep_(desktop_.now()) {
        setObjectName("scromsg");
        // Ignoring the text's own width keeps a long message from widening the window.
        label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(14, 6, 14, 6);
        layout->setSpacing(12);
        layout->addWidget(textLabel("最新訊息", {}, kFaintInk));
        layout->addWidget(label_, 1);

        // Timers also fire while a save waits its turn, when the store must not be read. So the timer only
        // wakes the event loop, and the step is taken once the program waits for the user.
        (new QTimer(this))->start(kStepMilliseconds);
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                [this] { stepIfDue(); });
    }

private:
    void stepIfDue() {
        // Timers may fire a little early, so a step is due from 180 ms on. Without the slack, a
        // wake-up at 195 ms would be skipped and the line would stand still until the next one.
        constexpr int kTimerSlack = 20;
        // The absolute value keeps the line moving when the clock is set back: an hour's jump
        // counts as overdue, not as an hour to wait.
        if (qAbs(lastStep_.msecsTo(desktop_.now())) < kStepMilliseconds - kTimerSlack)
            return;
        // Set before the step, so that a failing store is tried again only after a full interval.
        lastStep_ = desktop_.now();
        try {
            line_.step();
        } catch (const StoreError&) {
            return; // nobody asked for this; the user's next command will tell
        }
        label_->setAlignment(Qt::AlignVCenter | (line_.isEntering() ? Qt::AlignRight : Qt::AlignLeft));
        label_->setText(line_.text());
    }

    // Must stay above lastStep_, whose initialiser reads the clock through it.
    Desktop& desktop_;
    ScrollingLine line_;
    QDateTime lastStep_;
    QLabel* label_ = textLabel({}, "scrolling", kAccent, 16);
};

} // namespace

QWidget* bulletinBoard(Workbench& bench) {
    auto* board = new QWidget;
    board->setObjectName("pubcon");
    auto* layout = new QGridLayout(board);
    layout->setContentsMargins(8, 0, 0, 0);
    layout->setVerticalSpacing(0);
    layout->setColumnStretch(1, 1);
    layout->addWidget(textLabel("公佈欄", {}, kAccent, 20), 0, 0, 1, 2);
    auto* rule = new Card(kMist, 0);
    rule->setFixedHeight(2);
    layout->setRowMinimumHeight(1, 16);
    layout->addWidget(rule, 1, 0, 1, 2);

    const RowSet messages = publishedBulletins(bench.session().store(), kBoardLines);
    for (int line = 1; const Record& message : messages) {
        // The bench is held by reference and must outlive the board. A message with a blank text
        // opens nothing.
        const auto open = [&bench, number = message[cr_pubmsg.pkno]] {
            if (const QString text = bulletinText(bench.session().store(), number); !text.trimmed().isEmpty())
                bench.open("fpubmsg", Rights(), text);
        };
        auto* bullet = new Link({}, QString("Image%1").arg(line), open);
        bullet->setIcon(icon("chevron_right"), 18);
        auto* caption = new Link(formatDate(message[cr_pubmsg.pubdate]) + ' ' +
                                     padToWidth(message[cr_pubmsg.pubrem], cr_pubmsg.pubrem.width()),
                                 QString("Label%1").arg(line), open);
        caption->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        // The first message is Image1 and Label1, but the increment puts it in grid row 2, below
        // the title and the rule.
        layout->addWidget(bullet, ++line, 0);
        layout->addWidget(caption, line, 1);
    }
    if (messages.empty())
        layout->addWidget(textLabel("目前沒有公告", {}, kFaintInk), 2, 0, 1, 2);
    // Rows without a message get the same stretch, so three messages do not spread over the whole
    // board.
    for (int line = 1; line <= kBoardLines; ++line)
        layout->setRowStretch(line + 1, 1);
    return board;
}

QWidget* scrollingBar(Workbench& bench) {
    return new ScrollingBar(bench.session());
}

} // namespace pdvex
