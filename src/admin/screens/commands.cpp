#include "admin/screens/commands.h"

#include "admin/maintenance/data_folder.h"
#include "admin/screens/weekday_backup_dialogue.h"
#include "core/site_programs.h"
#include "framework/form.h"
#include "framework/messages.h"
#include "framework/start_program.h"
#include "platform/desktop/paths.h"
#include "platform/store/maintenance.h"
#include "schema/databases.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace pdvex {
namespace {

constexpr size_t kRowsShown = 20;
constexpr int kCharactersShown = 120;

void runSql(Store& store, const QString& sql) {
    const std::vector<QStringList> rows = Maintenance(store).run(sql);
    QStringList lines;
    for (size_t i = 0; i < std::min(rows.size(), kRowsShown); ++i)
        lines << rows[i].join(" | ").left(kCharactersShown);
    if (!rows.empty())
        msgbox(QString("S共 %1 筆\n").arg(rows.size()) + lines.join('\n'));
}

void openWindow(Workbench& bench, const QString& name) {
    if (bench.opened(name))
        throw Error(QString("視窗 %1 已經開啟").arg(name));
    if (bench.registry().screenNames().contains(name.toLower()))
        bench.registry().screen(name)(bench)->exec(); // modal, or it would lie behind the caller
    else
        bench.choose(name);
}

/// The database that a creation program of this name makes; null for any other name.
const Database* createdBy(const QString& procedure) {
    if (procedure == u"_index")
        return &db::olderPdDatabase();
    Databases databases = catalogue();
    databases.push_back(&db::taxDatabase());
    const auto found =
        std::ranges::find(databases, procedure, [](const Database* one) { return "_index" + one->name; });
    return found == databases.end() ? nullptr : *found;
}

void create(Session& session, const Database& database) {
    std::optional<Store> tax;
    if (&database == &db::taxDatabase())
        tax.emplace(StoreLocation::inFolder(dataFolder(session), {database.name}));
    else if (std::ranges::count(ownDatabases(session), database.name, &Database::name) == 0)
        throw Error(QString("%1 是 ERP 連結的資料庫,不可重建").arg(database.name.toUpper()));
    Store& store = tax ? *tax : session.store();
    const ExclusiveUse use(store, {&database});
    store.create(database, [](const QString& line) { msgbox('C' + line); });
    clearNotice();
}

AfterCommand runProcedure(Session& session, const QString& name) {
    const QString word = name.toLower();
    if (word == u"backup7")
        return backup7(session) ? AfterCommand::EndProgram : AfterCommand::GoOn;
    if (word == u"backupcld")
        return backupcld(session) ? AfterCommand::EndProgram : AfterCommand::GoOn;

    const QString file = QFileInfo(name).suffix().isEmpty() ? name + ".prg" : name;
    if (const Database* database = createdBy(word))
        create(session, *database);
    else if (const std::optional<QString> path = session.paths().find(file))
        runSiteProgram(session, *path, {}, showProgramBox);
    else
        throw Error("找不到程式 " + name);
    return AfterCommand::GoOn;
}

} // namespace

AfterCommand runCommand(Workbench& bench, const QString& command) {
    static const QRegularExpression call(R"(^DO\s+(FORM\s+)?(.+)$)",
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = call.match(command.trimmed());
    if (!match.hasMatch())
        runSql(bench.session().store(), command);
    else if (match.hasCaptured(1))
        openWindow(bench, match.captured(2));
    else
        return runProcedure(bench.session(), match.captured(2));
    return AfterCommand::GoOn;
}

} // namespace pdvex
