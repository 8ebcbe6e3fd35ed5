/*
 * Attaches detail lines to a draft and tells it which count as empty: bill lines without a goods
 * code, phrase lines without a name.
 */
#include "products/rules/bills.h"

#include "schema/bills.h"
#include "schema/phrases.h"

namespace pdvex {

using namespace db;

Lines& addBillLines(Draft& draft) {
    return draft.addLines(bitem_v, {.isEmpty = without(bitem.goodno)});
}

Lines& addPhraseLines(Draft& draft) {
    return draft.addLines(
        phrase_v,
        {.isEmpty = without(phrase.phrasename), .serial = &phrase.pkno, .lastSerial = &phmst.imaxno});
}

} // namespace pdvex
