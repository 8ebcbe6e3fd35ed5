/*
 * Drives a spreadsheet list from the variables of a site program. A list reads its columns, opens
 * a workbook, writes the titles, goes through the records with their subtotals, and closes with
 * the totals. The steps are also offered to the program by name, so it can open a workbook and
 * fill it row by row itself. Work variables such as nrow and csavedata live in the program, where
 * hooks may change them between steps, while the parsed columns and their sums are kept here.
 */
#include "output/lists/list_engine.h"

#include "core/language.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/shared_procedures.h"
#include "output/lists/sheet_object.h"
#include "platform/values/text.h"

#include <QScopedValueRollback>

namespace pdvex {
namespace {

// A row string opens with '#', so the empty piece before it is dropped. "#a#b#" gives a, b and an
// empty piece, at which listdata() stops.
QStringList segmentsOf(const QString& rowString) {
    return rowString.split('#').mid(1);
}

} // namespace

ListEngine::ListEngine(SiteProgram& site) : site_(site), program_(site.program()) {
    using Arguments = const ScriptArguments&;
    // Refuses these calls from a hook while eprint() runs, since they would replace or end the
    // workbook and clear the columns that its loops are going through.
    const auto outsideLists = [this](auto procedure) {
        return [this, procedure](Arguments a) {
            if (listing_)
                throw Error("清單尚未結束,不可呼叫 eprint、excelon 或 exceloff");
            procedure(a);
        };
    };
    Environment& names = site.environment();
    names.offer("eprint", outsideLists([this](Arguments) { eprint(); }));
    names.offer("listtitle", [this](Arguments) { listtitle(); });
    names.offer("listdata", [this](Arguments a) {
        listdata(a[0].integer(), segmentsOf(a[1].text()), a[2].isUndefined() ? 1 : a[2].integer());
    });
    names.offer("eprint_s", [this](Arguments) { eprint_s(); });
    names.offer("eprint_e", [this](Arguments) { eprint_e(); });
    names.offer("eprint_l", [this](Arguments) {
        // Puts ctmname into column 2 and passes over the pieces marked "@". The empty piece at the
        // end stops the row after column 7 at the latest.
        listdata(required("nfieldn").integer(), segmentsOf("#@#10,11,ctmname#@#@#@#@#@#"), 2);
    });
    names.offer("excelon", outsideLists([this](Arguments a) { excelon(a[0].text() == u"1"); }));
    names.offer("exceloff", outsideLists([this](Arguments a) { exceloff(a[0].text() == u"1"); }));
    names.open(computedObject([this](const QString& name) { return columnTable(columns_, name); }));
}

void ListEngine::eprint() {
    const OpenTables::TablePtr table = site_.tables().current();
    if (!table)
        throw Error("沒有開啟的資料表");
    // Reset on each way out, also when a hook throws or a descriptor is malformed.
    const QScopedValueRollback listing(listing_, true);

    const int rowsPerPage = site_.session().settings().listRowsPerPage();
    program_.set("nejectrow", rowsPerPage > 0 ? rowsPerPage : 60);
    program_.set("cexitmark", "");
    // A variable that is missing or holds no text becomes an empty text, which hooks can then
    // read.
    program_.set("cSubmark", optionalText("cSubmark"));
    // Done before excelon(), so a malformed descriptor leaves a workbook that is already open
    // untouched.
    if (!readColumns())
        return;

    site_.msgbox(bilingual("C MS.Excel資料轉檔中,請稍待...........",
                           "C MS.Excel please wait for data conversion...."));
    // Opened hidden; exceloff(true) makes it visible once the list is complete.
    excelon(false);
    for (int number = 1; const ListColumn& column : columns_)
        book().setColumnWidth(number++, Decimal::leading(column.width).toDouble());
    for (const char* counter : {"ncounter", "nsubcounter", "nsubno"})
        program_.set(counter, 0);
    // The first record needs a key to be compared with, and a csubprint of "1" so that it is
    // written in full.
    program_.set("lxFholdkey", groupKey());
    program_.set("csubprint", "1");
    listtitle();

    while (!table->eof() && evaluate(optionalText("cEndstatus")).isEmpty()) {
        // The leading number of cSubmark says how many columns are left blank when a record
        // continues its group: with "2", the second record of a group shows neither column 1 nor
        // 2. At 0 there are no groups.
        const int groupColumns = int(Decimal::leading(optionalText("cSubmark")).toInt());
        writeRecord(optionalText("csubprint") == u"0" ? groupColumns : 0);
        // Moves on first, because followGroups() compares the key of the coming record with the
        // one held. A subtotal hook thus finds the next group's first record as the current one,
        // or the end of the table.
        table->next();
        if (groupColumns > 0)
            followGroups(table->eof());
        if (optionalText("cexitmark") == u"1")
            break;
    }
    exceloff(true);
    program_.set("cexitmark", "");
}

bool ListEngine::readColumns() {
    const int count = required("nfieldn").integer();
    if (count < 1)
        throw Error("nfieldn 至少須為 1");

    // Gathered apart and moved over at the end, so a descriptor that fails halfway leaves columns_
    // as it was.
    std::vector<ListColumn> columns;
    QString captions;
    QString rule;
    for (int number = 1; number <= count; ++number) {
        const std::optional<ListColumn> column = readColumn(number);
        if (!column)
            return false;
        columns.push_back(*column);
        if (!column->isHidden()) {
            captions += column->caption + '!';
            // Each stretch is as wide as its caption, with one more character for the '!' after
            // it: captions 4 and 6 wide give "====!=======".
            rule += QString(textWidth(column->caption), '=') + (number == count ? '=' : '!');
        }
    }
    columns_ = std::move(columns);
    program_.set("ccontent", captions);
    program_.set("cside", rule);
    program_.set("cside1", QString(textWidth(captions), '='));
    program_.set("cside2", QString(textWidth(captions), '-'));
    return true;
}

void ListEngine::writeRecord(int repeatedColumns) {
    raise("ncounter");
    raise("nsubcounter");

    QStringList segments;
    for (const ListColumn& column : columns_)
        segments << column.segment(segments.size() < repeatedColumns ? "NULL" : column.expression);
    // Only a row string that the hook changed is taken apart again, so an expression may hold a '#'.
    const QString rowString = '#' + segments.join('#') + '#';
    program_.set("csavedata", rowString);
    if (runHook("cPlistprg") && optionalText("csavedata") != rowString)
        segments = segmentsOf(optionalText("csavedata"));

    listdata(required("nfieldn").integer(), segments, required("nlinetype").integer());
    // Runs after the row is written and before the sums are taken, so what it changes in the
    // program's variables can still count in them.
    runHook("cListprg");

    for (ListColumn& column : columns_) {
        if (!column.isSummed())
            continue;
        // Taken from the column's own expression, so neither a blanked column nor a row string
        // changed by the hook alters the sums.
        const Value value = valueOf(column.expression).value_or(0);
        // Rounded for each record, not at the end: with one decimal, 0.14 twice adds up to 0.1 +
        // 0.1 = 0.2.
        const Decimal amount = column.rounded(
            value.kind() == Value::Kind::Text ? Decimal::leading(value.text()) : value.number());
        column.subtotal += amount;
        column.total += amount;
    }
}

Value ListEngine::groupKey() {
    // Without a record an expression may well fail, as a division does.
    return site_.tables().current()->eof() ? Value() : valueOf(columns_.front().expression).value_or(Value());
}

void ListEngine::followGroups(bool atEnd) {
    // The end of the table closes the last group whatever its key.
    const bool groupEnds = atEnd || groupKey() != program_.get("lxFholdkey").value();
    if (groupEnds) {
        raise("nsubno");
        runHook("cSubtotprg", "eprint_s");
        // The hook above still finds the old key, counter and subtotals; they are renewed after it
        // has run.
        program_.set("lxFholdkey", groupKey());
        program_.set("nsubcounter", 0);
        for (ListColumn& column : columns_)
            column.subtotal = 0;
    }
    program_.set("csubprint", groupEnds ? "1" : "0");
}

void ListEngine::excelon(bool visible) {
    // Must come before visible_ changes, as the workbook in hand is still shown or dropped by its
    // own setting.
    showIfVisible();
    book_ = std::make_shared<Workbook>();
    book_->showGridLines(false);
    visible_ = visible;
    program_.set("omyexcel", sheetObject(book_, visible_));
    program_.set("nrow", 1);
    program_.set("npgrow", 0);
    program_.set("npage", 0);
}

void ListEngine::exceloff(bool visible) {
    // The totals need the columns and an open workbook, so this comes before both are given up.
    runHook("cEndprg", "eprint_e");
    // Can make a hidden workbook visible, but does not hide one that excelon() opened visibly.
    visible_ |= visible;
    // Cleared so that a later list in the same program does not take over these hooks.
    for (const char* name :
         {"cTitleprg", "cFuncprg", "cHeadprg", "cContentprg", "cSubtotprg", "cEndprg", "cSubmark"})
        program_.set(name, "");
    program_.set("omyexcel", {});
    program_.set("nejectrow", {});
    columns_.clear();
    showIfVisible();
}

void ListEngine::showIfVisible() {
    // Moved out first, so the engine has let go of the workbook even if saving fails, and a second
    // call does nothing.
    const std::shared_ptr<Workbook> book = std::move(book_);
    if (!book || !visible_)
        return;
    const QString path = site_.session().tempfile('F') + ".xlsx";
    book->save(path);
    openDocument(site_.session(), path);
}

} // namespace pdvex
