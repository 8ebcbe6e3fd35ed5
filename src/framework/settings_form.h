#pragma once

#include "framework/form.h"

namespace pdvex {

/// A form that edits the settings. Each field is made by one of the functions below from a setting of the
/// table (setting_table.h), whose caption labels it, opens with its setting, and is written back by the save
/// button.
///
///     setContent(Column{choice(Settings::kBarcodeContentAt, {"貨品代號", "條碼編號"}),
///                       text(Settings::kBarcodePrinterAt)});
///
/// A field is named after its place: `mark31` in the first string, `mark5_3` in another.
///
/// The fields open with the settings as they stand when the form opens, after what the other workstations
/// have saved since this one started (Session::standingSettings), and the save writes only what they changed
/// of those.
class SettingsForm : public Form {
public:
    /// The two ways out. A button without a caption shows only its picture.
    struct Ending {
        QString saveCaption;
        char saveKey;
        QString quitCaption;
        char quitKey;
        /// Shown once the settings are written.
        QString saved;
    };

    SettingsForm(const Opening& opening, const QString& name, const QString& caption);

protected:
    /// What the fields open with, in place of the settings in force: a form of its own making reads them
    /// here too.
    const Settings& settings() const { return opened_; }

    /// Kept as the digit of the chosen option, counted from 0.
    Entry choice(SettingPlace place, const QStringList& labels, Entry::Look look = Entry::Look::Radio);
    /// A spinner from 0, kept with leading zeros. In a longer run than `highest` needs, only the arrows stop
    /// there, and a larger number can be typed.
    Entry number(SettingPlace place, int highest);
    /// Kept trimmed, and filled with blanks.
    Entry text(SettingPlace place);
    /// A check box, kept as '0' or '1'.
    Entry flag(SettingPlace place);
    /// One of the texts beside the strings, such as `_xtitle`, kept at the full width of its field.
    Entry variable(std::string_view name, const QString& label = {});

    /// The caption of a setting that the form shows in a field of its own making. Throws unless the table
    /// has the setting.
    static QString captionOf(std::string_view variable);

    /// With two picture buttons, and the request to restart.
    void setContent(const Item& content);
    void setContent(const Item& content, const Ending& ending);

    /// Writes the settings, into which the fields have been put, and returns what the box that follows
    /// must also say. When it throws, the form stays open.
    virtual QString write(Settings changed);

private:
    Entry kept(SettingPlace place, const Entry& entry, std::function<QString(const Value&)> asStored);
    /// The field's label: the setting's caption, unless its row and column say what it is.
    static QString labelOf(SettingPlace place);
    QString stored(SettingPlace place) const;
    int storedNumber(SettingPlace place) const;
    void save(const QString& message);

    Settings opened_;
    std::vector<std::function<void(Settings&)>> writers_;
};

} // namespace pdvex
