#include "framework/start_program.h"

#include "core/language.h"
#include "core/site_programs.h"
#include "framework/form.h"
#include "framework/messages.h"
#include "framework/script_controls.h"
#include "platform/desktop/paths.h"

#include <QFileInfo>

namespace pdvex {

int showProgramBox(const QString& text) {
    return int(msgbox(text));
}

void runStartProgram(Form& form) {
    const QString name = "prg\\" + form.startProgram() + ".prg";
    const QString path = form.session().paths().resolve(name);
    if (!QFileInfo::exists(path))
        return;
    try {
        runSiteProgram(form.session(), path, Environment().offer("ooKey", scriptObjectOf(form)),
                       showProgramBox);
    } catch (const Error& failure) {
        msgbox(bilingual("W調整程式", "WAdjustment program ") + name +
               bilingual("有誤,請修正", " errors,please modify") + '\n' + failure.message());
    }
}

} // namespace pdvex
