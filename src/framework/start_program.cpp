#include "framework/start_program.h"

#include "core/language.h"
#include "core/site_programs.h"
#include "framework/form.h"
#include "framework/messages.h"
#include "framework/script_controls.h"
#include "platform/desktop/paths.h"

#include <QFileInfo>

#include <algorithm>

namespace pdvex {
namespace {

constexpr const char* kShortcuts[] = {"pshortcut1", "pshortcut2", "pshortcut3", "pshortcut4", "pshortcut5"};

/// The property at the end of a dotted path, or false.
ScriptValue isSenabled(ScriptValue from, const QString& path) {
    for (const QString& name : path.trimmed().toLower().split('.')) {
        const ScriptObjectPtr object = from.asObject();
        from = object ? object->get(name) : ScriptValue();
    }
    return from.isUndefined() ? ScriptValue(false) : from;
}

void runOn(Form& form, const QString& path) {
    const ScriptObjectPtr screen = scriptObjectOf(form);
    Environment extras;
    extras.offer("ooKey", screen).offer("isSenabled", [screen](const ScriptArguments& a) {
        return isSenabled(screen, a[0].text());
    });
    // The customer pick list's own start: from a key, at a place. Nothing changes where it lists no
    // customers.
    extras.offer("Showinit", [&form](const ScriptArguments& a) {
        if (!form.restartList("ctm_sv", a[0].text()))
            throw Error(QString("Showinit:%1 沒有列出客戶 (ctm_sv)").arg(form.objectName()));
        form.placeAt({a[2].integer(), a[1].integer()});
    });
    runSiteProgram(form.session(), path, extras, showProgramBox);
}

/// Each is a prompt, an "@" and a program; without an "@" the whole text is the program and the prompt is
/// empty. The first blank one ends them.
void addShortcuts(Form& form) {
    for (const char* name : kShortcuts) {
        const QString entry = form.property(name).toString();
        if (entry.trimmed().isEmpty())
            return;
        const qsizetype at = entry.indexOf('@');
        form.addShortcut(entry.left(std::max<qsizetype>(at, 0)),
                         [&form, program = entry.mid(at + 1).trimmed()] {
                             if (form.settle())
                                 runFormProgram(form, program);
                         });
    }
}

} // namespace

int showProgramBox(const QString& text) {
    return int(msgbox(text));
}

void runStartProgram(Form& form) {
    // A screen starts with the firm's layouts and programs as they are now.
    form.session().shareFiles();
    for (const QString& notice : form.session().fileNotices())
        msgbox(notice);
    const QString name = "prg\\" + form.startProgram() + ".prg";
    const QString path = form.session().paths().resolve(name);
    if (!QFileInfo::exists(path))
        return;
    for (const char* shortcut : kShortcuts)
        form.setProperty(shortcut, QString(""));
    try {
        runOn(form, path);
    } catch (const Error& failure) {
        msgbox(bilingual("W調整程式", "WAdjustment program ") + name +
               bilingual("有誤,請修正", " errors,please modify") + '\n' + failure.message());
    }
    addShortcuts(form);
}

void runFormProgram(Form& form, const QString& name) {
    const QString notMade = "W程式檔" + name + "未建立,請先建立!";
    const QString file = QFileInfo(name).suffix().isEmpty() ? name + ".prg" : name;
    try {
        if (const std::optional<QString> path = form.session().paths().find(file))
            runOn(form, *path);
        else
            msgbox(notMade);
    } catch (const Error& failure) {
        msgbox(notMade + '\n' + failure.message());
    }
    form.refresh();
}

} // namespace pdvex
