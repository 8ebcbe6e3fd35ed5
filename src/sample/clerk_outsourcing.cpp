// The documents between the firm and its subcontractors.

#include "outsourcing/rules/deductions.h"
#include "outsourcing/rules/issues.h"
#include "outsourcing/rules/notices.h"
#include "outsourcing/rules/supplier_receipts.h"
#include "production/rules/inspection_returns.h"
#include "sample/clerk.h"
#include "schema/deductions.h"
#include "schema/inspection_returns.h"
#include "schema/material_issues.h"
#include "schema/notices.h"
#include "schema/subcontractor_receipts.h"

namespace pdvex::sample {

using namespace db;

Record Clerk::firstProductOf(const Record& notice) {
    return store_.findOrBlank(outworkp.tradeno, notice[outwork.tradeno]);
}

Record Clerk::giveNotice(QDate date) {
    Draft draft(store_, outwork_v);
    const NoticeLines lines(draft);
    Record& notice = start(draft, kNoticeNumbering, date);
    startNotice(notice);
    notice.set(outwork.supno, dice_.oneOf(catalogue_.subcontractors)).set(outwork.pbegdate, date.addDays(2));
    notice.set(outwork.caseno, dice_.percent(60) ? dice_.oneOf(catalogue_.projects) : QString());

    for (int count = dice_.between(1, 3); count > 0; --count) {
        Record& line = lines.products.append().set(outworkp.prodno, dice_.oneOf(catalogue_.parts));
        line.set(outworkp.tradeqty, 50 * dice_.between(2, 20))
            .set(outworkp.saleprice, Decimal(dice_.between(8, 60)) / 2);
        line.set(outworkp.penddate, date.addDays(14)).set(outworkp.work_no, dice_.oneOf(catalogue_.steps));
        line.set(outworkp.ctmno, dice_.oneOf(catalogue_.customers));
        line.set(outworkp.salcno, salesOrder(date, line[outworkp.ctmno]));
    }
    lines.products.renumber();
    lines.materials.replaceWith(
        noticeMaterials(storedBills(store_), notice, lines.products.rows(), settings_.explosionDepth()));
    for (Record& line : lines.materials)
        line.set(outworki.stno, kMaterialRoom);
    lines.materials.renumber();
    draft.stampLines();
    notice.setId(saveNotice(draft));
    return notice;
}

Record Clerk::issue(const Record& notice, QDate date) {
    Draft draft(store_, outmop_v);
    const IssueLines lines(draft);
    Record& issue = start(draft, kIssueNumbering, date).set(outmop.tradeno, notice[outwork.tradeno]);
    fetchNotice(store_, issue, lines);
    return post(draft, [this](const Document& saved) { return postingsOfIssue(saved, settings_.lotsOn()); });
}

Record Clerk::receiveBack(const Record& notice, QDate date) {
    Draft draft(store_, outinp_v);
    const SupplierReceiptLines lines(draft);
    Record& receipt = start(draft, kSupplierReceiptNumbering, date);
    startSupplierReceipt(receipt);
    receipt.set(outinp.supno, notice[outwork.supno]).set(outinp.taxmark, 1);

    for (const Record& product : store_.select(outworkp_v.query(notice[outwork.tradeno]))) {
        Record& line =
            lines.products.append().assign(product, {outinpp.tradeno, outinpp.work_no, outinpp.salcno});
        line.set(outinpp.wpkno, product[outworkp.pkno]).set(outinpp.stno, kMaterialRoom);
        line.set(outinpp.lotno, "L" + date.toString("yyMMdd"))
            .set(outinpp.makedate, date)
            .set(outinpp.limitdate, date.addYears(2));
        proposeFromNotice(product, settings_, line);
    }
    lines.materials.replaceWith(
        materialsUsedUp(storedBills(store_), receipt, lines.products.rows(), settings_.explosionDepth()));
    completeSupplierReceipt(receipt, lines, settings_);
    return post(draft, [this](const Document& saved) {
        return postingsOfSupplierReceipt(saved, settings_.lotsOn());
    });
}

Record Clerk::deduct(const Record& notice, QDate date) {
    Draft draft(store_, outsub_v);
    Lines& lines = addDeductionLines(draft);
    Record& deduction = start(draft, kDeductionNumbering, date).set(outsub.supno, notice[outwork.supno]);
    Record& line =
        lines.append().set(ositem.line_no, 1).set(ositem.goodno, firstProductOf(notice)[outworkp.prodno]);
    line.set(ositem.tradeqty, dice_.between(2, 12))
        .set(ositem.saleprice, dice_.between(10, 40))
        .set(ositem.rem, "鍍層剝落");
    deduction.set(outsub.amount, deductionCharge(settings_).total(lines));
    return save(draft);
}

Record Clerk::returnAfterInspection(const Record& notice, QDate date) {
    Draft draft(store_, chkinp_v);
    Lines& lines = draft.addLines(chkinpi_v, {});
    start(draft, kInspectionReturnNumbering, date)
        .set(chkinp.supno, notice[outwork.supno])
        .set(chkinp.datatype, kGeneralReturn);
    const Record product = firstProductOf(notice);
    Record& line = lines.append().set(chkinpi.itemno, 1).set(chkinpi.goodno, product[outworkp.prodno]);
    const int returned = dice_.between(2, 20);
    line.set(chkinpi.inpqty, std::max(product[outworkp.tradeqty], Decimal(returned)))
        .set(chkinpi.tradeqty, returned)
        .set(chkinpi.reason, "尺寸超出公差");
    return save(draft);
}

} // namespace pdvex::sample
