/*
 * Gives out codes for new customers and suppliers in the way the settings choose. `take` branches
 * to a running serial, to a serial within a group when mode 2 meets a leading "?", or hands back
 * what was typed. Both serial paths read and move their counter inside a transaction that they
 * commit just before returning, so a refusal on the way leaves the change uncommitted.
 */
#include "masters/rules/party_numbering.h"

#include "core/draft.h"
#include "core/numbering.h"
#include "platform/values/text.h"
#include "schema/parties.h"

#include <QRegularExpression>

namespace pdvex {

// The two differ in columns and settings alone; the functions below reach the party's own table
// through these pointers.
const PartyNumbering kCustomerNumbering{&db::ctm.ctmno, &db::baseqno.ctmseqno, &db::ctmkseq,
                                        Settings::kCustomerNumberingAt};
const PartyNumbering kSupplierNumbering{&db::sup.supno, &db::baseqno.supseqno, &db::supkseq,
                                        Settings::kSupplierNumberingAt};

namespace {

Numbering serialsOf(const PartyNumbering& party) {
    return {.places = party.places.serials, .counter = party.counter};
}

/// Codes may have been typed or imported past the counter, which then catches up with them.
QString takeSerial(const PartyNumbering& party, Store& store, const Settings& settings) {
    Transaction transaction(store);
    const Numbering serials = serialsOf(party);
    QString taken = serials.take(store, settings);

    const Text& code = *party.code;
    // The range includes `taken` itself. If C00012 was taken and C00015 is on file, the counter is
    // set to C00015 and the second take goes on from there.
    const RowSet ahead = store.select(from(*code.table())
                                          .only({code})
                                          .where(between(code, taken, taken.left(1) + "99999"))
                                          .orderBy({descending(code)}));
    // One character and five digits. Other codes in the text range, such as C0002X, must not reach
    // the counter; equal length makes descending text order the numeric one too.
    const QRegularExpression serialForm(R"(^.\d{5}$)");
    const auto highest =
        std::ranges::find_if(ahead, [&](const Record& row) { return row[code].contains(serialForm); });
    if (highest != ahead.end()) {
        const Record counters = *store.first(from(db::baseqno));
        store.update(counters, Record(counters).set(*party.counter, (*highest)[code]));
        taken = serials.take(store, settings);
    }
    transaction.commit();
    return taken;
}

QString takeInGroup(const PartyNumbering& party, Store& store, const QString& group, int digits) {
    if (digits < 1)
        throw Refusal("群組流水碼的長度尚未設定,無法編號");
    if (textWidth(group) + digits > party.code->width())
        throw Refusal::warning(group + "長度超過允許範圍,請修正!");

    const db::GroupCounter& groups = *party.groups;
    Transaction transaction(store);
    const std::optional<Record> stored = store.find(groups.ckno, group);
    // A new group starts from zeros: 4 digits give "0000". A stored serial pins the length, so
    // 0007 is refused once the setting says 5.
    const QString last = stored ? (*stored)[groups.seqno].trimmed() : QString(digits, u'0');
    if (last.size() != digits)
        throw Refusal::warning(
            QString("此群組流水碼應為%1碼,不可變更為%2碼,請重新輸入群組代號!").arg(last.size()).arg(digits));

    const QString code = numberAfter(group, last, digits);
    Record row = stored.value_or(Record(groups));
    row.set(groups.ckno, group).set(groups.seqno, code.right(digits));
    store.updateOrInsert(stored, row);
    transaction.commit();
    return code;
}

} // namespace

bool PartyNumbering::isSerial(const Settings& settings) const {
    return serialsOf(*this).mode(settings) == Numbering::Mode::Continuous;
}

// Leaves out the catching up that `take` does, so the code shown here may differ from the final
// one.
QString PartyNumbering::peek(Store& store, const Settings& settings) const {
    return serialsOf(*this).peek(store, settings);
}

QString PartyNumbering::take(Store& store, const Settings& settings, const QString& typed) const {
    if (isSerial(settings))
        return takeSerial(*this, store, settings);
    if (settings.at(places.serials.mode()) != u"2" || !typed.startsWith(u'?'))
        return typed;
    const QString taken =
        takeInGroup(*this, store, typed.mid(1).trimmed(), settings.at(places.groupSerialLength).toInt());
    // The serial stays used, so that saving again gets past a code that was once typed by hand.
    if (store.contains(*code, taken))
        throw keyInUse();
    return taken;
}

} // namespace pdvex
