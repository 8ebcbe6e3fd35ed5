#pragma once

#include <QByteArray>
#include <QString>

/// Repairs in place the headers of table and memo files whose counts disagree with their length. They work on
/// the raw bytes, without reading the file as a table, and write nothing unless the whole header is sound.
namespace pdvex::header_repair {

// The failures that the routines give as negative results. An open that fails gives the negative of its
// file error: 2 for a missing file, 5 for one that may not be written, 31 for any other.
constexpr int kTooShort = -11;
constexpr int kUnknownType = -12;
constexpr int kBadHeaderLength = -13;
constexpr int kNoRecordLength = -14;

/// Writes the record count that the table file's length implies. Gives its type byte when it did, 0 when
/// the count was right, or a negative failure.
int repairRecordCount(const QString& path);

/// Writes the memo file's next free block, that past its last used byte. Gives 0, or a negative failure.
int repairMemoHeader(const QString& path);

/// What the thorough repair found and did.
struct TableCheck {
    enum class Outcome { Repaired, NotOpened, Damaged };
    Outcome outcome = Outcome::Repaired;
    bool typeRepaired = false;
    bool countRepaired = false;

    int repairs() const { return int(typeRepaired) + int(countRepaired); }
};

/// Puts a type byte that no engine knows right, and then the record count. A header too short to read, or
/// one without a record length, is left as it is.
TableCheck repairTable(const QString& path);

// Numbers and the strings of their bytes.

/// Two bytes, the low one first.
QByteArray wordBytes(int number);
/// The value of one or two bytes, the low one first.
int wordValue(const QByteArray& bytes);
/// The bytes as one number, the most significant first.
qint64 bigEndianValue(const QByteArray& bytes);
/// `count` bytes, the most significant first.
QByteArray bigEndianBytes(qint64 number, int count);

} // namespace pdvex::header_repair
