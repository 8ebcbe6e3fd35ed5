#pragma once

#include "framework/form.h"

namespace pdvex {

/// A modal form whose fields always take entry, with an OK and a Cancel button (closeButton). Esc cancels.
/// All such small windows share one start program, `Scr_stdforms`.
class Dialog : public Form {
public:
    Dialog(const Opening& opening, const QString& name, const QString& caption);

    /// The body, above the two buttons.
    void setContent(const Item& content, const QString& okCaption = {});
    /// True after OK.
    bool ask();
    void accept();

    bool keyPressed(const QKeyEvent& key) override;

protected:
    // For a dialog that arranges its own foot.
    Command okButton(const QString& caption = {});

private:
    bool accepted_ = false;
};

/// Asks for an existing file to import, starting in `folder`: its path as the system writes paths, or empty
/// when the user cancels.
QString chosenImportFile(QWidget& parent, const QString& folder, const QString& filter = {});

/// Asks for the values of the fields in `content`. Nothing when it is cancelled.
std::optional<Record> askFor(Workbench& bench, const QString& name, const QString& caption,
                             const Item& content, const QString& okCaption = {});

} // namespace pdvex
