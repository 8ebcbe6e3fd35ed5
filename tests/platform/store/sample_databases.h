/*
 * Gives store tests their schema and fixture. Fields and tags hand themselves to their table
 * through `this`; shared constant instances of the tables feed the views, and two database objects
 * hold the addresses of both. The instances must stay above the views and databases that refer to
 * them. The fixture creates both databases in a scratch site, and the tests reach the rows through
 * its store.
 */
#pragma once

#include "platform/store/view.h"
#include "support/scratch_site.h"

#include <gmock/gmock.h>

/// Two small databases with every kind of field, tag and view.
namespace pdvex::sample {

struct Slip : Table {
    Slip() : Table("pd", "slip") {}
    Text slipno{this, "slipno", 10};
    Date datadate{this, "datadate"};
    Number amount{this, "amount", 15, 4};
    Integer serial{this, "serial"};
    Logical closed{this, "closed"};
    Memo rem{this, "rem"};
    Tag slipn{this, "slipn", {slipno}};
};

struct Line : Table {
    Line() : Table("pd", "line") {}
    Text slipno{this, "slipno", 10};
    Number line_no{this, "line_no", 5, 1};
    Text code{this, "code", 20};
    Number quantity{this, "quantity", 13, 3};
    Tag linen{this, "linen", {slipno, line_no}};
};

/// Named with a word that SQL reserves.
struct Case : Table {
    Case() : Table("st", "case") {}
    Text code{this, "code", 20};
    Text name{this, "name", 40};
    Number quantity{this, "quantity", 13, 3};
    Tag casen{this, "casen", {code}};
};

struct Group : Table {
    Group() : Table("st", "group") {}
    Text title{this, "title", 10};
    // Refuses a second row with the same title, blank titles included; the transaction tests use
    // this to make a statement fail.
    Tag groupn{this, "groupn", {title}, Tag::Unique};
};

inline const Slip slip;
inline const Line line;
// Cannot be called after its table, because case is a keyword of C++ too.
inline const Case item;
inline const Group group;

inline const View slip_v = View("slip_v", from(slip.slipn)).updatable({slip.slipno});
inline const View slip_sv = View("slip_sv", from(slip.slipn)).startingAt(slip.slipno);
inline const View line_v = View("line_v", from(line).orderBy({line.line_no}))
                               .linesOf(slip_v, slip.slipno, line.slipno)
                               .updatable({line.slipno, line.line_no});

inline const Database pd{"pd", {&slip, &line}, {&slip_v, &slip_sv, &line_v}};
inline const Database st{"st", {&item, &group}, {}};

class StoreTest : public testing::Test {
protected:
    StoreTest() {
        store.create(pd);
        store.create(st);
    }

    StoreLocation location() const { return site.location({"pd", "st"}); }
    void addSlips(const QStringList& numbers) {
        for (const QString& number : numbers)
            store.insert(Record(slip).set(slip.slipno, number));
    }
    /// One field of every row, joined by blanks.
    QString column(const Query& query, const Field& field) {
        // The rows keep the order of the query, so one string checks both content and order.
        QStringList values;
        for (const Record& row : store.select(query))
            values << row.value(field).toString();
        return values.join(' ');
    }

    // Must stay above the store: location() reads it while the store is constructed, and
    // destruction in reverse order closes the store before the site goes.
    test::ScratchSite site;
    Store store{location()};
};

/// Matches a function that throws a StoreError whose message holds the text.
inline auto failsNaming(const QString& text) {
    return testing::ThrowsMessage<StoreError>(testing::HasSubstr(text.toStdString()));
}

} // namespace pdvex::sample
