/*
 * Checks that reading a sheet is confined: code that misbehaves during the reading must end in the
 * ordinary refusal of a damaged file, and in good time. Each misbehaviour is handed to
 * readFirstSheet() as a function to run, together with a time limit. refusalOf() turns the outcome
 * into a text, so that a refusal and a successful reading compare alike.
 */
#include "platform/spreadsheet/sheet_reader.h"
#include "platform/values/error.h"
#include "support/printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

namespace pdvex {
namespace {

using namespace std::chrono_literals;

const QString kBook = TEST_DATA "/products.xls";

// The volatile flag is read on each pass, which keeps the compiler from removing a loop without
// effect.
void loop() {
    for (volatile bool going = true; going;) {
    }
}

// Returns "read" when nothing was refused, so a misbehaviour that goes unnoticed shows up as a
// wrong text.
QString refusalOf(const std::function<void()>& reading) {
    try {
        reading();
    } catch (const Refusal& refusal) {
        return refusal.message();
    }
    return "read";
}

// Each misbehaviour, left alone, would go on to read the book: only the confinement stops it.
TEST(SheetReader, EndsAProcessThatReachesBeyondItsFileOrLoopsAndReadsNothing) {
    // With a step that does nothing the book is read, so the refusals below are due to the
    // misbehaviours.
    ASSERT_EQ(readFirstSheet(kBook, 3, {[] {}, 2s}).size(), 4U);

    // A file that exists and could be opened, so that the attempt does not fail for want of a
    // file.
    const QTemporaryDir folder;
    QFile other(folder.filePath("other.txt"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly) && other.write("secret") == 6);
    other.close();
    const QByteArray otherName = QFile::encodeName(other.fileName());
    const QByteArray bookName = QFile::encodeName(kBook);

    const struct {
        const char* name;
        std::function<void()> first;
    } misbehaviours[] = {
        {"opens another file", [&] { ::open(otherName.constData(), O_RDONLY); }},
        {"opens its book by a name of its own", [&] { ::open(bookName.constData(), O_RDONLY); }},
        {"writes to its book", [&] { ::open(bookName.constData(), O_WRONLY); }},
        {"opens a socket", [] { ::socket(AF_INET, SOCK_STREAM, 0); }},
        {"makes a process", [] { ::fork(); }},
        {"loops", loop},
        {"closes its answer and loops",
         [] {
             // Closes whatever lies above the standard streams, the way back for the answer
             // included. The reader then sees the answer end while the process still runs, and
             // must end that process too.
             for (int descriptor = STDERR_FILENO + 1; descriptor < 1024; ++descriptor)
                 ::close(descriptor);
             loop();
         }},
    };
    const SheetReading defaults;
    for (const auto& misbehaviour : misbehaviours) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(refusalOf([&] {
                      readFirstSheet(kBook, 3, {misbehaviour.first, 500ms});
                  }),
                  "無法讀取 " + QDir::toNativeSeparators(kBook) + ",檔案已損壞或不是 .xls 活頁簿")
            << misbehaviour.name;
        // The loops get 500 ms, so even they must be over within the default limit.
        EXPECT_LT(std::chrono::steady_clock::now() - start, defaults.timeLimit) << misbehaviour.name;
    }
}

} // namespace
} // namespace pdvex
