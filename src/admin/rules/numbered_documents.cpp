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

namespace {

/// As the numbering page names it.
QString captionOf(const NumberingPlaces& places) {
    const std::string_view caption = settingEntry(places.mode())->caption;
    return QString::fromUtf8(caption.data(), qsizetype(caption.size()));
}

} // namespace

std::vector<NumberedDocument> numberedDocuments() {
    using namespace db;
    const QStringList all{"流水號", "自定", "年月日", "年月"};
    const Numbering kinds{.places = Settings::kKindNumberingAt, .counter = &baseqno.kindseqno};
    std::vector<NumberedDocument> documents;
    for (const auto& [numbering, modes] : {std::pair(kOrderNumbering, all),
                                           {kPickingNumbering, all},
                                           {kReceiptNumbering, all},
                                           {kInspectionReturnNumbering, all},
                                           {kNoticeNumbering, all},
                                           {kIssueNumbering, all},
                                           {kSupplierReceiptNumbering, all},
                                           {kDeductionNumbering, all},
                                           {kSettlementNumbering, QStringList{"流水號", "自定"}},
                                           {kinds, QStringList{"流水號", "自行輸入"}}})
        documents.push_back({captionOf(numbering.places), numbering, modes});
    return documents;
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
