/*
 * Supplies the entries, grid options and query dialog that several outsourcing screens share. The
 * entry functions take the fields to work on, so each screen passes those of its own table, and
 * callbacks copy them because they run after the function has returned.
 */
#include "outsourcing/screens/document_parts.h"

#include "framework/code_list.h"
#include "framework/common_entries.h"
#include "framework/form.h"
#include "framework/query_dialog.h"
#include "outsourcing/rules/line_rules.h"
#include "schema/currencies.h"
#include "schema/parties.h"

namespace pdvex {

using namespace db;

Entry supplierCode(const Field& supno) {
    return key(supno, "廠商代號", "seeksup");
}

Entry supplierName(const Field& supno) {
    return ofSupplier(sup.supname, supno, "廠商名稱").width(36);
}

Entry currencyList(Store& store, const Field& curtype, const Field& exrate) {
    // An unknown currency leaves the rate as it was. Passing through the currency again puts the
    // filed rate back over one typed by hand.
    const auto takeRate = [&store, curtype, exrate](Record& header) {
        if (const std::optional<Record> found = store.find(currency.curtype, header.value(curtype)))
            header.set(exrate, (*found)[currency.exrate]);
    };
    return codeList(store, curtype, "幣        別", currency.curtype, currency.exrate)
        .width(12)
        .onChange(takeRate)
        .onLeave(takeRate);
}

Entry exchangeRate(const Field& exrate) {
    return field(exrate, "匯率=NT$");
}

Entry lineAmount(const Pricing& pricing, const QString& caption) {
    // The field exists only for display: its value is computed from the line each time and belongs
    // to no table.
    return shown(Number("lineamount", 14, pricing.decimals), caption).computed([pricing](const Record& line) {
        return pricing.of(line);
    });
}

GridOptions numberedLines(const Field& lineNo, const Field& goodno, GridOptions options) {
    options.onEnterCell = [lineNo, goodno](Record& line, int position) {
        // Entering the third row while it is blank gives it number 3, unless it already has a
        // number.
        if (line.value(goodno).isEmpty()) // a 0 typed into a filled line is the user's wish
            line.setIfEmpty(lineNo, position);
    };
    options.passesUnchangedCodes = true;
    return options;
}

std::optional<QString> ask(Workbench& bench, const SupplierQuery& query) {
    const Entries columns{shown(query.number.field, query.number.caption), shown(query.supplier, "廠商代號"),
                          query.date};
    // Rows come from the table that the supplier field belongs to, so that field must be one of
    // the document's own header.
    return ask(bench, DocumentQuery{.name = query.name,
                                    .caption = query.caption,
                                    .number = Entry(query.number).onlyWarns(),
                                    .date = query.date.field,
                                    .periodCaption = "查詢開單日期範圍",
                                    .filters = {supplierCode(query.supplier), supplierName(query.supplier)},
                                    .rows = from(*query.supplier.table()),
                                    .results = {query.listName, query.listCaption, columns}});
}

} // namespace pdvex
