#pragma once

#include "platform/store/store.h"
#include "platform/store/view.h"

/// The declarations of every table and view, a header for each subject.
/// They are built before main() in no fixed order: use them in functions, not in other files' constants.
namespace pdvex::db {

const Database& pdDatabase();  ///< production and outsourcing
const Database& stDatabase();  ///< master data and stock
const Database& gaDatabase();  ///< departments and projects
const Database& ckDatabase();  ///< bank accounts and cheques
const Database& crDatabase();  ///< bulletin board
const Database& taxDatabase(); ///< tax periods and receipt books

/// `pd` in its earlier layout, without outsourcing. The screens need the current one.
const Database& olderPdDatabase();

/// The five that the program opens, `pd` first; `tax` is not among them.
std::vector<const Database*> programDatabases();

/// In any of the six databases, whatever the case. Null when there is none.
const Table* findTable(const QString& name);
const View* findView(const QString& name);
/// For a name that a site program gives. Throws Error when there is no such table.
const Table& tableNamed(const QString& name);

// The creation programs. Each makes its database anew, with every table empty, and reports each step.

void _indexpd(Store& store, const Store::Status& status = {});
void _indexst(Store& store, const Store::Status& status = {});
void _indexga(Store& store, const Store::Status& status = {});
void _indexck(Store& store, const Store::Status& status = {});
void _indexcr(Store& store, const Store::Status& status = {});
void _indextax(Store& store, const Store::Status& status = {});
/// Makes `pd` in its earlier layout. One of its views reads the suppliers, so `st` must exist.
void _index(Store& store, const Store::Status& status = {});

} // namespace pdvex::db
