/*
 * Checks the repair of damaged tables and memo files by small site programs, and the reset that
 * takes printer blocks out of report layouts. For the repairs, a story writes a handmade file,
 * runs a program that shows the function's result in a box, and compares the bytes on disk
 * afterwards. The reset is driven through its own screen, allrptset, with layouts altered
 * beforehand.
 */
#include "core/site_programs.h"
#include "framework/start_program.h"
#include "framework/workbench.h"
#include "support/story.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QtEndian>

namespace pdvex::test {
namespace {

using testing::HasSubstr;

class Repairs : public Story {
protected:
    /// A table of three rows of ten bytes, whose header says it has `stored`.
    static QByteArray table(quint8 type, quint32 stored, quint16 recordLength = 10) {
        // Byte 0 is the type, bytes 4 to 7 the record count, 8 and 9 the header length, 10 and 11
        // the record length, low byte first. The header length 97 is these 32 bytes, the 64 that
        // follow and the closing '\r'.
        QByteArray header(32, '\0');
        header[0] = char(type);
        qToLittleEndian(stored, header.data() + 4);
        qToLittleEndian(quint16(97), header.data() + 8);
        qToLittleEndian(recordLength, header.data() + 10);
        // The body is 30 bytes whatever `recordLength` says, so with the default of 10 the right
        // count is 30 / 10 = 3.
        return (header + QByteArray(64, 'F') + '\r') + QByteArray(30, ' ') + '\x1a';
    }

    void run(const QByteArray& program) {
        site.write("prg/repair.prg", program);
        perform([this] { runSiteProgram(session(), site.path("prg/repair.prg"), {}, showProgramBox); });
    }
};

TEST_F(Repairs, SiteProgramsRepairTableAndMemoHeaders) {
    site.write("old/goods.dbf", table(0x30, 2));
    // The memo file is 64 * 3 + 5 = 197 bytes long and its block size is 0x40 = 64. It reaches
    // into a fourth block, so the first number of the header must become 4. Memo headers store the
    // high byte first.
    site.write("old/goods.fpt", QByteArray::fromHex("00000001 0000 0040").leftJustified(64 * 3 + 5, 'm'));
    // The second call names the same file in lower case and returns 0, as the first has already
    // put the count right. Dec2Word writes the low byte first: 16961 is 0x4241, which gives "AB".
    run(R"(msgbox("S" + [UFIXDBF("old\\GOODS.DBF"), UFIXDBF("old\\goods.dbf"), UFIXFPT("old\\goods.fpt"),
                         UFIXDBF("old\\none.dbf"), Word2Dec(Dec2Word(513)), UnMSBLSB(ToMSBLSB(70000, 3)),
                         ToMSBLSB(65, "x"), Dec2Word(16961)].join(","));)");
    answer("48,0,0,-2,513,70000,A,AB");
    EXPECT_EQ(site.read("old/goods.dbf"), table(0x30, 3));
    EXPECT_EQ(site.read("old/goods.fpt").left(8).toHex(' '), "00 00 00 04 00 00 00 40");

    // Two errors at once, an unknown type and a count of 7 for three rows, hence the result 2. The
    // bytes from before the repair are kept beside the table as ctm.FIX.
    const QByteArray damaged = table(0x99, 7);
    site.write("old/ctm.dbf", damaged);
    run(R"(msgbox("S" + FixTable("old\\ctm.dbf", 1, 1));)");
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(notice()->text(), "2、檢查表記錄數目     錯誤！！已修復！");
    type(" ");
    answer("共修覆    2個錯誤,修覆完成");
    answer("2");
    EXPECT_EQ(site.read("old/ctm.dbf"), table(0x30, 3));
    EXPECT_EQ(site.read("old/ctm.FIX"), damaged);

    // A second run over the repaired table finds nothing more and returns 0.
    run(R"(msgbox("S" + FixTable("old\\ctm.dbf", 0, 1));)");
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(notice()->text(), "2、檢查表記錄數目     正常");
    type(" ");
    answer("共修覆    0個錯誤,修覆完成");
    answer("0");

    // A known type is kept, whatever the thorough repair would write for an unknown one.
    site.write("old/sup.dbf", table(0x32, 3));
    run(R"(msgbox("S" + FixTable("old\\sup.dbf")))");
    answer("0");
    EXPECT_EQ(site.read("old/sup.dbf"), table(0x32, 3));
}

TEST_F(Repairs, ADamagedOrMissingTableIsToldAndLeftAlone) {
    // With a record length of 0 no count can be worked out from the file's size, so both functions
    // return an error code and leave the bytes as they were.
    const QByteArray damaged = table(0x30, 9, 0);
    site.write("old/bom.dbf", damaged);
    run(R"(msgbox("S" + FixTable("old\\bom.dbf", 1, 1)))");
    answer("表格的檔頭已損壞,無法修復!");
    answer("-3");
    EXPECT_EQ(site.read("old/bom.dbf"), damaged);
    run(R"(msgbox("S" + UFIXDBF("old\\bom.dbf")))");
    answer("-14");
    EXPECT_EQ(site.read("old/bom.dbf"), damaged);

    // A missing table must not be created by the attempt to open it, nor a .FIX copy of it.
    run(R"(msgbox("S" + FixTable("old\\none.dbf", 1, 1)))");
    answer("表格開啟確誤!");
    answer("-2");
    EXPECT_FALSE(QFile::exists(site.path("old/none.dbf")));
    EXPECT_FALSE(QFile::exists(site.path("old/none.FIX")));
}

TEST_F(Repairs, TheTableToRepairCanBeChosen) {
    site.write("old/bom.dbf", table(0x30, 1));
    run(R"(msgbox("S" + FixTable()))");
    auto* dialog = qobject_cast<QFileDialog*>(&front());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(), "選擇需要修復的表格");
    EXPECT_EQ(dialog->labelText(QFileDialog::Accept), "選定");
    screenshot("fixtable-dialog");
    // Leaving the dialog without a choice makes FixTable return -1.
    perform([dialog] { dialog->reject(); });
    answer("-1");

    run(R"(msgbox("S" + FixTable("")))");
    dialog = qobject_cast<QFileDialog*>(&front());
    ASSERT_TRUE(dialog);
    type(site.path("old/bom.dbf") + "\n");
    // One error was put right: the header said 1 row where there are 3.
    answer("1");
    EXPECT_EQ(site.read("old/bom.dbf"), table(0x30, 3));
}

/// Puts a printer block into a layout as the designer would, first or last among its keys.
QByteArray withPrinter(const QByteArray& layout, bool first) {
    const QByteArray block = R"("printer": {"device": "EPSON LQ-690", "paperSize": 256, "copies": 2})";
    if (first)
        return QByteArray(layout).insert(1, block + ',');
    // The block goes in before the line break ahead of the last brace, with its comma in front. As
    // the first key it has the comma behind it instead, so the reset has to cope with both.
    const qsizetype end = layout.lastIndexOf('}');
    return QByteArray(layout).insert(layout.lastIndexOf('\n', end), ",\n  " + block);
}

TEST_F(Repairs, TheResetTakesThePrinterOutOfEveryLayoutAndNamesThoseItCannot) {
    const QDir rpt(site.path("rpt"));
    const QStringList shipped = rpt.entryList(QDir::Files);
    ASSERT_THAT(shipped, testing::Contains("rpmop.frx"));
    // The layouts as they were shipped: the reset must bring back these very bytes, with no change
    // of spacing or key order.
    QHash<QString, QByteArray> before;
    for (const QString& name : shipped)
        before[name] = site.read("rpt/" + name);
    site.write("rpt/rpmop.frx", withPrinter(before["rpmop.frx"], true));
    site.write("rpt/rpworkline.frx", withPrinter(before["rpworkline.frx"], false));
    site.write("rpt/lplabelg.lbx", withPrinter(before["lplabelg.lbx"], false));
    // The outer brace is never closed, so this layout cannot be parsed. The reset has to name it,
    // leave it as it is and still do the others.
    site.write("rpt/rpbroken.frx", R"({"name": "壞", "printer": {"copies": 2})");
    ASSERT_NE(site.read("rpt/rpmop.frx"), before["rpmop.frx"]);

    perform([this] { bench().open("allrptset"); });
    EXPECT_EQ(title(), "報表整批重置處理");
    screenshot("allrptset");
    click("Command1");
    EXPECT_THAT(box().toStdString(), HasSubstr("\nrpbroken.frx: 不是版面的格式"));
    answer("下列報表格式無法重置,其餘已重置:");
    for (const QString& name : shipped) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(site.read("rpt/" + name), before[name]);
    }
    EXPECT_EQ(site.read("rpt/rpbroken.frx"), R"({"name": "壞", "printer": {"copies": 2})");

    // Without the broken layout the same button reports plain success, over files that no longer
    // hold a printer block.
    QFile::remove(site.path("rpt/rpbroken.frx"));
    click("Command1");
    answer("重置已完成");
    click("Command2");
    EXPECT_FALSE(bench().opened("allrptset"));
}

} // namespace
} // namespace pdvex::test
