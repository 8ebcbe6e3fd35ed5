/*
 * Puts a sound file of each kind into a scratch site, damages it at random again and again, and
 * hands each result to the code that reads it. A use may succeed or throw an Error whose text
 * contains the file's name; another exception leaves damage() and fails the test. Most uses go
 * beyond loading, since a wrong value often shows only when something is formatted, laid out or
 * painted with it.
 */
#include "core/settings.h"
#include "platform/dbf/dbf.h"
#include "platform/desktop/files.h"
#include "platform/report/convert/stored_report.h"
#include "platform/report/layout_file.h"
#include "platform/report/page_painter.h"
#include "platform/report/paginator.h"
#include "platform/spreadsheet/sheet_reader.h"
#include "rounds.h"
#include "sample/dice.h"
#include "schema/resources.h"
#include "support/scratch_site.h"

#include <QImage>

#include <gmock/gmock.h>

namespace pdvex::test {
namespace {

using db::workline;

QByteArray mutated(QByteArray bytes, sample::Dice& dice) {
    const char* const numbers[] = {"0", "-1", "99999", "1e99", "2147483648", "0.0001"};
    // A truncation at 0 empties the array, and the next change would then have no position to
    // draw, so the loop ends early.
    for (int changes = dice.between(1, 3); changes > 0 && !bytes.isEmpty(); --changes) {
        // Headers are where a file says how to read the rest.
        int at =
            dice.between(0, int(dice.percent(40) ? qMin<qsizetype>(600, bytes.size()) : bytes.size()) - 1);
        switch (dice.between(0, 5)) {
        case 0:
            bytes.truncate(at);
            break;
        case 1:
            bytes.remove(at, dice.between(1, 20));
            break;
        case 2:
            bytes[at] = char(dice.between(0, 255));
            break;
        case 3:
            bytes[at] = char(dice.percent(50) ? 0xff : 0);
            break;
        // Only one digit is replaced: "12.5" hit at its 1 with "99999" becomes "999992.5". Without
        // a digit from there on, the number lands at the end.
        default: // keeps a text file well-formed, so that its values get used
            while (at < bytes.size() && !std::isdigit(uchar(bytes[at])))
                ++at;
            bytes.replace(at, 1, dice.oneOf(numbers));
        }
    }
    return bytes;
}

/// Whatever is done to a file, using it either works or fails with an error that names it.
class DamagedFiles : public testing::Test {
protected:
    void damage(const QString& name, const std::function<void(const QString& path)>& use) {
        const QByteArray sound = site.read(name);
        // The undamaged file goes first and outside the try, so a reader that rejects sound input
        // fails the test.
        use(site.path(name));
        sample::Dice dice(1);
        for (int round = 0; round < rounds(60); ++round) {
            // Each round damages the sound bytes afresh, so damage does not pile up from round to
            // round.
            site.write(name, mutated(sound, dice));
            try {
                use(site.path(name));
            } catch (const Error& failure) {
                ASSERT_THAT(failure.what(), testing::HasSubstr(name.toStdString())) << "round " << round;
            }
        }
    }

    // Datadate and mark stay unset, so that a written table also has empty date and logical
    // fields.
    static RowSet someRows() {
        RowSet rows(
            Fields{workline.line_no, workline.linename, workline.manwork, Date("datadate"), Logical("mark")});
        for (int i = 0; i < 5; ++i)
            rows.append()
                .set(workline.line_no, "L1")
                .set(workline.linename, "組裝線")
                .set(workline.manwork, 12.5_d);
        return rows;
    }

    static report::Document print(const QString& layout) {
        report::Feed feed{RowSet(workline.shape()),
                          {{"_xtitle", "宏達"},
                           {"_xtoday", QDate(2024, 1, 5)},
                           {"cqtydec", 2},
                           {"cpridec", 2},
                           {"cBline_no", ""},
                           {"cEline_no", ""}}};
        for (const Record& row : someRows())
            feed.rows.append(row);
        return report::paginate(report::loadLayout(layout), layout, feed);
    }

    static void paint(const report::Document& document) {
        // A damaged file may still give a document without pages, and front() needs one.
        if (!document.pages.empty())
            report::pageImage(document.pages.front(), {210, 297}, 20);
    }

    const ScratchSite site{Engine::Sqlite};
    const QString shippedLayout = SOURCES "/rpt/rpworkline.frx";
};

TEST_F(DamagedFiles, Settings) {
    firstSettings().save(site.path("sysinit.ovl"));
    damage("sysinit.ovl", [](const QString& path) { Settings::load(path).quantityMask().format(1); });
}

TEST_F(DamagedFiles, Layouts) {
    site.write("short.frx", readFile(shippedLayout));
    // The second file is the same layout as the program itself writes it.
    report::saveLayout(report::loadLayout(shippedLayout), site.path("full.frx"));
    for (const char* name : {"short.frx", "full.frx"})
        damage(name, [](const QString& path) { paint(print(path)); });
}

TEST_F(DamagedFiles, StoredReports) {
    for (const char* name : {"report.xml", "report.pdr"}) {
        report::writeStoredReport(print(shippedLayout), site.path(name));
        damage(name, [](const QString& path) { paint(report::readStoredReport(path)); });
    }
}

TEST_F(DamagedFiles, Tables) {
    writeDbf(site.path("table.dbf"), someRows());
    // The std::function drops the rows that readDbf returns; reading them is the whole test.
    damage("table.dbf", readDbf);
}

TEST_F(DamagedFiles, Workbooks) {
    // Works on a copy, so the damage never reaches the workbook in the source tree.
    site.write("products.xls", readFile(SOURCES "/tests/outsourcing/data/products.xls"));
    damage("products.xls", [](const QString& path) { readFirstSheet(path, 8); });
}

} // namespace
} // namespace pdvex::test
