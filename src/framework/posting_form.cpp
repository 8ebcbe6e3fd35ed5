/*
 * Supplies the messages and answers of a posting document's screen around saving and deleting;
 * failures of either share one text, whose leading S makes msgbox show an information box.
 */
#include "framework/posting_form.h"

#include "framework/messages.h"
#include "framework/record_commands.h"

namespace pdvex {
namespace {

constexpr char kNotSaved[] = "S存檔不成功,請重存!";

} // namespace

PostingForm::PostingForm(const Opening& opening, const QString& name, const QString& caption,
                         const View& view, PostingRule postingsOf, QString editSaved)
    : RecordForm(opening, name, caption, view),
      postingsOf_(std::move(postingsOf)),
      editSaved_(std::move(editSaved)) {}

bool PostingForm::confirmDelete() {
    return confirmed("Y確定刪除本筆資料");
}

// After a new document the user decides whether to go on; after an edit the answer is always no.
bool PostingForm::goesOnAfterSave(bool wasNew) {
    if (wasNew)
        return confirmed("Y存檔完成,是否繼續");
    msgbox(editSaved_);
    return false;
}

void PostingForm::saveFailed(const StoreError& failure, bool reposition) {
    msgbox(withReason(kNotSaved, failure));
    if (reposition)
        draft().cursor().first();
}

QString PostingForm::deleteFailedMessage() const {
    return kNotSaved;
}

} // namespace pdvex
