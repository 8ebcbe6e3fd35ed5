/*
 * Supplies what the customer and supplier screens share, driven by the Kind that the derived
 * screen hands in. It builds code boxes, address boxes and buttons for the derived screen to
 * place, and hooks into the record's life: a new record is shown a code, and saving settles it.
 * The Kind's name also forms the names of the picker and side windows, so it has to match what is
 * registered elsewhere.
 */
#include "masters/screens/party_screen.h"

#include "framework/dialog.h"
#include "framework/field_control.h"
#include "framework/messages.h"
#include "framework/side_window.h"
#include "masters/rules/party_numbering.h"
#include "platform/values/text.h"

namespace pdvex {

// Hidden fields still get an entry, so the position of an entry is the same whatever the settings.
// Callers that deal out names by position rely on this.
Entries userFieldEntries(const UserFields& fields, const Settings& settings) {
    Entries entries;
    for (const UserField& user : fields)
        entries.push_back(field(user.field(), user.caption(settings)).visible(user.isShown(settings)));
    return entries;
}

// The base class is initialised first, so it reads kind before the move into kind_ empties it.
PartyScreen::PartyScreen(const Opening& opening, Kind kind)
    : RecordForm(opening, kind.name, kind.noun + "基本資料管理系統", kind.order), kind_(std::move(kind)) {}

// With the name sup the picker is seeksup.
Entry PartyScreen::anyCode() const {
    return key(*kind_.numbering.code, kind_.noun + "代號", "seek" + kind_.name);
}

// A code that is numbered serially comes from the numbering, so the box is closed to the user. The
// setting is asked anew at each check.
Entry PartyScreen::codeField() const {
    return anyCode().main().enabledWhen(
        [this](const Record&) { return !kind_.numbering.isSerial(settings()); });
}

// What the address window returns is added behind the existing text, and the sum is cut to the
// width of the field. Cancelling adds an empty string.
Item PartyScreen::address(Entry entry) {
    const auto compose = [this, of = entry.field] {
        const QString more = bench().choose("getaddr").value_or(QString());
        record().set(of, cutToWidth(record().value(of).text().trimmed() + more, of.width()));
        refresh();
        if (moveTo(fieldOf(of)))
            fieldOf(of).takeFocus();
    };
    Command button = fetchButton(entry.name + "btn", "...", "按此鈕將出現地址輸入法", compose);
    button.takesFocus = false;
    return Item(Beside{entry.width(60), button}).span(2);
}

Command PartyScreen::copyButton(char accessKey) {
    Command button = fetchButton("copybtn", "複製", {}, [this] { copyFromAnother(); });
    button.accessKey = accessKey;
    button.icon = "content_copy";
    button.takesFocus = false;
    return button;
}

Command PartyScreen::userFieldsButton() {
    Items boxes;
    for (Entry& entry : userFieldEntries(kind_.userFields, settings()))
        boxes.push_back(entry.width(26).phrases());
    Command button =
        windowButton(kind_.name + "susr", "自定頁", kind_.noun + "自定欄位基本資料", Column(boxes));
    // The button shows as soon as one flag differs from "0"; with all of them at "0" the window
    // would have no box to show.
    button.visible = std::ranges::any_of(
        kind_.userFields, [this](const UserField& user) { return settings().at(user.flagAt) != u"0"; });
    return button;
}

// The strings and the content are captured by value because the action outlives this call, while
// record() is read only when the button is pressed.
Command PartyScreen::windowButton(const QString& name, const QString& caption, const QString& windowCaption,
                                  const Item& content) {
    return {.name = name + "btn",
            .caption = caption,
            .tip = windowCaption,
            .action = [=, this] { showSideWindow(*this, record(), name, windowCaption, content); },
            .takesFocus = false};
}

Item PartyScreen::paymentTerms(const Field& type, const Field& chequeDays) {
    return Beside{field(type, "付款方式").options({"貨到", "月結"}), field(chequeDays).spin(0, 999),
                  note("天期票")};
}

Entry PartyScreen::closingDay(const Field& day) {
    return field(day, "結 帳 日").spin(0, 31);
}

Entry PartyScreen::invoiceKind(const Field& mark) {
    return field(mark, "加  值  稅").options({"三聯", "二聯", "零稅"});
}

// The code is only peeked at here; beforeSave takes it.
void PartyScreen::afterNew() {
    record().set(draft().key(), kind_.numbering.peek(store(), settings()));
}

void PartyScreen::beforeSave() {
    const Text& code = *kind_.numbering.code;
    // Just a new record takes a number; saving a changed one keeps the code it has.
    if (isAdding())
        record().set(code, kind_.numbering.take(store(), settings(), record()[code]));
}

void PartyScreen::copyFromAnother() {
    const Text& code = *kind_.numbering.code;
    if (isBlank(record()[code])) {
        msgbox("S " + kind_.noun + "代號無法為空白");
        return;
    }
    Dialog dialog(bench(), kind_.name + "copy", kind_.noun + "資料拷貝視窗");
    if (dialog.objectName() == u"supcopy") // the one of the two that has a start program to itself
        dialog.setStartProgram("Scr_supcopy");
    dialog.setContent(anyCode());
    // Cancelling the dialog or leaving its code empty changes nothing, and neither does a code
    // that is not found.
    if (!dialog.ask() || dialog.record()[code].isEmpty())
        return;
    // Only the fields listed in copied are overwritten, so a code left out of that list stays the
    // record's own.
    if (const std::optional<Record> source = store().find(code, dialog.record()[code]))
        record().assign(*source, kind_.copied);
}

} // namespace pdvex
