#pragma once

#include "output/designer/editor_window.h"

namespace pdvex {

class CodeEdit;

/// Edits a site program.
class ProgramEditor : public EditorWindow {
public:
    /// Throws Error when the file cannot be read, or is not UTF-8 and would be spoilt by saving.
    explicit ProgramEditor(const QString& path, QWidget* parent = nullptr);

private:
    QString text() const;
    void save() override;
    void compile();

    CodeEdit* code_;
    QString lineEnd_;
};

/// Throws a ScriptError that names the line of the program's first syntax error. Nothing is run.
void compileProgram(const QString& path);

} // namespace pdvex
