/*
 * Defines the phrase group and phrase tables and the views over them. The tables stand first
 * because the views read their fields while being built.
 */
#include "schema/phrases.h"

#include "schema/view_kinds.h"

namespace pdvex::db {

Phmst::Phmst() : Table("pd", "phmst") {}
Phrase::Phrase() : Table("pd", "phrase") {}

const Phmst phmst;
const Phrase phrase;

const View phmst_v = editView("phmst_v", phmst.phmstno);
// The update key is the group and pkno, not the text, so two phrases with equal wording stay
// distinct.
const View phrase_v = View("phrase_v", from(phrase).orderBy({phrase.phrasename}))
                          .linesOf(phmst_v, phmst.phmstno, phrase.phmstno)
                          .updatable({phrase.phmstno, phrase.pkno});
const View phrase_sv = View("phrase_sv", from(phrase.byText)).beginningWith(phrase.phmstno);

} // namespace pdvex::db
