/*
 * Writes rows of text, number, date and memo to a scratch folder and compares the file byte for
 * byte.
 */
#include "core/csv.h"
#include "support/scratch_site.h"

#include <gtest/gtest.h>

namespace pdvex::test {
namespace {

TEST(Csv, EveryKindIsWrittenAndNoTextBecomesAFormula) {
    const Text name("name", 20);
    const Number price("price", 8, 2);
    const Date day("day");
    const Memo rem("rem");
    RowSet rows({name, price, day, rem});
    rows.append().set(name, "螺絲 1/4\",黑").set(price, -1.5_d).set(day, QDate(2024, 1, 5)).set(rem, "a\nb");
    // price and day stay unset here: the number is written as 0.00 and the date as nothing. Both
    // formula-like texts gain an apostrophe, even the one behind a tab.
    rows.append().set(name, "=1+1").set(rem, "\t@cmd");
    const ScratchSite site(Engine::Sqlite);

    writeCsv(site.path("out.csv"), rows);

    EXPECT_EQ(site.read("out.csv").toStdString(), "\xEF\xBB\xBF"
                                                  "\"name\",\"price\",\"day\",\"rem\"\r\n"
                                                  "\"螺絲 1/4\"\",黑\",-1.50,2024/01/05,\"a\nb\"\r\n"
                                                  "\"'=1+1\",0.00,,\"'\t@cmd\"\r\n");
}

} // namespace
} // namespace pdvex::test
