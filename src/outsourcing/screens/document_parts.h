#pragma once

#include "framework/line_grid.h"

/// What the screens of the outsourcing documents have alike.
namespace pdvex {

class Store;
class Workbench;
struct Pricing;

Entry supplierCode(const Field& supno);
Entry supplierName(const Field& supno);

/// The currency. Choosing it, or leaving it, puts its rate into `exrate`.
Entry currencyList(Store& store, const Field& curtype, const Field& exrate);
Entry exchangeRate(const Field& exrate);

/// A column that shows a line's quantity times its price.
Entry lineAmount(const Pricing& pricing, const QString& caption);

/// Options of a grid whose lines a save would drop without a number: a new line gets one as soon as any of
/// its cells is entered.
GridOptions numberedLines(const Field& lineNo, const Field& goodno, GridOptions options = {});

/// The query dialog of a document, which finds it by number, or by period and supplier.
struct SupplierQuery {
    QString name;
    QString caption;
    Entry number;
    /// As the result list shows it.
    Entry date;
    Field supplier;
    QString listName;
    QString listCaption;
};

std::optional<QString> ask(Workbench& bench, const SupplierQuery& query);

} // namespace pdvex
