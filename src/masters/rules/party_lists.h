#pragma once

#include "core/ranges.h"
#include "core/user_field.h"
#include "platform/store/row_set.h"

namespace pdvex {

class Store;

/// The rows whose user-defined fields equal those that are filled in `typed`.
Condition matchingUserFields(const UserFields& fields, const Record& typed);

/// What the list of customers is narrowed by. A blank text asks for nothing.
struct CustomerSelection {
    enum class Order { Code = 1, CompanyAddress, InvoiceAddress, DeliveryAddress, Region };

    Codes codes;
    QString address; ///< a part of the company address
    QString regions; ///< codes, with commas between them
    QString kind;
    QString salesman;
    Condition userFields;
    Order order = Order::Code;
};

/// Every field, then `salesname` and `idno1`. In the order of an address, `addressc` holds that address.
RowSet customerList(Store& store, const CustomerSelection& selection);

RowSet supplierList(Store& store, const Codes& codes, const QString& address);

} // namespace pdvex
