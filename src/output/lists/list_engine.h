#pragma once

#include "core/site_programs.h"
#include "output/lists/list_column.h"
#include "platform/spreadsheet/workbook.h"

namespace pdvex {

/// Writes the current table of a site program as a spreadsheet list. The program describes the list in
/// variables of its own, and its hooks share the engine's work variables (docs/customising.md), so
/// whatever a hook may change is kept in the program and read anew at each use.
class ListEngine {
public:
    /// Offers `eprint` and its fellows to the program, which must not run after the engine is gone.
    explicit ListEngine(SiteProgram& site);
    ListEngine(const ListEngine&) = delete;

    /// Ends the workbook that is being filled. One that was made visible is saved among the temporary
    /// files and opened for the user.
    void showIfVisible();

private:
    // The course of a list: list_engine.cpp.
    void eprint();
    void excelon(bool visible);
    void exceloff(bool visible);
    bool readColumns();
    void writeRecord(int repeatedColumns);
    Value groupKey();
    void followGroups(bool atEnd);

    // Its rows: list_rows.cpp.
    void listtitle();
    void writeCompanyLines();
    Cell& writeTitleLine(int column, const QString& text, int size);
    void writeHeading(const QString& text, int size, bool bold);
    void writeCaptions();
    void listdata(int columns, const QStringList& segments, int borderCode);
    void writeCell(int row, int column, const QString& segment, bool wrapped);
    void writeSums(int captionColumn, const QString& caption, Decimal ListColumn::*sum, int borderCode);
    void eprint_s();
    void eprint_e();
    void nextRow();
    Workbook& book();

    // The program's variables and hooks: list_variables.cpp.
    ScriptValue required(const QString& name);
    /// Empty unless the variable holds a text.
    QString optionalText(const QString& name);
    void raise(const QString& counter);
    /// False when the variable names no hook. "*" stands for `builtIn`.
    bool runHook(const QString& variable, const QString& builtIn = {});
    /// Shows what is wrong with a malformed descriptor.
    std::optional<ListColumn> readColumn(int number);
    /// What the value of a cell segment stands for on the current record; nothing for "NULL".
    std::optional<Value> valueOf(const QString& text);
    Value evaluate(const QString& expression);

    SiteProgram& site_;
    Program& program_;
    std::shared_ptr<Workbook> book_;
    bool visible_ = false;
    bool listing_ = false;
    std::vector<ListColumn> columns_;
    QHash<QString, std::function<Value()>> compiled_;
};

} // namespace pdvex
