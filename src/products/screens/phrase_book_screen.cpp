/*
 * Maintains phrases as a head record with a title and date, and a grid of lines below it. The
 * lines belong to the form's draft, and the grid edits them in place.
 */
#include "framework/help_bar.h"
#include "framework/record_form.h"
#include "products/rules/bills.h"
#include "products/screens/screens.h"
#include "schema/phrases.h"

namespace pdvex {
namespace {

using namespace db;

class PhraseBookScreen : public RecordForm {
public:
    explicit PhraseBookScreen(const Opening& opening)
        : RecordForm(opening, "phrase", "片語資料建立系統", phmst_v) {
        // The lines must be added to the draft before the layout is set, because the grid is built
        // on this reference.
        Lines& phrases = addPhraseLines(draft());
        // Usable only during entry, and it leaves the focus in the field the user was in.
        const Command calendar{.name = "calendar",
                               .icon = "calendar_month",
                               .tip = "萬年曆",
                               .action = [this] { showCalendar(*this); },
                               .enabled = [this] { return isEntering(); },
                               .takesFocus = false};
        setContent(
            Column{
                Beside{field(phmst.phmstno, "標題").main(), note("{(共用片語)為保留字}")},
                Beside{field(phmst.datadate, "建檔日期").todayIfEmpty(), calendar},
                grid(phrases, {field(phrase.phrasename, "片   語  內  容").width(44),
                               field(phrase.phraseno, "說明/代號"), shown(phrase.pkno, "序  號")}),
            },
            {.idleBrowse = true, .adjust = false});
    }

private:
    // New records start with today's date, which the user can still change.
    void afterNew() override { record().set(phmst.datadate, session().today()); }
};

} // namespace

void registerPhraseBook(Registry& registry) {
    registry.addScreen<PhraseBookScreen>("phrase");
}

} // namespace pdvex
