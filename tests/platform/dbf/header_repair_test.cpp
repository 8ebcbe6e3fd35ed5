#include "platform/dbf/header_repair.h"
#include "support/scratch_site.h"

#include <QtEndian>

#include <gmock/gmock.h>

namespace pdvex::test {
namespace {

using namespace header_repair;

/// A table file of `records` rows of ten bytes behind a header of two fields.
struct TableFile {
    quint32 records = 3;
    quint32 stored = 3;
    quint8 type = 0x30;
    quint16 headerLength = 32 + 2 * 32 + 1;
    quint16 recordLength = 10;
    bool endMark = false;
    /// What the header says of its length, when it is wrong.
    quint16 claimedHeader = 0;

    QByteArray bytes() const {
        QByteArray header(32, '\0');
        header[0] = char(type);
        header[1] = 124; // the date of the last update, 2024-01-05
        header[2] = 1;
        header[3] = 5;
        qToLittleEndian(stored, header.data() + 4);
        qToLittleEndian(claimedHeader ? claimedHeader : headerLength, header.data() + 8);
        qToLittleEndian(recordLength, header.data() + 10);
        return (header + QByteArray(64, 'F') + '\r').leftJustified(headerLength, '\0') +
               QByteArray(qsizetype(records) * 10, ' ') + (endMark ? "\x1a" : "");
    }
};

quint32 countIn(const QByteArray& bytes) {
    return qFromLittleEndian<quint32>(bytes.constData() + 4);
}

TEST(HeaderRepair, TheRecordCountIsTakenFromTheLengthOrTheHeaderIsLeftAlone) {
    struct Case {
        const char* what;
        TableFile table;
        int result;
        quint32 count;
    };
    const Case cases[] = {
        {"a count one short", {.records = 70000, .stored = 69999}, 0x30, 70000},
        {"a right count", {}, 0, 3},
        {"an end mark behind the rows", {.endMark = true}, 0, 3},
        {"a count of another file", {.stored = 9, .endMark = true}, 0x30, 3},
        {"a table of type 31", {.stored = 0, .type = 0x31}, 0x31, 3},
        {"a table of type 32", {.stored = 0, .type = 0x32}, 0x32, 3},
        {"an unknown type", {.stored = 0, .type = 0x99}, kUnknownType, 0},
        {"a short header", {.records = 9, .stored = 0, .headerLength = 64}, kBadHeaderLength, 0},
        {"a header past the end", {.stored = 0, .claimedHeader = 4000}, kBadHeaderLength, 0},
        {"no record length", {.stored = 0, .recordLength = 0}, kNoRecordLength, 0},
    };
    const ScratchSite site(Engine::Sqlite);
    for (const Case& one : cases) {
        SCOPED_TRACE(one.what);
        const QByteArray before = one.table.bytes();
        site.write("goods.dbf", before);
        EXPECT_EQ(repairRecordCount(site.path("goods.dbf")), one.result);
        const QByteArray after = site.read("goods.dbf");
        EXPECT_EQ(countIn(after), one.count);
        EXPECT_EQ(after.mid(8), before.mid(8));
        EXPECT_EQ(after.left(4), before.left(4));
    }
    EXPECT_EQ(site.read("goods.dbf").size(), TableFile().bytes().size());

    site.write("goods.dbf", TableFile{.records = 70000, .stored = 69999}.bytes());
    repairRecordCount(site.path("goods.dbf"));
    EXPECT_EQ(site.read("goods.dbf").mid(4, 4).toHex(' '), "70 11 01 00");

    site.write("tiny.dbf", TableFile().bytes().left(64));
    EXPECT_EQ(repairRecordCount(site.path("tiny.dbf")), kTooShort);
    EXPECT_EQ(repairRecordCount(site.path("none.dbf")), -2);
    EXPECT_FALSE(QFile::exists(site.path("none.dbf")));
}

TEST(HeaderRepair, TheThoroughRepairMendsTheTypeAndTheCountTogetherOrNothing) {
    const ScratchSite site(Engine::Sqlite);
    const auto check = [&](const TableFile& table) {
        site.write("t.dbf", table.bytes());
        return repairTable(site.path("t.dbf"));
    };
    TableCheck done = check({.stored = 7, .type = 0x99});
    EXPECT_EQ(done.repairs(), 2);
    EXPECT_EQ(site.read("t.dbf").left(8).toHex(' '), "30 7c 01 05 03 00 00 00");

    for (const quint8 type : {0x31, 0x32}) {
        done = check({.type = type});
        EXPECT_EQ(done.repairs(), 0);
        EXPECT_EQ(quint8(site.read("t.dbf")[0]), type);
    }
    // Even a header that says it is longer than the file is counted, as having no rows.
    done = check({.claimedHeader = 4000});
    EXPECT_TRUE(done.countRepaired);
    EXPECT_EQ(countIn(site.read("t.dbf")), 0);

    for (const QByteArray& damaged :
         {TableFile{.stored = 9, .recordLength = 0}.bytes(), QByteArray(20, '0')}) {
        site.write("t.dbf", damaged);
        EXPECT_EQ(repairTable(site.path("t.dbf")).outcome, TableCheck::Outcome::Damaged);
        EXPECT_EQ(site.read("t.dbf"), damaged);
    }
    EXPECT_EQ(repairTable(site.path("none.dbf")).outcome, TableCheck::Outcome::NotOpened);
}

TEST(HeaderRepair, TheNextFreeMemoBlockLiesPastAPartlyUsedOne) {
    const ScratchSite site(Engine::Sqlite);
    const auto memo = [](int blockSize, int length) {
        QByteArray bytes = QByteArray::fromHex("00000001 ffff");
        bytes += bigEndianBytes(blockSize, 2);
        return bytes.leftJustified(length, 'm');
    };
    for (const auto& [blockSize, length, header] : {std::tuple(64, 64 * 8, "00000008 0000 0040"),
                                                    {64, 64 * 8 + 1, "00000009 0000 0040"},
                                                    {512, 600, "00000002 0000 0200"},
                                                    {0, 100, "00000064 0000 0000"}}) {
        site.write("t.fpt", memo(blockSize, length));
        EXPECT_EQ(repairMemoHeader(site.path("t.fpt")), 0);
        EXPECT_EQ(site.read("t.fpt").left(8).toHex(' '), QByteArray::fromHex(header).toHex(' '));
        EXPECT_EQ(site.read("t.fpt").size(), length);
    }
    site.write("t.fpt", "0000");
    EXPECT_EQ(repairMemoHeader(site.path("t.fpt")), kTooShort);
    EXPECT_EQ(site.read("t.fpt"), "0000");
}

} // namespace
} // namespace pdvex::test
