/*
 * Lets the user edit the messages in a grid and shows the full text of one in a window of its own.
 * New rows get their final numbers in the course of the save: they are first marked with negative
 * places, the store then numbers its rows from these marks, and the grid works out the same
 * numbers for its own rows. The window is also registered by itself, as a viewer for a text handed
 * over at opening.
 */
#include "framework/dialog.h"
#include "framework/grid_form.h"
#include "framework/line_editor.h"
#include "schema/bulletin.h"
#include "shell/rules/bulletins.h"
#include "shell/screens/screens.h"

#include <QKeyEvent>
#include <QPlainTextEdit>

namespace pdvex {
namespace {

using db::cr_pubmsg;

/// A text that can be scrolled and selected, but not changed.
class ReadOnlyText : public Control {
public:
    ReadOnlyText(Form& form, const QString& text)
        : Control(form, cr_pubmsg.pubmemo.name()), box_(new QPlainTextEdit(text, &form)) {
        box_->setObjectName(objectName());
        box_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        tint(box_, false);
        // Both are watched because Qt delivers the mouse events of a scrolling text box to its
        // viewport and the keys to the box itself.
        watch(box_);
        watch(box_->viewport());
    }

    QWidget* widget() const override { return box_; }
    bool canEnter() const override { return true; }
    void refresh() override {}

private:
    // Up and Down are left to the box, which moves through the text with them; the form is asked
    // about other keys only.
    bool keyPressed(const QKeyEvent& key) override {
        return key.key() != Qt::Key_Up && key.key() != Qt::Key_Down && form_.movesOn(key);
    }

    QPlainTextEdit* box_;
};

/// The full text of a message.
class MessageWindow : public Dialog {
public:
    MessageWindow(const Opening& opening, const QString& name) : Dialog(opening, name, "發佈詳細內容") {
        setMinimumSize(600, 400);
    }

    void view(const QString& text) {
        arrange(Item([text](Form& form) {
            return Item::Built{nullptr, form.add<ReadOnlyText>(text).widget(), true, true};
        }));
    }

    // The field is bound to the caller's record itself, which must therefore outlive the window.
    void edit(Record& message) {
        bindTo(message);
        arrange(field(cr_pubmsg.pubmemo).rows(14));
    }

private:
    void arrange(const Item& text) {
        const Command leave{
            .name = "Command2", .caption = "離開", .icon = "logout", .action = [this] { finish(); }};
        setBody(text, {}, Beside{gap(), leave});
    }
};

class BulletinScreen : public GridForm {
public:
    explicit BulletinScreen(const Opening& opening)
        : GridForm(opening, "pubmsg", "布告欄建立系統", db::pubmsg_v, cr_pubmsg.pubdate) {
        setStartProgram("Scr_ct_pubmsg");
        const Entries columns{
            field(cr_pubmsg.pubdate, "發佈日期"),
            field(cr_pubmsg.pubrem, "公佈內容/訊息內容").width(50),
            shown(cr_pubmsg.pubmemo, "詳細").width(6).button([this](Record& message) {
                showDetails(message);
            }),
            field(cr_pubmsg.pubmark, "發佈").tick(),
            shown(cr_pubmsg.pkno, "序"),
            field(cr_pubmsg.runmark, "訊息").tick(),
            field(cr_pubmsg.runorder, "訊息序"),
        };
        setContent(grid(lines(), columns,
                        {.visibleRows = 15,
                         .onLinesChanged = [this] { unnumberCopies(); },
                         .functionKeysInEveryCell = true}),
                   {.helpTopic = "CH07"});
    }

private:
    // While the grid is being edited the window works on the row itself; otherwise it gets just
    // the text. exec() returns when the window is closed, so the reference to the row is needed no
    // longer than this call.
    void showDetails(Record& message) {
        MessageWindow window(bench(), "pubmsgm");
        if (isEntering())
            window.edit(message);
        else
            window.view(message[cr_pubmsg.pubmemo]);
        window.exec();
    }

    // A copied row brings the number of its source along. Set to 0, it is taken for a new one by
    // beforeDroppingEmpty, and two messages don't share a number.
    void unnumberCopies() {
        for (Record& message : lines()) {
            if (message.id() == 0)
                message.set(cr_pubmsg.pkno, 0);
        }
    }

    /// Each unnumbered row is marked with its place among them in grid order, a row without a date too, so
    /// that the number it would have had is used up when the save drops it.
    void beforeDroppingEmpty() override {
        int place = 0;
        // Marks left by an earlier attempt to save are below 0 as well, so they are given afresh.
        for (Record& message : lines()) {
            if (message[cr_pubmsg.pkno] <= 0)
                message.set(cr_pubmsg.pkno, -++place);
        }
    }

    // The scrolling line counts its messages from 1, so an order of 0 keeps a message out of it.
    void beforeSave() override {
        for (Record& message : lines()) {
            if (message[cr_pubmsg.runmark] == 0)
                message.set(cr_pubmsg.runorder, 0);
        }
    }

    // Repeats for the grid what the store has done with the marks. With 17 as the highest number,
    // the rows marked -1 and -2 become 18 and 19, since 17 - (-1) is 18.
    void checkStored() override {
        const int highest = numberNewBulletins(store());
        for (Record& message : lines()) { // as they are stored, while the save is told
            if (message[cr_pubmsg.pkno] < 0)
                message.set(cr_pubmsg.pkno, highest - message[cr_pubmsg.pkno]);
        }
    }
};

} // namespace

void registerBulletins(Registry& registry) {
    registry.addScreen<BulletinScreen>("pubmsg");
    registry.addScreen("fpubmsg", [](const Opening& opening) {
        auto viewer = std::make_unique<MessageWindow>(opening, "fpubmsg");
        viewer->view(opening.argument.text());
        return viewer;
    });
}

} // namespace pdvex
