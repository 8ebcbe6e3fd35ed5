/*
 * Saves small workbooks to a temporary folder and reads them back cell by cell, to see that values
 * keep their kind and that failures are reported.
 */
#include "platform/spreadsheet/workbook.h"
#include "platform/values/error.h"
#include "support/printers.h"
#include "support/saved_sheet.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace pdvex {
namespace {

TEST(Workbooks, KeepEachKindOfValueAsWhatItIs) {
    const QTemporaryDir folder;
    Workbook book;
    int column = 0;
    for (const Value& value : std::vector<Value>{"=1+1", "007", "<r><t>螺絲</t></r>", "_x0041_\r\n\x01",
                                                 -12.5_d, QDate(2024, 1, 5), QDate(), true})
        book.cell(1, ++column).value = value;
    book.save(folder.filePath("清單.xlsx"));

    const test::SavedSheet sheet(folder.filePath("清單.xlsx"));
    // _x0041_ has its underscore escaped, or it would be read back as A. The line break loses its
    // \r. 2024-01-05 is day 45296, an empty date leaves the cell empty, and true is 1.
    EXPECT_EQ(sheet.lines().join('\n'), "=1+1|007|<r><t>螺絲</t></r>|_x005F_x0041_\n_x0001_|-12.5|45296||1");
    EXPECT_TRUE(sheet["A1"].isText && !sheet["A1"].hasFormula);
    EXPECT_TRUE(sheet["B1"].isText);
    EXPECT_FALSE(sheet["E1"].isText);
    EXPECT_EQ(sheet["F1"].numberFormat, R"([$-404]e\.mm\.dd)");
}

TEST(Workbooks, RefuseWhatCannotBeWritten) {
    const QTemporaryDir folder;
    Workbook book;
    // Rows count from 1.
    EXPECT_THROW(book.cell(0, 1), Error);
    // The folder "missing" does not exist; the error has to name the file.
    EXPECT_THAT([&] { book.save(folder.filePath("missing/a.xlsx")); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("a.xlsx")));
}

} // namespace
} // namespace pdvex
