#pragma once

#include "framework/entry.h"

/// Fields and columns that many screens have alike.
namespace pdvex {

class Form;

/// A field of the goods that `code` names, such as its name or unit.
Entry ofGoods(const Field& shownField, const Field& code, const QString& caption);
/// Its name followed by its specification.
Entry nameAndSpec(const Form& form, const Field& code, const QString& caption);
/// A field of the supplier that `code` names.
Entry ofSupplier(const Field& shownField, const Field& code, const QString& caption);
/// A grid's line number.
Entry lineNumber(const Field& number);
/// A remark box, with the remark phrases.
Entry remarks(const Field& memo, const QString& caption = {});

} // namespace pdvex
