/*
 * Asks for a printer, or for a printer with its paper, tray and copies, in small modal forms. The
 * lists are filled with pairs of text and code, and an entry without data stands for "not chosen".
 * Both functions build on the same form, read the widgets after it was confirmed, and keep
 * "cancelled" apart from "left at the default".
 */
#include "output/preview/printer_dialogs.h"

#include "core/language.h"
#include "output/preview/dialog_parts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QPageSize>
#include <QPrinterInfo>
#include <QSpinBox>

namespace pdvex {
namespace {

/// A list whose first entry stands for no choice.
class Choices : public QComboBox {
public:
    using Entries = QList<std::pair<QString, QVariant>>;

    // A current value that is not in the list, such as a printer since removed or the 0 passed for
    // an unset code, gives -1 from findData() and so selects the first entry.
    Choices(const QString& name, const QString& unset, const Entries& entries, const QVariant& current) {
        setObjectName(name);
        setMinimumWidth(280);
        addItem(unset);
        for (const auto& [text, data] : entries)
            addItem(text, data);
        setCurrentIndex(std::max(findData(current), 0));
    }

    // The first entry gives no value rather than 0, so that whoever reads the block can tell an
    // open setting from a chosen one.
    std::optional<int> code() const {
        return currentIndex() > 0 ? std::optional(currentData().toInt()) : std::nullopt;
    }
};

Choices::Entries installedPrinters() {
    Choices::Entries printers;
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        printers.append({name, name});
    return printers;
}

// The data are Windows paper codes, 9 for A4 for example; Printers::current() turns the chosen one
// back into a page size.
Choices::Entries papers() {
    Choices::Entries papers;
    for (const auto id : {QPageSize::A3, QPageSize::A4, QPageSize::A5, QPageSize::JisB4, QPageSize::JisB5,
                          QPageSize::Letter, QPageSize::Legal})
        papers.append({QPageSize::name(id), QPageSize::windowsId(id)});
    return papers;
}

/// With their Windows codes, as a printer block holds them.
Choices::Entries trays() {
    // Listed by position and not by code: code 2 stands third here, so the codes must not be
    // derived from the index.
    return {{bilingual("上層紙匣", "Upper tray"), 1},
            {bilingual("中層紙匣", "Middle tray"), 3},
            {bilingual("下層紙匣", "Lower tray"), 2},
            {bilingual("手動送紙", "Manual feed"), 4},
            {bilingual("連續報表紙", "Tractor feed"), 8}};
}

/// A form that begins with the choice of the printer.
class PrinterDialog : public SmallDialog {
public:
    PrinterDialog(const QString& name, const QString& caption, const QString& printer)
        : SmallDialog(name, caption), form_(new QFormLayout) {
        body().addLayout(form_);
        form_->setSpacing(10);
        const QString usual = QPrinterInfo::defaultPrinterName();
        printer_ =
            add(bilingual("印表機", "Printer"), new Choices("printer",
                                                            bilingual("系統預設印表機", "Default printer") +
                                                                (usual.isEmpty() ? "" : " (" + usual + ')'),
                                                            installedPrinters(), printer));
    }

    // Hands the widget back in its own type, so that a caller can add a row and keep the pointer
    // for reading it later.
    template <class Widget>
    Widget* add(const QString& caption, Widget* widget) {
        form_->addRow(caption, widget);
        return widget;
    }
    bool confirmed() { return ask(bilingual("確定", "OK"), bilingual("取消", "Cancel")); }
    // The default entry has no data, so it comes out as an empty name.
    QString printer() const { return printer_->currentData().toString(); }

private:
    QFormLayout* form_;
    Choices* printer_;
};

} // namespace

// An empty name inside the optional means the system's default printer; an empty optional means
// that the user cancelled.
std::optional<QString> askPrinter(const QString& current) {
    PrinterDialog dialog("printerChoice", bilingual("選擇印表機", "Choose a printer"), current);
    return dialog.confirmed() ? std::optional(dialog.printer()) : std::nullopt;
}

std::optional<report::PrinterBlock> askPrinterSetup(const report::PrinterBlock& current) {
    PrinterDialog dialog("printerSetup", bilingual("印表機設定", "Print Set"), current.device);
    auto* paper =
        dialog.add(bilingual("紙張", "Paper"), new Choices("paper", bilingual("依報表格式", "As the report"),
                                                           papers(), current.paperSize.value_or(0)));
    auto* tray =
        dialog.add(bilingual("紙張來源", "Source"), new Choices("source", bilingual("自動", "Automatic"),
                                                                trays(), current.source.value_or(0)));
    auto* copies = dialog.add(bilingual("份數", "Copies"), named("copies", new QSpinBox));
    // The range also clamps the value set next: 0 becomes 1 and 1200 becomes 999.
    copies->setRange(1, 999);
    copies->setValue(current.copies.value_or(1));
    if (!dialog.confirmed())
        return std::nullopt;
    // Copies come back with a number even if none was set before, while paper and tray may stay
    // open. Fields of the block that are not named here get their defaults and are not taken over
    // from `current`.
    return report::PrinterBlock{.device = dialog.printer(),
                                .paperSize = paper->code(),
                                .source = tray->code(),
                                .copies = copies->value()};
}

} // namespace pdvex
