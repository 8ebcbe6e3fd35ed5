#pragma once

#include "framework/layout.h"
#include "framework/pick_list.h"

/// The dialogs behind the Search button (`…sfmt`). Each gives a key; a blank when its result list is closed
/// without a choice, or nothing was asked for; and nothing when the dialog itself is cancelled.
namespace pdvex {

/// Finds a master record by one of several criteria. Typing into one, so that it holds something, disables
/// the others until it is emptied again; a code that a picker puts in disables nothing.
struct CodeQuery {
    QString name;
    QString caption;
    /// Fields of the table, or boxes of the dialog's own named after them. The first is the table's key,
    /// which is the answer as it stands. Of the others, a key field must match exactly, and a text must be
    /// contained.
    Entries criteria;
    ListWindow results;
    /// Whether "%" and "_" in a typed text stand for any run of characters and for any one; else every
    /// character stands for itself.
    bool wildcards = false;
};

std::optional<QString> ask(Workbench& bench, const CodeQuery& query);

/// Finds a document by its number, or else among those of a period.
struct DocumentQuery {
    QString name;
    QString caption;
    /// The key field. Leaving it with a number fills the other fields from that document, and locks them.
    Entry number;
    Field date;
    QString periodCaption;
    /// A typed field of the table narrows the list when it is given. Others are only shown.
    Entries filters;
    /// The documents that can be found at all.
    Query rows;
    ListWindow results;
    QString okCaption;
};

std::optional<QString> ask(Workbench& bench, const DocumentQuery& query);

} // namespace pdvex
