/*
 * Builds the buttons and the state label that the bars share, as Command and Item values.
 * recordCommand() joins the fixed texts of kTexts with an action from the form; pointerCommands()
 * does the same for moves through the records. Whether a button is enabled is a function, asked
 * anew at each call, while the visibility of a record button is settled once, when its command is
 * made.
 */
#include "framework/record_commands.h"

#include "core/language.h"
#include "framework/form.h"

#include <QLabel>

namespace pdvex {
namespace {

struct Texts {
    const char* name;
    char accessKey;
    const char* icon;
    // Position in the screen's rights; 0 gives the command an empty rights list.
    int right;
    const char* caption;
    const char* tip;
    const char* englishCaption;
    const char* englishTip;
};

// In the order of RecordCommand.
constexpr Texts kTexts[] = {
    {"newbtn", 'A', "note_add", kNewRight, "新增", "新增", " New", "new data"},
    {"seabtn", 'R', "search", 3, "查詢", "查詢", "Read", "Look for data"},
    {"editbtn", 'E', "edit", kEditRight, "修改", "修改", "Edit", "Edit data"},
    {"delbtn", 'D', "delete", 5, "刪除", "刪除", " Del", "delete data"},
    {"closebtn", 'C', "logout", 0, "離開", "離開", "Quit", "Quit"},
    {"savebtn", 'S', "save", 0, "存檔", "存檔", "Save", "Save data"},
    {"abortbtn", 'U', "undo", 0, "還原", "放棄", "Undo", "abort data"},
    {"prnbtn", 'P', "print", 6, "列印", "列印", "Print", "Print"},
    {"showbtn", 'O', "tune", 7, "調整", "劃面及報表調整功能", "Modi", "Modify the layout"},
};

class StateBadge : public Control {
public:
    explicit StateBadge(Form& form) : Control(form, "state"), label_(new QLabel(&form)) {
        label_->setStyleSheet("background: #fff1c2; color: #7a5200; border-radius: 4px; padding: 2px 10px;");
        QSizePolicy keepsRoom(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // The label keeps its space while hidden, so the bar does not shift when an entry begins.
        keepsRoom.setRetainSizeWhenHidden(true);
        label_->setSizePolicy(keepsRoom);
    }

    QWidget* widget() const override { return label_; }
    bool canEnter() const override { return false; }
    void refresh() override {
        const bool adding = form_.state() == FormState::Adding;
        // The text is set even while hidden: each state but Adding gets the editing text, which
        // shows only while isEntering() holds.
        label_->setText(adding ? bilingual("新增中", "Adding") : bilingual("修改中", "Editing"));
        label_->setVisible(form_.isEntering());
    }

private:
    QLabel* label_;
};

} // namespace

Item stateBadge() {
    return Item([](Form& form) { return Item::Built{nullptr, form.add<StateBadge>().widget()}; });
}

Command recordCommand(Form& form, RecordCommand which, std::function<void()> action) {
    // The enum value is the index, so a new RecordCommand needs its row at the same place in
    // kTexts.
    const Texts& texts = kTexts[int(which)];
    const bool whileEntering = which == RecordCommand::Save || which == RecordCommand::Undo;
    // Tested before action is moved into the command below; a moved-from function no longer tells
    // whether there was one.
    const bool visible = action && !(which == RecordCommand::Adjust && form.settings().adjustmentHidden());
    return {.name = texts.name,
            .caption = bilingual(texts.caption, texts.englishCaption),
            .accessKey = texts.accessKey,
            .icon = texts.icon,
            .tip = bilingual(texts.tip, texts.englishTip),
            .action = std::move(action),
            .enabled = [&form, whileEntering] { return form.isEntering() == whileEntering; },
            .rights = texts.right > 0 ? std::vector{texts.right} : std::vector<int>(),
            .visible = visible,
            .checksEntry = which != RecordCommand::Undo};
}

// Each towards function serves two buttons and is copied; the four moves serve one button each and
// are moved.
std::vector<Command> pointerCommands(PointerMoves moves) {
    return {{"topbtn", bilingual("首筆", " Top"), 'I', "first_page", bilingual("最前一筆", "Top data"),
             std::move(moves.first), moves.towardsFirst},
            {"backbtn", bilingual("上筆", "Back"), 'J', "chevron_left", bilingual("上筆", "Back data"),
             std::move(moves.back), moves.towardsFirst},
            {"nextbtn", bilingual("下筆", "Next"), 'K', "chevron_right", bilingual("下筆", "Next data"),
             std::move(moves.next), moves.towardsLast},
            {"endbtn", bilingual("尾筆", " End"), 'L', "last_page", bilingual("最後一筆", " End data"),
             std::move(moves.last), moves.towardsLast}};
}

// The form's own window gets the plain object name, the generic one a prefixed name: a form named
// ord opens scr_stdadj with Scr_ord.
void adjust(Form& form) {
    if (form.bench().registry().has(form.startProgram()))
        form.bench().open(form.startProgram(), Rights(), form.objectName());
    else
        form.bench().open("scr_stdadj", Rights(), "Scr_" + form.objectName());
}

QString withReason(const QString& message, const Error& failure) {
    return message + '\n' + failure.message();
}

} // namespace pdvex
