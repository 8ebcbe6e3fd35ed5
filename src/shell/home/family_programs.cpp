/*
 * Makes one button for each entry of kFamily and starts that entry's program on a click. The paths
 * are stored as properties of the form when the strip is built and read back at the click, so a
 * change made in between takes effect.
 */
#include "shell/home/family_programs.h"

#include "framework/form.h"
#include "framework/messages.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/paths.h"
#include "shell/home/parts.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>

namespace pdvex {
namespace {

struct Program {
    const char* name;
    const char* caption;
    const char* icon;
};

// An entry's position gives its button's number, so reordering the entries would attach changed
// paths to the wrong programs.
constexpr Program kFamily[] = {
    {"duzez", "會計總帳", "account_balance"},
    {"verez", "出口貿易", "public"},
    {"pdvex", "生產製造", "precision_manufacturing"},
    {"reveze", "發票管理", "receipt_long"},
    {"duzor", "維修服務", "handyman"},
    {"divud", "人事薪資", "badge"},
};

// A blank or missing property makes the button do nothing. A missing folder and a failed start
// share the second message.
void startProgram(const Form& form, const QByteArray& stem) {
    const QString program = form.property(stem + "exe").toString().trimmed();
    const QString folder = form.property(stem + "path").toString().trimmed();
    if (program.isEmpty() || folder.isEmpty())
        return;
    const Paths& paths = form.session().paths();
    const QString path = paths.resolve(program);
    // The program is named, so that whoever looks after the workstation knows what to put right.
    if (!QFileInfo(path).isFile())
        msgbox("W路徑未設定或系統未安裝!\n" + QDir::toNativeSeparators(path));
    else if (!QFileInfo(paths.resolve(folder)).isDir() ||
             !form.session().desktop().start(path, {}, paths.resolve(folder)))
        msgbox("W無法執行!\n" + QDir::toNativeSeparators(path));
}

} // namespace

QWidget* familyButtons(Form& form) {
    auto* strip = new QWidget;
    auto* layout = new QHBoxLayout(strip);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);
    for (int number = 1; const Program& program : kFamily) {
        const QByteArray stem = "psys0" + QByteArray::number(number++);
        form.setProperty(stem + "path", QString(R"(\zeraz\%1)").arg(program.name));
        form.setProperty(stem + "exe", QString(R"(\zeraz\%1\%1.exe)").arg(program.name));
        // The stem is captured by value because it ends with this pass of the loop; the form must
        // outlive the strip.
        layout->addWidget(flatButton(stem, icon(program.icon), program.caption,
                                     [&form, stem] { startProgram(form, stem); }));
    }
    return strip;
}

} // namespace pdvex
