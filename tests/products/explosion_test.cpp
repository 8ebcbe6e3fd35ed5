/*
 * Checks how a bill of materials is broken down into component needs, using small in-memory bills
 * and comparing the result as text. Quantities multiply from level to level, with or without loss.
 */
#include "platform/values/error.h"
#include "products/rules/explosion.h"
#include "schema/bills.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace pdvex {
namespace {

using db::bitem;

struct Line {
    QString parent;
    QString component;
    Decimal ratio;
    Decimal lossPercent = 0;
};

BillOf bills(const std::vector<Line>& lines) {
    // The returned function shares ownership of the map, so the references it hands out stay valid
    // as long as it lives. A product without a bill gets an empty one.
    auto all = std::make_shared<std::map<QString, RowSet>>();
    for (const Line& line : lines) {
        Record& row = all->try_emplace(line.parent, bitem.shape()).first->second.append();
        row.set(bitem.goodno, line.component)
            .set(bitem.bomqty, line.ratio)
            .set(bitem.badrate, line.lossPercent);
    }
    return [all](const QString& product) -> const RowSet& { return (*all)[product]; };
}

QString listed(const Needs& needs) {
    QStringList words;
    for (const Need& need : needs)
        words << need.goodno + '=' + need.quantity.toString();
    return words.join(' ');
}

TEST(Explosion, ReplacesAssembliesDownToItsDepth) {
    const BillOf billOf =
        bills({{"X", "M", 1}, {"X", "A", 2, 10}, {"A", "B", 3, 5}, {"A", "M", 4}, {"B", "C", 0.333333_d}});
    // One level keeps the bill's own order; totalled, used below, merges equal components and
    // sorts them.
    EXPECT_EQ(listed(explode(billOf, "X", 10, {.withLoss = true})), "M=10 A=22");
    const std::pair<Explosion, QString> cases[] = {
        {{.levels = 1}, "A=20 M=10"},
        {{.levels = 2}, "B=60 M=90"},
        {{.levels = 2, .withLoss = true}, "B=69.3 M=98"},
        {{.levels = 9, .withLoss = true, .decimals = 6}, "C=23.099977 M=98"},
        {{.levels = 9, .withLoss = true, .decimals = 0}, "C=23 M=98"},
    };
    for (const auto& [how, expected] : cases)
        EXPECT_EQ(listed(totalled(explode(billOf, "X", 10, how))), expected);
}

TEST(Explosion, EndsABillThatContainsItself) {
    EXPECT_EQ(listed(totalled(explode(bills({{"X", "X", 2}}), "X", 1, {.levels = 4}))), "X=16");
    // Two lines double the rows at each level, so 100 levels could never finish and must be
    // refused.
    EXPECT_THROW(explode(bills({{"X", "X", 1}, {"X", "X", 1}}), "X", 1, {.levels = 100}), Refusal);
}

} // namespace
} // namespace pdvex
