/*
 * Compiles short expressions against one sample row, a related record and a supplied page number,
 * and compares the values they give. The fixture wires all of these into one Evaluator, and the
 * tests then check name lookup, exact arithmetic, empty dates, re-evaluation after the row changes
 * and error messages.
 */
#include "platform/script/evaluator.h"
#include "platform/store/table.h"
#include "support/printers.h"

#include <gmock/gmock.h>

namespace pdvex {
namespace {

struct Line : Table {
    Line() : Table("pd", "line") {}
    Text goodno{this, "goodno", 10};
    Number amount{this, "amount", 20, 3};
    Date due{this, "due"};
    Date done{this, "done"};
};

class Expressions : public testing::Test {
protected:
    Expressions() {
        row.set(line.goodno, "A1").set(line.amount, 1234567890123456.789_d).set(line.due, QDate(2024, 1, 5));
        related.set(line.goodno, "螺絲");
        // setFields provides prefixed variables such as cGoodno and nAmount. The plain variable
        // goodno is set as well, to show that the row's field of that name wins.
        evaluator.variables().setFields(row).set("goodno", "hidden by the field").set("nRate", 1.005_d);
        evaluator.setRow(row);
        evaluator.relate("Goods", [this]() -> const Record& { return related; });
        evaluator.supply("_PageNo", [this] { return page; });
    }

    // The order counts: both records are built from line, and the evaluator, whose callbacks read
    // related and page, is destroyed before them.
    Line line;
    Record row{line};
    Record related{line};
    int page = 1;
    Evaluator evaluator;
};

TEST_F(Expressions, GiveValues) {
    // Rounding is exact and goes away from zero at the half: 1.005 gives 1.01 and -2.5 gives -3.
    // An empty date adds no text and sorts before any other. Dates print with the year less 1911,
    // so 2024 becomes 113.
    const std::pair<const char*, Value> cases[] = {
        {" AMOUNT ", 1234567890123456.789_d},
        {"line.amount", 1234567890123456.789_d},
        {"nAmount", 1234567890123456.789_d},
        {"goodno", "A1"},
        {"GOODS.goodno + '/' + line.GOODNO + '/' + cGoodno", "螺絲/A1/A1"},
        {"goodno.length", 2},
        {"true", true},
        {"", ""},
        {"0.1 + 0.2", 0.3_d},
        {"round(nRate, 2) + ' ' + round(-2.5)", "1.01 -3"},
        {"formatNumber(-1234.5, 2) + ' ' + formatNumber(1234.5, 0, false)", "-1,234.50 1235"},
        {"padRight(goods.goodno, 6) + trim(' x ') + toNumber('12箱')", "螺絲  x12"},
        {"'到期' + due + done + `${due.year}`", "到期113.01.052024"},
        {"due == dDue && due === makeDate(2024, 1, 5) && done < due && due >= makeDate('113.01.05')", true},
        {"due.addDays(30) - due", 30},
        {"empty(done) && !empty(due) && empty(' ') ? due : done", QDate(2024, 1, 5)},
        {"(done)", QDate()},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(evaluator.compile(text)(), value) << text;
}

TEST_F(Expressions, FollowTheRowOnceCompiled) {
    const Expression bare = evaluator.compile("goodno");
    const Expression script = evaluator.compile("goodno + _pageno");
    EXPECT_EQ(script(), Value("A11"));

    // Neither expression is compiled again; the field, the row and the supplied page number are
    // all read at each call.
    evaluator.setRow(related);
    page = 2;
    EXPECT_EQ(bare(), Value("螺絲"));
    EXPECT_EQ(script(), Value("螺絲2"));
}

TEST_F(Expressions, FailuresQuoteTheExpression) {
    for (const char* text :
         {"nosuch", "goods.nosuch", "'' + goods.nosuch", "amount +", "amount / 0", "[1]"}) {
        // Compiling and calling share the lambda because a fault may show at either step, and both
        // must quote the text.
        EXPECT_THAT([&] { evaluator.compile(text)(); },
                    testing::ThrowsMessage<ScriptError>(testing::HasSubstr(text)));
    }
}

} // namespace
} // namespace pdvex
