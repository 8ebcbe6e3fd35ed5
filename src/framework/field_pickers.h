#pragma once

/// What a double-click can offer in a field, beside codes and phrases. Each leaves the field as it is when
/// the user gives up.
namespace pdvex {

class Field;
class Form;
class Record;

void pickDate(Form& form, Record& record, const Field& date);
/// Shows the picture that the field names, or else one that the user chooses (`showphoto`).
void pickPicture(Form& form, Record& record, const Field& path);
/// Opens the file that the field names, or else one that the user chooses.
void pickSpreadsheet(Form& form, Record& record, const Field& path);

} // namespace pdvex
