#pragma once

#include "core/user_field.h"
#include "framework/record_form.h"

namespace pdvex {

struct PartyNumbering;

/// What the screens of customers and suppliers have in common.
class PartyScreen : public RecordForm {
protected:
    struct Kind {
        QString name; ///< the screen's; its other windows are called after it
        QString noun; ///< "客戶"
        const Tag& order;
        const PartyNumbering& numbering;
        UserFields userFields;
        /// What is taken over from another record.
        Fields copied;
    };

    PartyScreen(const Opening& opening, Kind kind);

    Entry codeField() const;
    /// With the button that composes an address behind what it holds.
    Item address(Entry entry);
    Command copyButton(char accessKey = 0);
    Command userFieldsButton();
    /// Opens a window on further fields of the record.
    Command windowButton(const QString& name, const QString& caption, const QString& windowCaption,
                         const Item& content);

    static Item paymentTerms(const Field& type, const Field& chequeDays);
    static Entry closingDay(const Field& day);
    static Entry invoiceKind(const Field& mark);

    void afterNew() override;
    void beforeSave() override;

private:
    Entry anyCode() const;
    void copyFromAnother();

    Kind kind_;
};

/// One box for each field, hidden unless the site uses it.
Entries userFieldEntries(const UserFields& fields, const Settings& settings);

} // namespace pdvex
