#pragma once

#include "core/posting.h"
#include "sample/master_data.h"

namespace pdvex {
class Settings;
struct Numbering;
} // namespace pdvex

namespace pdvex::sample {

/// Enters believable documents through the rules that the screens use. Each call saves one document and
/// gives its header as it was saved.
class Clerk {
public:
    Clerk(Store& store, const Settings& settings, Catalogue catalogue, Dice& dice);

    Record enterOrder(QDate date);
    /// All that is outstanding.
    Record pick(const Record& order, QDate date);
    Record returnMaterial(const Record& order, QDate date);
    Record receive(const Record& order, QDate date);
    /// Stock that comes from no order, in each row's `stno`, `goodno` and `quantity`.
    Record countIn(const RowSet& stock, QDate date);

    Record giveNotice(QDate date);
    Record issue(const Record& notice, QDate date);
    Record receiveBack(const Record& notice, QDate date);
    Record deduct(const Record& notice, QDate date);
    Record returnAfterInspection(const Record& notice, QDate date);
    /// Pays what is open up to the end of the month before. Nothing is saved when nothing is owed.
    std::optional<Record> settle(const QString& subcontractor, QDate date);

private:
    /// Starts a numbered document of that date.
    Record& start(Draft& draft, const Numbering& numbering, QDate date);
    static Record save(Draft& draft);
    static Record post(Draft& draft, const PostingRule& postingsOf);
    Record firstProductOf(const Record& notice);
    /// The number of that day's customer order, which the sales program keeps; the first to ask gives its
    /// customer.
    QString salesOrder(QDate date, const QString& customer);

    Store& store_;
    const Settings& settings_;
    Catalogue catalogue_;
    Dice& dice_;
};

} // namespace pdvex::sample
