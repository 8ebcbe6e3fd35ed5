#pragma once

#include "core/posting.h"
#include "framework/record_form.h"

namespace pdvex {

/// The screen of a document that moves balances. It saves and deletes through the posting path.
class PostingForm : public RecordForm {
public:
    /// `editSaved` is the message after an edit was saved, if the screen has one.
    PostingForm(const Opening& opening, const QString& name, const QString& caption, const View& view,
                PostingRule postingsOf, QString editSaved = {});

protected:
    RowId write() override { return saveDocument(draft(), postingsOf_); }
    void erase() override { deleteDocument(draft(), postingsOf_); }
    bool confirmDelete() override;
    bool goesOnAfterSave(bool wasNew) override;
    void saveFailed(const StoreError& failure, bool reposition) override;
    QString deleteFailedMessage() const override;
    QString conflictMessage() const override { return deleteFailedMessage(); }

private:
    PostingRule postingsOf_;
    QString editSaved_;
};

} // namespace pdvex
