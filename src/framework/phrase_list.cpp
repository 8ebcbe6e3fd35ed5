#include "framework/phrase_list.h"

#include "core/language.h"
#include "core/session.h"
#include "core/settings.h"
#include "framework/pick_list.h"
#include "framework/workbench.h"
#include "platform/store/store.h"
#include "platform/values/text.h"
#include "schema/phrases.h"

namespace pdvex {

using db::phrase;

std::optional<QString> choosePhrase(Workbench& bench, const QString& group, bool labelledField) {
    const bool ofGroupOnly = bench.session().settings().is(106, '0');
    Condition offered = beginsWith(phrase.phmstno, group.trimmed());
    if (!ofGroupOnly) {
        const QString shared = labelledField ? "共用片語" : bilingual("共用片語", "Common");
        offered = offered || beginsWith(phrase.phmstno, shared) || beginsWith(phrase.phmstno, "COMMDATA");
    }
    RowSet phrases = bench.session().store().select(from(phrase).where(offered));
    phrases.sortBy({phrase.phrasename});

    const auto window = [](const char* name, const char* caption, const char* text, const char* code) {
        return ListWindow{
            name, caption, {shown(phrase.phrasename, text).width(44), shown(phrase.phraseno, code)}};
    };
    const std::optional<QString> chosen = pickFrom(
        bench,
        ofGroupOnly ? window("seekphra", "片語選擇視窗", "片  語  內  容", "代號")
                    : window("lookphrase", "片語參考檔查詢視窗", "片      語       內        容", "片語代號"),
        std::move(phrases));
    // Blanks in front of a phrase belong to it.
    return chosen && !chosen->trimmed().isEmpty() ? std::optional(trimmedRight(*chosen)) : std::nullopt;
}

} // namespace pdvex
