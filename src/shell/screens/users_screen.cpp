/*
 * Maintains the users with their passwords and rights, offers the list to pick a user from and
 * prints a user's rights. The rights rows follow the function catalogue: a new user gets a row for
 * each function, and opening a user for change rebuilds rows that no longer cover the catalogue.
 * Ticks and typed password take their stored form just before the save, as the rights string and
 * the hash that the login reads.
 */
#include "framework/common_entries.h"
#include "framework/messages.h"
#include "framework/pick_list.h"
#include "framework/record_form.h"
#include "output/print/job/document_feed.h"
#include "output/print/print_dialog.h"
#include "schema/users.h"
#include "shell/menu_table.h"
#include "shell/rules/passwords.h"
#include "shell/rules/user_rights.h"
#include "shell/screens/screens.h"

namespace pdvex {
namespace {

using namespace db;

Entries rightsColumns() {
    const QStringList headings{"可用", "新增", "查詢", "修改", "刪除", "列印", "預0", "預1", "預2", "預3 "};
    Entries columns{shown(useritem.funno, "代 號"), shown(useritem.funname, "功 能 名 稱").width(24)};
    // The headings are taken by position, so their order and number must agree with rightsTicks().
    for (int i = 0; const Field& tick : rightsTicks()) {
        columns.push_back(field(tick, headings[i++]));
        // Only the first tick acts on the others of its row.
        if (tick.is(useritem.ok0))
            columns.back().onChange(followFirstTick);
    }
    columns.push_back(shown(useritem.rem, "特  別  說  明"));
    return columns;
}

/// The work a user's pages of flow charts would follow. No page reads it yet, so the list stays hidden
/// unless a site's start program shows it.
std::vector<Option> flows() {
    const QStringList names{"基本資料流程", "進貨資料流程", "銷貨資料流程", "發票列印流程", "帳款沖銷流程",
                            "庫存調轉流程", "出庫入庫流程", "票據管理流程", "成本計算流程", "客戶開發流程"};
    std::vector<Option> options;
    // A braced list is evaluated from left to right, so the label uses the number before it is
    // raised: the first option is "1 基本資料流程" with the value "1".
    for (int number = 1; const QString& name : names)
        options.push_back({QString("%1 %2").arg(number).arg(name), QString::number(number++)});
    return options;
}

class UsersScreen : public RecordForm {
public:
    // The rights belong to the draft, and `rights_` just refers to them. The grid adds no lines,
    // because the rows come from the catalogue.
    explicit UsersScreen(const Opening& opening)
        : RecordForm(opening, "usermark", "系統權限設定", usermark_v),
          rights_(draft().addLines(useritem_v, {})) {
        setContent(
            Column{
                Row{key(usermark.logno, "使用識別碼", "seekuser").main(), field(usermark.logname, "名    稱"),
                    field(password_, "使用者密碼").secret().tip("不輸入則保留原密碼")},
                Row{field(usermark.address, "地      址").span(2), field(usermark.tel, "連絡電話")},
                Row{field(usermark.deptno, "部    門"), field(usermark.logname2, "一級主管"),
                    field(usermark.logname3, "二級主管")},
                Row{field(usermark.outprimk, "託工進料單單價不顯示").tick(),
                    field(usermark.logname4, "三級主管"), field(usermark.logname5, "四級主管")},
                remarks(usermark.rem, "備    註").width(90),
                Row{field(usermark.flono, "流程代號").dropDown(flows).visible(false),
                    field(usermark.costmark, "成本").tick().visible(false)},
                grid(rights_, rightsColumns(), {.visibleRows = 13, .addsLines = false}),
            },
            {.print = "pusermark", .adjust = false});
    }

private:
    // Emptied after each load, so that a password typed for one user can't be saved for the next,
    // and an empty field can mean "unchanged".
    void afterLoad() override { recordWith(password_).set(password_, QString()); }

    // Without earlier rows to copy from, rightsRowsFor sets all ticks, so a new user starts with
    // every right until some are taken away.
    void afterNew() override {
        msgbox("C功能表整理中,請稍待!");
        rights_.replaceWith(rightsRowsFor(menuitem()));
        rewind();
        clearNotice();
    }

    void afterEdit() override {
        msgbox("C項目檢核中,請稍待!");
        const RowSet catalogue = menuitem();
        // Compared before the rows are replaced, since the last message depends on it. A function
        // dropped from the catalogue doesn't cause a rebuild by itself, but its row goes when
        // another change does.
        const bool upToDate = coversCatalogue(rights_.stored(), catalogue);
        if (!upToDate)
            rights_.replaceWith(rightsRowsFor(catalogue, rights_.stored()));
        rewind();
        msgbox(upToDate ? "C檢核項目完成" : "S檢核項目有更新,請再定義權限");
    }

    void beforeSave() override {
        msgbox("C密碼設定檢核中,請稍待!");
        if (isAdding()) // the login would never find an id that begins with a blank
            record().set(usermark.logno, record()[usermark.logno].trimmed());
        // A new user gets a hash even for an empty password; for an existing one an empty field
        // leaves the stored hash alone.
        if (const QString typed = recordWith(password_)[password_]; isAdding() || !typed.isEmpty())
            record().set(usermark.logid, hashPassword(typed));
        // Comes after the hash is set, because each row takes a copy of it. The login builds its
        // rights from `usright` and not from the ticks, so a row saved without this step would
        // keep its old rights.
        for (Record& row : rights_)
            row.set(useritem.usright, rightsString(row)).set(useritem.logid, record()[usermark.logid]);
        msgbox("C檢核完成,存檔中!");
    }

    // Removes the notice left by beforeSave.
    bool goesOnAfterSave(bool wasNew) override {
        clearNotice();
        return RecordForm::goesOnAfterSave(wasNew);
    }

    /// Held by the form, so that only its hash ever reaches the record.
    const Text password_{"password", 20};
    Lines& rights_;
};

/// Neither the rows nor the variables hold the password's hash: they can be exported.
PrintJob rightsPrint(Store& store, const Record& user) {
    Fields columns = useritem_v.query().shape()->fields();
    // The remaining columns are all printed, so a field added to the view shows up here without
    // further work. The variables below are listed one by one instead.
    std::erase_if(columns, [](const Field& column) { return column.is(useritem.logid); });
    const QString id = user[usermark.logno];
    return {
        .layout = "rpumark",
        .feed = {.rows = store.select(useritem_v.query(id).only(columns)),
                 .variables = namesOf(store, usermark.logno, id,
                                      {usermark.logno, usermark.logname, usermark.deptno, usermark.address,
                                       usermark.tel, usermark.logname2, usermark.logname3, usermark.logname4,
                                       usermark.logname5, usermark.rem})}};
}

} // namespace

// The names tie the parts together: the key field of the screen refers to "seekuser", and its
// print setting to "pusermark".
void registerUsers(Registry& registry) {
    registry.addScreen<UsersScreen>("usermark");
    addPicker(registry, "seekuser", "密碼設定選擇視窗", usermark_sv, [](const Settings&) {
        return Entries{shown(usermark.logno, "識別碼"), shown(usermark.logname, "名稱")};
    });
    addDocumentPrint(registry,
                     {"pusermark", "系統權限設定資料列印", usermark.logno, "使用識別碼", rightsPrint});
}

} // namespace pdvex
