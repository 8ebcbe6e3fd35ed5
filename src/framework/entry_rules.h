#pragma once

#include "framework/editor.h"

/// What an Entry does wherever it stands: in a form's field or in a grid's cell.
namespace pdvex {

class Form;

/// Makes the editor, and tells a key field where its codes are.
std::unique_ptr<Editor> editorFor(Form& form, Entry& entry, Editor::Place place);
bool acceptsEntry(const Form& form, const Entry& entry, const Record& record);

void enterEntry(Form& form, const Entry& entry, Record& record);
/// Puts a value of the user's into the record, and runs the hooks when it is a change. Whether it was one.
bool changeEntry(const Entry& entry, Record& record, const Value& value);
/// changeEntry() with whatever was typed into the editor, and then the hooks of typing.
void takeTyped(Editor& editor, const Entry& entry, Record& record);
/// Runs the checks and then the leave hooks. False when the user must stay.
bool leaveEntry(Form& form, const Entry& entry, Record& record);
/// What a double-click does: the entry's own hook, its picker or its phrases. False when it has none.
bool offerChoices(Form& form, const Entry& entry, const QString& caption, Record& record);

} // namespace pdvex
