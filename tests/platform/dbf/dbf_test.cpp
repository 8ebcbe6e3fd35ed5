#include "platform/dbf/dbf.h"
#include "platform/values/error.h"
#include "support/scratch_site.h"

#include <gmock/gmock.h>

namespace pdvex::test {
namespace {

/// Laid out by hand, as another program would: three rows, the second of them deleted.
QByteArray foreignTable() {
    const auto field = [](const QByteArray& name, char type, char size, char decimals = 0) {
        return (name.leftJustified(11, '\0') + type + QByteArray(4, '\0') + size + decimals)
            .leftJustified(32, '\0');
    };
    constexpr int kBacklink = 263; // room that some programs keep behind the fields
    return QByteArray::fromHex("30 18 01 05  03 00 00 00  a8 01  14 00").leftJustified(32, '\0') +
           field("NAME", 'C', 5) + field("REM", 'M', 4) + field("QTY", 'N', 6, 2) + field("NO", 'I', 4) +
           '\r' + QByteArray(kBacklink, '\0') +                           //
           " \xb3\\\xa5\\ ....-12.50" + QByteArray::fromHex("00010000") + //
           "*gone ....  1.00...." +                                       //
           "  a   ....      " + QByteArray::fromHex("ffffffff");
}

QStringList linesOf(const RowSet& rows) {
    QStringList lines;
    for (const Record& row : rows) {
        QStringList cells;
        for (const Field& field : rows.fields())
            cells << field.name() + '=' + row.value(field).toString();
        lines << cells.join('|');
    }
    return lines;
}

TEST(Dbf, ReadsAnotherProgramsTableWithoutItsDeletedRowsAndMemos) {
    const ScratchSite site;
    site.write("訂單.DAT", foreignTable());
    EXPECT_THAT(linesOf(readDbf(site.path("訂單.DAT"))),
                testing::ElementsAre("name=許功|qty=-12.5|no=256", "name= a|qty=0|no=-1"));
}

TEST(Dbf, WritesBig5AndReadsBackEveryKind) {
    const ScratchSite site;
    const Text name("name", 6);
    const Number price("price", 16, 4);
    const Date day("day");
    const Logical closed("closed");
    RowSet rows({name, price, day, closed});
    writeDbf(site.path("t.dbf"), rows);
    EXPECT_EQ(readDbf(site.path("t.dbf")).fields().size(), 4u);

    rows.append()
        .set(name, "臺北市")
        .set(price, 12345678901.2345_d)
        .set(day, QDate(2024, 2, 29))
        .set(closed, true);
    rows.append();
    writeDbf(site.path("t.dbf"), rows);
    EXPECT_TRUE(site.read("t.dbf").contains(" \xbb\x4f\xa5\x5f\xa5\xab"
                                            "12345678901.234520240229T"));
    EXPECT_EQ(linesOf(readDbf(site.path("t.dbf"))), linesOf(rows));

    EXPECT_THROW(writeDbf(site.path("t.dbf"), RowSet({Memo("rem")})), Error);
    EXPECT_EQ(readDbf(site.path("t.dbf")).size(), 2);
}

TEST(Dbf, ADamagedFileIsAnErrorThatNamesIt) {
    const ScratchSite site;
    const QByteArray whole = foreignTable();
    for (const QByteArray& bytes :
         {QByteArray(), whole.left(40), whole.chopped(1), QByteArray(whole).replace(10, 1, "\x05"),
          QByteArray("city,area,road\r\n").repeated(9000)}) {
        site.write("bad.dbf", bytes);
        EXPECT_THAT([&] { readDbf(site.path("bad.dbf")); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr("bad.dbf")));
    }
}

} // namespace
} // namespace pdvex::test
