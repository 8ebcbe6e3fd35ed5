/*
 * Opens the files with which a site adapts a screen or report: start programs, import and export
 * programs, and layouts. An AdjustmentWindow offers a radio list of such items, and its confirm
 * button runs the action at the chosen position. Programs go through editProgram, which edits and
 * then compiles them; layouts go to the designer. One window is registered for each entry of
 * adjustments(), and a general one learns its program from the opening argument.
 */
#include "output/adjust/adjustment_window.h"

#include "framework/form.h"
#include "framework/messages.h"
#include "output/adjust/adjustments.h"
#include "output/designer/layout_designer.h"
#include "output/designer/program_editor.h"
#include "platform/desktop/paths.h"

#include <QFileInfo>
#include <QGroupBox>

namespace pdvex {
namespace {

constexpr char kScreenItem[] = "欄位名稱調整(Screen)";
constexpr char kStartProgramFile[] = "欄位名稱調整檔";

// Ends with a message when the file does not exist, so no new program is ever started here. The
// kind serves only for the wording of that message.
void editProgram(Form& owner, const QString& file, const QString& kind) {
    const QString path = owner.session().paths().resolve(file);
    if (!QFileInfo(path).isFile()) {
        msgbox('S' + kind + '(' + file + "),不存在");
        return;
    }
    // exec returns when the editor is closed, so sharing and compiling come after the editing.
    // Both happen whether or not the text was changed.
    ProgramEditor(path, &owner).exec();
    owner.session().shareFiles();
    msgbox("S請按確定鈕開始編譯程式!");
    compileProgram(path);
}

// The name comes without folder or ending: scr_ctm becomes prg\scr_ctm.prg.
void editStartProgramOf(Form& owner, const QString& name) {
    editProgram(owner, "prg\\" + name + ".prg", kStartProgramFile);
}

/// Lets the user pick one of the files with which a site adapts a form, and opens it for editing.
class AdjustmentWindow : public Form {
public:
    AdjustmentWindow(const Opening& opening, const QString& name, const Adjustment& adjustment,
                     const QString& program)
        : Form(opening, name, adjustment.isOfReport() ? "調整處理視窗" : "調整視窗"),
          layouts_(adjustment.layouts) {
        setOpensModal(true);
        keepColour();
        setState(FormState::Editing);

        // The name of the program is copied into the action, since the constructor's arguments are
        // gone by the time the user confirms.
        const auto editStartProgram = [=, this] { editStartProgramOf(*this, program); };
        if (adjustment.isOfReport()) {
            // For the dialog pctm as argument this gives prg\ex_pctm.prg.
            const QString exportProgram = "prg\\ex_" + opening.argument.text().trimmed() + ".prg";
            offer("報表格式調整(Report)", [this] { editLayout(); });
            // An item that does not apply is still offered, with a blank caption, so that the
            // numbers of the items after it do not shift.
            offer(adjustment.startProgram ? kScreenItem : "", editStartProgram);
            offer(adjustment.exportProgram ? "匯出程式調整(Export)" : "",
                  [=, this] { editProgram(*this, exportProgram, "匯出檔"); });
        } else {
            offer(kScreenItem, editStartProgram);
            if (!adjustment.importProgram.isEmpty())
                offer("匯入程式調整(Screen)", [this, file = adjustment.importProgram] {
                    editProgram(*this, file, kStartProgramFile);
                });
            else if (!adjustment.form.isEmpty())
                offer(kScreenItem, editStartProgram);
        }
        arrange();
    }

private:
    /// A blank caption hides the item.
    void offer(const QString& caption, std::function<void()> action) {
        // Both lists grow together, because the number chosen in one is the index into the other.
        captions_ << caption;
        actions_.push_back(std::move(action));
    }

    void arrange() {
        Items body{
            Group("調  整  項  目", field(item_).options(captions_, Entry::Look::RadioColumn).initially(1))};
        // With a single layout there is nothing to choose, and editLayout then takes the first
        // without asking.
        if (layouts_.size() > 1) {
            QStringList captions;
            for (const LayoutChoice& layout : layouts_)
                captions << layout.label();
            body.push_back(
                Group("報表格式", field(layout_).options(captions, Entry::Look::RadioColumn).initially(1)));
        }
        const Command confirm{.name = "Scmdbtn1", .icon = "check", .tip = "確定", .action = [this] {
                                  // Options count from 1 and the vector from 0, so choice 1 runs
                                  // actions_[0].
                                  actions_.at(record()[item_] - 1)();
                              }};
        const Command close{
            .name = "Scmdbtn2", .icon = "close", .tip = "離開", .action = [this] { finish(); }};
        setBody(Column(body), {}, Beside{gap(), confirm, close});
        // The group box is made by setBody, so this has to come after it.
        findChild<QGroupBox*>()->setObjectName("Slabel1");
        setMinimumWidth(300);
    }

    void editLayout() {
        // The second radio list exists only with two or more layouts, so its answer is read only
        // then: choice 2 gives index 1.
        const QString file = layouts_.at(layouts_.size() > 1 ? record()[layout_] - 1 : 0).file;
        const Paths& paths = session().paths();
        // A bare name that is found nowhere starts a layout where its dialog will find it.
        const QString path = file.contains('\\') ? paths.resolve(file)
                                                 : paths.find(file).value_or(paths.resolve("rpt\\" + file));
        designer::LayoutDesigner(session(), path, this).exec();
    }

    const Integer item_{"Opkey1"};
    const Integer layout_{"Opkey2"};
    std::vector<LayoutChoice> layouts_;
    QStringList captions_;
    std::vector<std::function<void()>> actions_;
};

} // namespace

void adjustStartProgram(Form& form) {
    editStartProgramOf(form, form.startProgram());
}

void registerAdjustmentWindows(Registry& registry) {
    // The lambda keeps a reference to the entry, which works because adjustments() returns a
    // static list that stays in place. The window's name doubles as the name of its start program.
    for (const Adjustment& adjustment : adjustments()) {
        const QString name = "scr_" + adjustment.form;
        registry.addScreen(name, [name, &adjustment](const Opening& opening) {
            return std::make_unique<AdjustmentWindow>(opening, name, adjustment, name);
        });
    }
    registry.addScreen("scr_stdadj", [](const Opening& opening) {
        // The temporary Adjustment is gone once the window is built, which is why the constructor
        // copies the layouts and file names it needs later.
        return std::make_unique<AdjustmentWindow>(opening, "scr_stdadj", Adjustment(),
                                                  opening.argument.text().trimmed());
    });
}

} // namespace pdvex
