/*
 * Turns settings into entry fields and puts the entries back into one set of settings. A field
 * maker looks up the setting in the table, opens the field with the value in `opened_`, and adds
 * to `writers_` a function that later converts the entry to its stored text. Saving runs these
 * functions over a copy of `opened_` and passes on both copy and original, so that the difference
 * shows what was changed. `opened_` must therefore stay as it was when the form opened.
 */
#include "framework/settings_form.h"

#include "framework/messages.h"
#include "platform/values/text.h"

#include <stdexcept>

namespace pdvex {
namespace {

QString nameOf(SettingPlace place) {
    const QString string = place.string == Settings::kFirst ? QString() : QString("%1_").arg(place.string);
    return "mark" + string + QString::number(place.at);
}

/// A form shows only the settings that the table has, with the table's caption.
const SettingEntry& shownEntry(const SettingEntry* entry, const QString& name) {
    // A setting that the table has but assigns to no form is refused like an absent one. The error
    // is a logic_error because the name comes from the form's code, not from the user.
    if (!entry || entry->form.empty())
        throw std::logic_error("no form shows the setting " + name.toStdString());
    return *entry;
}

QString labelIn(const SettingEntry& entry) {
    return entry.labelled ? QString::fromUtf8(entry.caption.data(), qsizetype(entry.caption.size()))
                          : QString();
}

/// The screen's own exchange at its start comes after its fields are made: they open with what the other
/// workstations have saved, so the form exchanges first.
Settings exchangedSettings(const Session& session) {
    session.shareFiles();
    return session.standingSettings();
}

} // namespace

// `opened_` can use session() here because the base class is constructed first. The form goes
// straight into editing, so its fields take entry from the start.
SettingsForm::SettingsForm(const Opening& opening, const QString& name, const QString& caption)
    : Form(opening, name, caption), opened_(exchangedSettings(session())) {
    setState(FormState::Editing);
}

QString SettingsForm::stored(SettingPlace place) const {
    return settings().at(place);
}

// A negative reading counts as 0, so that a choice opens on its first option and a spinner at its
// lowest value.
int SettingsForm::storedNumber(SettingPlace place) const {
    return std::max(0, settings().number(place));
}

Entry SettingsForm::kept(SettingPlace place, const Entry& entry,
                         std::function<QString(const Value&)> asStored) {
    // The function runs at save and reads the record then, so it gets the final entry. It holds
    // copies of the place, the field and the conversion, since the arguments are gone by that
    // time.
    writers_.push_back([this, place, asStored, of = entry.field](Settings& changed) {
        changed.set(place, asStored(record().value(of)));
    });
    return entry;
}

QString SettingsForm::labelOf(SettingPlace place) {
    return labelIn(shownEntry(settingEntry(place), nameOf(place)));
}

QString SettingsForm::captionOf(std::string_view variable) {
    return labelIn(shownEntry(settingEntry(variable), QString::fromUtf8(variable.data())));
}

// The field counts its options from 1 and the setting from 0: a stored 2 opens the third option,
// and choosing the first one saves "0".
Entry SettingsForm::choice(SettingPlace place, const QStringList& labels, Entry::Look look) {
    return kept(place,
                field(Integer(nameOf(place)), labelOf(place))
                    .options(labels, look)
                    .initially(storedNumber(place) + 1),
                [](const Value& option) { return QString::number(option.number().toInt() - 1); });
}

Entry SettingsForm::number(SettingPlace place, int highest) {
    Entry entry = field(Number(nameOf(place), place.length), labelOf(place)).spin(0, highest).width(3);
    // With `highest` 99, a place of length 3 gets a mask of three digits, and a stored 150 opens
    // as 150. With length 2 there is no digit to spare, so the stored number is cut down to
    // `highest`.
    if (place.length > QString::number(highest).size())
        entry.mask({place.length, 0}).initially(storedNumber(place));
    else
        entry.initially(std::min(storedNumber(place), highest));
    // The place has a fixed length, so 7 in a place of length 3 is stored as "007".
    return kept(place, entry, [place](const Value& value) {
        return QString::number(value.number().toInt()).rightJustified(place.length, u'0');
    });
}

Entry SettingsForm::text(SettingPlace place) {
    return kept(place, field(Text(nameOf(place), place.length), labelOf(place)).initially(stored(place)),
                [](const Value& value) { return value.text().trimmed(); });
}

// A stored "1" opens ticked. Any other content, a blank included, opens unticked and is saved as
// "0".
Entry SettingsForm::flag(SettingPlace place) {
    return kept(place, field(Logical(nameOf(place)), labelOf(place)).initially(stored(place) == u"1"),
                [](const Value& ticked) { return QString(ticked.logical() ? "1" : "0"); });
}

Entry SettingsForm::variable(std::string_view name, const QString& label) {
    const QString variable = QString::fromUtf8(name.data(), qsizetype(name.size()));
    const SettingEntry& entry = shownEntry(settingEntry(name), variable);
    // The field drops the first character of the variable's name, so `_xtitle` is edited in a
    // field named `xtitle`.
    const Text shownAs(variable.mid(1), entry.place.length);
    // This does not go through kept(), because the text is written back by its name and not by a
    // place in one of the strings.
    writers_.push_back([this, variable, shownAs](Settings& changed) {
        changed.setVariable(variable, padToWidth(record()[shownAs], shownAs.width()));
    });
    // Stays empty when the settings hold no such variable, and the field then opens blank.
    QString stored;
    for (const auto& [known, value] : settings().variables()) {
        if (known == variable)
            stored = value.text();
    }
    // The table's caption goes before `label`, which serves for an entry without one. A stored
    // text wider than the field is cut to fit.
    return field(shownAs, entry.labelled ? labelIn(entry) : label)
        .initially(cutToWidth(stored, shownAs.width()));
}

void SettingsForm::setContent(const Item& content) {
    setContent(content, {.saved = "S系統參數更新完成,請關閉本系統,重新進入"});
}

void SettingsForm::setContent(const Item& content, const Ending& ending) {
    // The message is copied into the action, because `ending` may be a temporary that is gone
    // before the button is pressed.
    const Command saveButton{.name = "Command1",
                             .caption = ending.saveCaption,
                             .accessKey = ending.saveKey,
                             .icon = "check",
                             .tip = "存檔後離開",
                             .action = [this, message = ending.saved] { save(message); }};
    // It too takes the entry in use, for a field that writes elsewhere as it is left.
    const Command quitButton{.name = "Command2",
                             .caption = ending.quitCaption,
                             .accessKey = ending.quitKey,
                             .icon = "close",
                             .tip = "不存檔離開",
                             .action = [this] { finish(); }};
    setBody(content, {}, Beside{gap(), saveButton, quitButton});
}

void SettingsForm::save(const QString& message) {
    // Starting from a copy leaves the settings without a field equal to `opened_`, so they do not
    // count as changed.
    Settings changed = opened_;
    for (const auto& put : writers_)
        put(changed);
    // Written before the box and before finish(), so that an exception skips both the message and
    // the closing.
    const QString notice = write(changed);
    msgbox(notice.isEmpty() ? message : message + "\n\n" + notice);
    finish();
}

QString SettingsForm::write(Settings changed) {
    // Only what the fields changed: another form or workstation may have saved since this one opened.
    return session().saveSettings(changed, opened_);
}

} // namespace pdvex
