#include "admin/rules/numbered_documents.h"

#include "outsourcing/rules/deductions.h"
#include "outsourcing/rules/issues.h"
#include "outsourcing/rules/notices.h"
#include "outsourcing/rules/supplier_receipts.h"
#include "payables/rules/settlements.h"
#include "platform/store/store.h"
#include "production/rules/inspection_returns.h"
#include "production/rules/orders.h"
#include "production/rules/picking.h"
#include "production/rules/receipts.h"
#include "schema/master_counters.h"

namespace pdvex {

std::vector<NumberedDocument> numberedDocuments() {
    using namespace db;
    const QStringList all{"流水號", "自定", "年月日", "年月"};
    return {
        {"[01]製令單號", kOrderNumbering, all},
        {"[03]領料單", kPickingNumbering, all},
        {"[04]入庫單號", kReceiptNumbering, all},
        {"[05]驗退單號", kInspectionReturnNumbering, all},
        {"[06]託工單號", kNoticeNumbering, all},
        {"[07]託工領料", kIssueNumbering, all},
        {"[08]託工進料", kSupplierReceiptNumbering, all},
        {"[09]託工扣款", kDeductionNumbering, all},
        {"[10]應付沖帳", kSettlementNumbering, {"流水號", "自定"}},
        {"[11]貨品類別序號",
         {.places = Settings::kKindNumberingAt, .counter = &baseqno.kindseqno},
         {"流水號", "自行輸入"}},
    };
}

QString lastNumber(Store& store, const Text& counter) {
    const std::optional<Record> row = store.first(from(*counter.table()));
    return row ? (*row)[counter] : QString();
}

void setLastNumber(Store& store, const Text& counter, const QString& number) {
    Transaction transaction(store);
    const std::optional<Record> stored = store.first(from(*counter.table()));
    Record row = stored.value_or(Record(*counter.table()));
    row.set(counter, number);
    store.updateOrInsert(stored, row);
    transaction.commit();
}

} // namespace pdvex
