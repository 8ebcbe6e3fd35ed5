/*
 * Lets the user choose a stored phrase, from the local store or from a table on the server. Both
 * ways collect the rows of the group and, where they apply, of the shared groups, sort them by
 * phrase text and hand them to pickFrom, which answers with the first column, the text itself. The
 * server way first copies its rows into a set shaped like the local table, so the list window
 * works on the same fields in both cases.
 */
#include "framework/phrase_list.h"

#include "core/language.h"
#include "core/server_mode.h"
#include "core/session.h"
#include "core/settings.h"
#include "framework/messages.h"
#include "framework/pick_list.h"
#include "framework/workbench.h"
#include "platform/server/server_tables.h"
#include "platform/store/store.h"
#include "platform/values/text.h"
#include "schema/phrases.h"

namespace pdvex {

using db::phrase;

std::optional<QString> choosePhrase(Workbench& bench, const QString& group, bool labelledField) {
    const bool ofGroupOnly = bench.session().settings().phrases() == Settings::Phrases::OfGroup;
    // Groups match by their beginning here, so group "12" also offers the phrases of "123". The
    // server variant compares whole names instead.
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
    // Cancelling gives nothing and OK without a row gives an empty text. The check below turns
    // both into nothing, so a caller never receives a blank phrase.
    const std::optional<QString> chosen = pickFrom(
        bench,
        ofGroupOnly ? window("seekphra", "片語選擇視窗", "片  語  內  容", "代號")
                    : window("lookphrase", "片語參考檔查詢視窗", "片      語       內        容", "片語代號"),
        std::move(phrases));
    // Blanks in front of a phrase belong to it.
    return chosen && !chosen->trimmed().isEmpty() ? std::optional(trimmedRight(*chosen)) : std::nullopt;
}

std::optional<QString> chooseServerPhrase(Workbench& bench, const Entry::Phrases& phrases,
                                          const QString& group, bool labelledField,
                                          const QString& reference) {
    ServerConnection* connection = bench.session().server().current();
    const QString shared = labelledField ? "共用片語" : bilingual("共用片語", "Common");
    const std::unique_ptr<Table> table =
        serverTable(phrases.serverTable.trimmed().isEmpty() ? "pub_phrase" : phrases.serverTable,
                    {phrase.phmstno, phrase.phrasename, phrase.phraseno, Memo("phrefdata")});
    // The server table has Field objects of its own, so each local field is translated by name
    // before it is used in the query or on a row. The explicit return type keeps this a reference
    // instead of a copy.
    const auto column = [&](const Field& field) -> const Field& { return table->field(field.name()); };
    const Field& groupName = column(phrase.phmstno);
    Condition asked = groupName == shared || groupName == group.trimmed();
    if (labelledField && !reference.trimmed().isEmpty())
        asked = asked && table->field("phrefdata") == reference.trimmed();
    RowSet offered(phrase.shape());
    try {
        // A missing connection is thrown into the handler below, so it ends with the same message
        // as a query that fails.
        if (!connection)
            throw ServerError("no connection");
        const Query query =
            from(*table).only({groupName, column(phrase.phrasename), column(phrase.phraseno)}).where(asked);
        for (const Record& row : ServerTables(*connection).select(query)) {
            // The server's texts may be wider than the local fields, so each is cut to the width
            // of the field that receives it.
            const auto text = [&](const Text& field) {
                return cutToWidth(row.value(column(field)).text(), field.width());
            };
            offered.append()
                .set(phrase.phmstno, text(phrase.phmstno))
                .set(phrase.phrasename, text(phrase.phrasename))
                .set(phrase.phraseno, text(phrase.phraseno));
        }
    } catch (const ServerError& error) {
        // The reason goes to the log only; the user sees the general message. Rows copied before
        // the failure are dropped, so no partial list is offered.
        qWarning("server: %s", error.what());
        // The labelled field says it in Chinese whatever the language.
        stopBox(labelledField ? QString("無法連接資料通道,請重新執行")
                              : bilingual("無法連接資料通道,請重新執行",
                                          "The connection can not be established, please re-enter"));
        return std::nullopt;
    }
    offered.sortBy({phrase.phrasename});
    const std::optional<QString> chosen =
        pickFrom(bench,
                 ListWindow{"lookphrase",
                            "片語參考檔查詢視窗",
                            {shown(phrase.phrasename, "片      語       內        容").width(44),
                             shown(phrase.phraseno, "片語代號")}},
                 std::move(offered));
    return chosen && !chosen->trimmed().isEmpty() ? std::optional(trimmedRight(*chosen)) : std::nullopt;
}

} // namespace pdvex
