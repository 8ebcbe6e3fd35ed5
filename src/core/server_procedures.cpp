/*
 * Offers the server procedures to site programs by name, turning script arguments into calls on
 * ServerMode and results back into script values. Procedures that work on the connection in use
 * first copy the program's `_xconnectionid` into the ServerMode, so the program can switch
 * connections by assigning that variable. Rows fetched under a cursor name become a table in
 * memory among the open tables. The settings strings pass between the program's globals and the
 * server in both directions.
 */
#include "core/server_procedures.h"

#include "core/open_tables.h"
#include "core/server_mode.h"
#include "core/session.h"
#include "core/settings.h"
#include "platform/script/environment.h"
#include "platform/values/error.h"

namespace pdvex {
namespace {

using Arguments = const ScriptArguments&;

/// The rows that a server sent, as a table in memory; each column takes the widest of its values.
RowSet rowsOf(const ServerRows& answer) {
    // Two passes are needed: the widths come from all the rows, and the fields must be complete
    // before the RowSet is made.
    Fields fields;
    for (size_t c = 0; c < answer.kinds.size(); ++c) {
        const QString name = answer.columns[int(c)].toLower();
        switch (answer.kinds[c]) {
        case Value::Kind::Number: {
            int width = 1;
            int decimals = 0;
            for (const auto& row : answer.rows) {
                // Nulls do not count towards the width. A column of nulls alone keeps 1 and 0,
                // which makes it 3 wide.
                if (!row[c])
                    continue;
                const QString number = row[c]->number().toString();
                width = std::max(width, int(number.size()));
                decimals = std::max(decimals, number.contains('.') ? int(number.section('.', 1).size()) : 0);
            }
            // The longest number may be a whole one that gains a point and decimals in this
            // column. For "12.5" and "300" the longest text is 4 and the decimals are 1, giving a
            // width of 7, enough for "300.0".
            fields.emplace_back(nullptr, name, Field::Type::Number, width + decimals + 2, decimals);
            break;
        }
        case Value::Kind::Date:
            fields.emplace_back(nullptr, name, Field::Type::Date, 8);
            break;
        case Value::Kind::Logical:
            fields.emplace_back(nullptr, name, Field::Type::Logical, 1);
            break;
        case Value::Kind::Text:
            fields.emplace_back(nullptr, name, Field::Type::Memo);
            break;
        }
    }
    RowSet rows(fields);
    for (const auto& row : answer.rows) {
        Record& record = rows.append();
        for (size_t c = 0; c < row.size(); ++c) {
            // A null is skipped, so the field stays as append() made it.
            if (row[c])
                record.setAt(int(c), *row[c]);
        }
    }
    return rows;
}

} // namespace

ServerMode& useProgramsConnection(const Environment& environment, ServerMode& server) {
    // When the variable is unset or not a number, the connection used before stays in use.
    const Value* id = environment.variables.find("_xconnectionid");
    if (id && id->kind() == Value::Kind::Number)
        server.connectionId = int(id->number().toInt());
    return server;
}

void offerServerProcedures(Environment& environment, ServerMode& server,
                           const std::weak_ptr<OpenTables>& open) {
    // Keeps an omitted argument apart from an empty one, since getsqlname answers a missing first
    // value with a blank at once.
    const auto optional = [](const ScriptValue& value) {
        return value.isUndefined() ? std::nullopt : std::optional<Value>(value.value());
    };
    // Runs at each call of a procedure, not when it is offered, so a later change of the variable
    // counts. The procedures hold the environment and the server by reference, and both must
    // outlive them.
    const auto inUse = [&environment, &server]() -> ServerMode& {
        return useProgramsConnection(environment, server);
    };
    environment.offer("getcnt",
                      [&server](Arguments a) { return Value(server.getcnt(a[0].text(), a[1].text())); });
    // sqlrun(statement, cursor, values...): the values, or one list of them, are bound to the statement's
    // `?` marks in order; with a cursor's name the rows arrive in a table of that name.
    environment.offer("sqlrun", [inUse, open](Arguments a) {
        std::vector<Value> values;
        for (int i = 2; i < a.size(); ++i) {
            // Lists are opened out in place, and may be mixed with single values: 1 followed by a
            // list of 2 and 3 binds 1, 2, 3.
            if (const ScriptList* list = a[i].asList()) {
                for (const ScriptValue& value : *list)
                    values.push_back(value.value());
            } else {
                values.push_back(a[i].value());
            }
        }
        const QString cursor = a[1].isUndefined() ? QString() : a[1].text().trimmed();
        ServerRows answer;
        if (!inUse().sqlrun(a[0].text(), values, cursor.isEmpty() ? nullptr : &answer))
            return false;
        // The procedure holds the tables weakly and does not keep them alive. If they are gone,
        // the rows are dropped and the result is still true, as the statement has run.
        const std::shared_ptr<OpenTables> tables = open.lock();
        if (!cursor.isEmpty() && tables) {
            // The program's selected table stays selected.
            const OpenTables::TablePtr selected = tables->current();
            // Must be worked out before hold(). When the cursor has the name of the selected
            // table, `selected` is the table being replaced and must not be selected again.
            const bool replaced = tables->find(cursor) == selected;
            tables->hold(cursor, rowsOf(answer));
            if (selected && !replaced)
                tables->select(selected);
        }
        return true;
    });
    environment.offer("sqlsettrans", [inUse](Arguments a) {
        return Value(inUse().sqlsettrans(a[0].integer(), a[1].integer()));
    });
    environment.offer("sqlsetcomi",
                      [inUse](Arguments a) { return Value(inUse().sqlsetcomi(a[0].integer())); });
    environment.offer("getsqlname", [inUse, optional](Arguments a) {
        // The arguments run: values, table, key fields, select list, result column. The two
        // procedures below take the same order with two and three values and as many key fields.
        return inUse().getsqlname({optional(a[0])}, a[1].text(), {a[2].text()}, a[3].text(), a[4].text());
    });
    environment.offer("get2sqlname", [inUse, optional](Arguments a) {
        return inUse().getsqlname({optional(a[0]), optional(a[1])}, a[2].text(), {a[3].text(), a[4].text()},
                                  a[5].text(), a[6].text());
    });
    environment.offer("get3sqlname", [inUse, optional](Arguments a) {
        return inUse().getsqlname({optional(a[0]), optional(a[1]), optional(a[2])}, a[3].text(),
                                  {a[4].text(), a[5].text(), a[6].text()}, a[7].text(), a[8].text());
    });
    // The settings strings are the program's globals: it keeps what it holds, and sees what was loaded.
    environment.offer("savesqlmark", [inUse, &environment](Arguments a) {
        // The column `sysmark` is looked up as the global `_xsysmark`. When the program holds no
        // text there, savesqlmark is given no value and takes the session's string.
        const Value* held = environment.variables.find("_x" + a[1].text().trimmed());
        return Value(inUse().savesqlmark(
            a[0].text(), a[1].text(),
            held && held->kind() == Value::Kind::Text ? std::optional(held->text()) : std::nullopt));
    });
    environment.offer("getsqlmark", [inUse, &environment, &server](Arguments a) {
        QStringList loaded;
        const int result = inUse().getsqlmark(a[0].text(), &loaded);
        // Read after the load, so these are the new values. Globals whose strings were not loaded
        // keep what the program put in them, and after a failure `loaded` is empty and nothing is
        // set.
        for (const auto& [name, value] : server.session().settings().variables()) {
            if (loaded.contains(name))
                environment.variables.set(name, value);
        }
        return Value(result);
    });
    environment.offer("getmemotrim", [](Arguments a) { return Value(getmemotrim(a[0].text())); });
    // GetSQLServersList(array): the array becomes the list of servers.
    environment.offer("GetSQLServersList", [&server](Arguments a) {
        // Checked before the search, so a wrong argument fails at once and no notice appears.
        if (!a[0].asList())
            throw Error("GetSQLServersList 的參數須為陣列");
        ScriptList names;
        for (const QString& name : sqlServersList(server.prompts))
            names.emplace_back(name);
        // Replaces the caller's whole array; its earlier elements are not kept.
        a.fill(0, std::move(names), true);
        return true;
    });
}

} // namespace pdvex
