#pragma once

#include "platform/report/page_range.h"
#include "platform/store/row_set.h"

#include <functional>
#include <memory>
#include <optional>

class QPrinter;

namespace pdvex {

class Settings;

/// The current printer and its setup, which last until the program ends. There is one for the whole run.
class Printers {
public:
    /// Prints without asking, and shows its progress. What the layout's own printer block says holds over
    /// the setup. Throws Error when the printer fails or there is none.
    void print(const report::Document& document, report::PageRange range = {}) const;

    /// Lets the user choose the current printer.
    void choosePrinter();
    /// A dialog whose printer, paper, tray and copies hold for the following print runs.
    void chooseSetup();
    /// The print bar's setup button: setprinter() when setting 85 asks for it, else chooseSetup().
    void setUp(const Settings& settings);
    /// Shows the system's page setup and lists what was chosen in csResult(). It changes no print run.
    /// False when it is cancelled.
    bool setprinter();
    /// Nothing until a setprinter() has been confirmed.
    const std::optional<RowSet>& csResult() const { return csResult_; }

    /// The current printer's name and settings, with nothing left out.
    report::PrinterBlock current() const;
    /// From now on every print run replaces this PDF file instead.
    void printToFile(const QString& path) { file_ = path; }
    /// Hears of every print run that has ended well.
    std::function<void(const report::Document&, report::PageRange)> onPrinted;

private:
    std::unique_ptr<QPrinter> openPrinter() const;

    report::PrinterBlock chosen_; // what it leaves out is as the system has it
    std::optional<RowSet> csResult_;
    QString file_;
};

} // namespace pdvex
