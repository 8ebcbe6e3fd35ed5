#include "admin/maintenance/folder_copy.h"
#include "admin/screens/screens.h"
#include "framework/form.h"
#include "framework/messages.h"
#include "platform/desktop/paths.h"

#include <QDir>
#include <QFileDialog>

namespace pdvex {
namespace {

constexpr int kLongestPath = 250;

class BackupScreen : public Form {
public:
    explicit BackupScreen(const Opening& opening) : Form(opening, "pbackup", "資料庫備份") {
        setOpensModal(true);
        setState(FormState::Editing);
        const Command confirm{
            .name = "Command1", .caption = "確定", .icon = "check", .action = [this] { backUp(); }};
        const Command close = closeButton(*this, "離開");
        setBody(
            Column{
                folderField(source_, "資料庫來源", "data"),
                folderField(target_, "資料存放目錄", "bak"),
                Group("注意", Column{note("1.執行本功能,系統必需於專用狀況下"),
                                     note("2.請確認無其他使用者，以免造成資料的流失")}),
            },
            {}, Beside{gap(), confirm, close});
    }

private:
    Item folderField(const Text& folder, const QString& caption, const QString& atFirst) {
        const auto browse = [this, &folder] {
            const QString chosen = QFileDialog::getExistingDirectory(this, "請選擇一磁碟目錄",
                                                                     session().paths().programFolder());
            record().set(folder, QDir::toNativeSeparators(chosen));
        };
        const QString initial = QDir::toNativeSeparators(session().paths().resolve(atFirst) + '/');
        return Beside{
            field(folder, caption).width(50).initially(initial),
            Command{.name = folder.name() + "btn", .caption = "瀏覽", .action = browse, .takesFocus = false}};
    }

    void backUp() {
        if (!confirmed("Y請確定其他人員已離開系統，以免造成資料的流失"))
            return;
        const QString source = record()[source_].trimmed(), target = record()[target_].trimmed();
        const Paths& paths = session().paths();
        if (source.isEmpty() || target.isEmpty())
            msgbox("W 目錄不可為空白，請輸入");
        else if (!QDir(paths.resolve(source)).exists())
            msgbox("W 資料庫來源目錄不存在，請先建立");
        else if (!QDir(paths.resolve(target)).exists())
            msgbox("W 資料庫存放目錄不存在，請先建立");
        else
            copy(source, target);
    }

    void copy(const QString& source, const QString& target) {
        try {
            FolderCopy copy(session(), session().paths().resolve(target));
            copy.addFolder(session().paths().resolve(source));
            copy.addSettings();
            copy.commit();
        } catch (const Refusal&) {
            throw;
        } catch (const Error& failure) {
            msgbox("S " + source + "資料被暫用，請確定其他人都退出系統\n" + failure.message());
            return;
        }
        msgbox("S 資料庫備份完成，請重新進入系統");
    }

    const Text source_{"source", kLongestPath};
    const Text target_{"target", kLongestPath};
};

} // namespace

void registerBackup(Registry& registry) {
    registry.addScreen<BackupScreen>("pbackup");
}

} // namespace pdvex
