/*
 * Runs a backup as a dialogue with the user, while WeekdayBackup does the work on disk. Both entry
 * points go through backUp() and differ only in the pattern that wraps the folder in the messages.
 * prepare() has to succeed before anything is copied, and its refusals and failures are what give
 * false. Once the copy has started the result is true, and a failure is only shown.
 */
#include "admin/screens/weekday_backup_dialogue.h"

#include "admin/maintenance/weekday_backup.h"
#include "core/language.h"
#include "framework/messages.h"
#include "platform/values/error.h"

#include <QDir>

namespace pdvex {
namespace {

/// As in ">1>>2>>3--4--5--6--7--OK" for the third.
QString marksUpTo(int step) {
    QString marks = ">1";
    // The last step is written as OK instead of its number, so OK gets its arrow only when step
    // equals kSteps.
    for (int next = 2; next <= WeekdayBackup::kSteps; ++next)
        marks += (next <= step ? ">>" : "--") + (next < WeekdayBackup::kSteps ? QString::number(next) : "OK");
    return marks;
}

bool prepare(const WeekdayBackup& backup, const QString& parentShown) {
    if (!backup.hasDrive()) {
        msgbox(bilingual("S 設定備份磁碟不存在,請檢查設定",
                         "S Setting the backup disk does not exist, check the settings"));
        return false;
    }
    try {
        if (!QDir(backup.parent()).exists()) {
            if (!confirmed(bilingual("Y備份目錄不存,產生備份目錄",
                                     "YBackup directory not exist, generate backup directory") +
                           parentShown))
                return false;
            backup.makeParent();
        }
        // Needed whether the parent folder was already there or has just been made; a failure of
        // either step ends in the same message below.
        backup.makeTodaysSet();
        return true;
    } catch (const Error&) {
        msgbox(bilingual(
            "W備份目錄無法產生,請確認權限或磁碟空間是否足夠",
            "WBackup directory can not generate,please check authority or disk space is sufficient"));
        return false;
    }
}

bool backUp(Session& session, const QString& folderPattern) {
    msgbox('C' + bilingual("備份執行中請稍候......", "Please wait while the backup execution......"));
    const WeekdayBackup backup(session);
    // Only the text shown is wrapped: with "[%1]" a parent of D:\bak appears as [D:\bak].
    const QString parentShown = folderPattern.arg(QDir::toNativeSeparators(backup.parent()));
    if (!prepare(backup, parentShown))
        return false;
    try {
        backup.write(
            [](int step) { msgbox(bilingual("C資料整理中", "CData compilation") + marksUpTo(step)); });
        msgbox(bilingual("S備份完成,請離開系統,重新進入!",
                         "SBackup is complete,please leave the system,re-enter!"));
    } catch (const Error& failure) {
        msgbox("S " + parentShown +
               bilingual("資料被暫用或是檔案不存在，請確定其他人都退出系統或檢查目錄",
                         "Data temporary file not exist, make sure that other people have to exit the system "
                         "or check the directory") +
               '\n' + failure.message());
    }
    return true;
}

} // namespace

bool backup7(Session& session) {
    return backUp(session, "%1");
}

bool backupcld(Session& session) {
    return backUp(session, "[%1]");
}

} // namespace pdvex
