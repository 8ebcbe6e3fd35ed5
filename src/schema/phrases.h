#pragma once

#include "platform/store/view.h"

namespace pdvex::db {

/// A group of prepared phrases.
struct Phmst : Table {
    Phmst();

    Text phmstno{this, "phmstno", 40}; ///< group name
    Integer imaxno{this, "imaxno"};    ///< last phrase serial given in the group
    Date datadate{this, "datadate"};   ///< date created

    Tag phmstn{this, "phmstn", {phmstno}, Tag::Unique};
};

/// A prepared phrase that can be appended to a text field.
struct Phrase : Table {
    Phrase();

    Text phraseno{this, "phraseno", 20};     ///< short note or code
    Text phrasename{this, "phrasename", 60}; ///< the text
    Text phmstno{this, "phmstno", 40};       ///< group name
    Integer pkno{this, "pkno"};              ///< serial within the group, never reused

    Tag phrasen{this, "phrasen", {phmstno, pkno}};
    Tag byText{this, "by_text", {phrasename}, Tag::Private};
};

extern const Phmst phmst;
extern const Phrase phrase;

extern const View phmst_v, phrase_v, phrase_sv;

} // namespace pdvex::db
