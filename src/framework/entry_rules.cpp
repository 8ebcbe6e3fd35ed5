#include "framework/entry_rules.h"

#include "core/draft.h"
#include "core/language.h"
#include "core/server_mode.h"
#include "core/session.h"
#include "framework/form.h"
#include "framework/messages.h"
#include "framework/phrase_list.h"
#include "platform/server/server_tables.h"
#include "platform/store/query.h"
#include "platform/values/text.h"

namespace pdvex {
namespace {

/// Nothing when the server cannot be asked.
std::optional<bool> onServerFile(Form& form, const Entry::ServerCodes& codes, const Value& code) {
    ServerConnection* connection = form.session().server().current();
    if (!connection)
        return std::nullopt;
    const std::unique_ptr<Table> table = serverTable(codes.table, {Memo(codes.key)});
    const Field& key = table->fields().front();
    try {
        const ServerRows rows =
            ServerTables(*connection).read(from(*table).where(key == code), {.condition = codes.where});
        return !rows.isEmpty() && rows.rows.back().front() &&
               !rows.rows.back().front()->toString().trimmed().isEmpty();
    } catch (const ServerError& error) {
        qWarning("server: %s", error.what());
        return std::nullopt;
    }
}

bool passesKeyCheck(Form& form, const Entry& entry, const Value& code) {
    if ((!entry.codes && !entry.serverCodes) || code.isEmpty())
        return true;
    bool onFile = false;
    if (entry.serverCodes) {
        const std::optional<bool> found = onServerFile(form, *entry.serverCodes, code);
        if (!found) {
            stopBox(bilingual("無法連接資料通道,請重新執行", "Can not connect the data connection,rerun"));
            return false;
        }
        onFile = *found;
    } else {
        onFile = form.store().contains(*entry.codes, code);
    }
    if (entry.isMainKey && onFile)
        throw keyInUse();
    if (entry.isMainKey || onFile || entry.unknownCode == Entry::Unknown::Passes)
        return true;
    stopBox(bilingual("此資料不在檔內", "Numbers are not file"));
    return entry.unknownCode == Entry::Unknown::Warns;
}

} // namespace

std::unique_ptr<Editor> editorFor(Form& form, Entry& entry, Editor::Place place) {
    if (!entry.codes && !entry.picker.isEmpty())
        entry.codes = form.bench().registry().chooser(entry.picker).key;
    if (!entry.picker.isEmpty() && entry.toolTip.isEmpty())
        entry.toolTip = bilingual("按滑鼠二下可瀏覽資料", "Browsable data under the mouse two");

    const bool upperCase =
        entry.isUpperCase || (entry.isKey() && !entry.keepsCase && form.settings().keysInCapitals());
    std::unique_ptr<Editor> editor = Editor::create(entry, place, upperCase);
    editor->widget()->setObjectName(entry.name);
    editor->widget()->setAccessibleName(entry.caption);
    editor->widget()->setToolTip(entry.toolTip);
    return editor;
}

bool acceptsEntry(const Form& form, const Entry& entry, const Record& record) {
    return (entry.isMainKey ? form.state() == FormState::Adding : form.isEntering()) &&
           entry.isEnabledFor(record);
}

void enterEntry(Form& form, const Entry& entry, Record& record) {
    if (entry.fillsToday && record.value(entry.field).isEmpty())
        record.set(entry.field, form.session().today());
    for (const Entry::Hook& hook : entry.enterHooks)
        hook(record);
}

bool changeEntry(const Entry& entry, Record& record, const Value& value) {
    const Value before = record.value(entry.field);
    if (record.set(entry.field, value).value(entry.field) == before)
        return false;
    for (const Entry::Hook& hook : entry.changeHooks)
        hook(record);
    return true;
}

void takeTyped(Editor& editor, const Entry& entry, Record& record) {
    if (const std::optional<Value> typed = editor.typed()) {
        editor.accept(entry.field.conform(*typed));
        if (changeEntry(entry, record, *typed)) {
            for (const Entry::Hook& hook : entry.typingHooks)
                hook(record);
        }
    }
}

bool leaveEntry(Form& form, const Entry& entry, Record& record) {
    if (!passesKeyCheck(form, entry, record.value(entry.field)))
        return false;
    for (const auto& check : entry.checks) {
        if (!check(record))
            return false;
    }
    for (const Entry::Hook& hook : entry.leaveHooks)
        hook(record);
    return true;
}

bool offerChoices(Form& form, const Entry& entry, const QString& caption, Record& record) {
    const QString text = record.value(entry.field).text();
    if (entry.doubleClick) {
        entry.doubleClick(record);
    } else if (!entry.picker.isEmpty()) {
        if (const std::optional<QString> code = form.bench().choose(entry.picker, text))
            changeEntry(entry, record, *code);
    } else if (entry.phraseBook) {
        // A labelled text box offers the group of its caption; a memo box, the remark phrases.
        const QString& group = entry.phraseBook->group;
        const bool ofCaption = group.isEmpty() && entry.field.type() != Field::Type::Memo;
        const QString offered = ofCaption ? caption : group.isEmpty() ? QString("備註片語") : group;
        const std::optional<QString> phrase =
            entry.phraseBook->fromServer || form.settings().phrases() == Settings::Phrases::FromServer
                ? chooseServerPhrase(form.bench(), *entry.phraseBook, offered, ofCaption,
                                     entry.phraseBook->reference ? entry.phraseBook->reference(record)
                                                                 : QString())
                : choosePhrase(form.bench(), offered, ofCaption);
        if (phrase) {
            const QString longer = text.trimmed() + *phrase;
            changeEntry(entry, record,
                        entry.field.width() > 0 ? cutToWidth(longer, entry.field.width()) : longer);
        }
    } else {
        return false;
    }
    return true;
}

} // namespace pdvex
