#include "platform/dbf/header_repair.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <optional>

namespace pdvex::header_repair {
namespace {

constexpr int kTableHeader = 32;
constexpr int kMemoHeader = 8;
/// The type byte, the date of the last update and the record count.
constexpr int kCountEnd = 8;
/// A table file must be longer than this, and so must the header that its header names.
constexpr int kLeastTable = 64;
/// The type bytes that table files may carry; any other is put right, as a plain table's.
constexpr std::array<quint8, 12> kKnownTypes{0x02, 0x03, 0x30, 0x31, 0x32, 0x43,
                                             0x63, 0x83, 0x8B, 0xCB, 0xF5, 0xFB};
constexpr quint8 kPlainTable = 0x30;

bool isKnownType(quint8 type) {
    return std::ranges::count(kKnownTypes, type) > 0;
}

/// Gives the negative file error when the file cannot be read and written.
std::optional<int> openFailure(QFile& file) {
    if (!QFileInfo::exists(file.fileName()))
        return -2;
    if (file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return std::nullopt;
    return file.error() == QFileDevice::PermissionsError ? -5 : -31;
}

struct TableHeader {
    quint8 type;
    quint32 count;
    quint16 headerLength;
    quint16 recordLength;
};

std::optional<TableHeader> readTableHeader(QFile& file) {
    const QByteArray bytes = file.read(kTableHeader);
    if (bytes.size() < kTableHeader)
        return std::nullopt;
    const char* data = bytes.constData();
    return TableHeader{quint8(bytes[0]), qFromLittleEndian<quint32>(data + 4),
                       qFromLittleEndian<quint16>(data + 8), qFromLittleEndian<quint16>(data + 10)};
}

/// The records that the file's length holds. A trailing end-of-file byte makes no record.
quint32 impliedCount(qint64 size, const TableHeader& header) {
    const qint64 records = size - header.headerLength;
    return records <= 0 ? 0 : quint32(records / header.recordLength);
}

/// Writes the type byte and the count in one go, with the date between them as it was.
bool writeTypeAndCount(QFile& file, quint8 type, quint32 count) {
    file.seek(0);
    QByteArray bytes = file.read(kCountEnd);
    bytes[0] = char(type);
    qToLittleEndian(count, bytes.data() + 4);
    return file.seek(0) && file.write(bytes) == bytes.size() && file.flush();
}

} // namespace

int repairRecordCount(const QString& path) {
    QFile file(path);
    if (const std::optional<int> failure = openFailure(file))
        return *failure;
    const qint64 size = file.size();
    if (size <= kLeastTable)
        return kTooShort;
    const TableHeader header = *readTableHeader(file);
    if (!isKnownType(header.type))
        return kUnknownType;
    if (header.headerLength <= kLeastTable || size < header.headerLength)
        return kBadHeaderLength;
    if (header.recordLength == 0)
        return kNoRecordLength;
    const quint32 count = impliedCount(size, header);
    if (count == header.count)
        return 0;
    return writeTypeAndCount(file, header.type, count) ? header.type : -31;
}

int repairMemoHeader(const QString& path) {
    QFile file(path);
    if (const std::optional<int> failure = openFailure(file))
        return *failure;
    const QByteArray header = file.read(kMemoHeader);
    if (header.size() < kMemoHeader)
        return kTooShort;
    const QByteArray blockSize = header.mid(6, 2);
    const qint64 block = std::max<qint64>(1, bigEndianValue(blockSize));
    // A block that is only partly used is taken, so the next free one lies past it.
    const qint64 nextFree = (file.size() + block - 1) / block;
    const QByteArray repaired = bigEndianBytes(nextFree, 4) + QByteArray(2, '\0') + blockSize;
    return file.seek(0) && file.write(repaired) == repaired.size() && file.flush() ? 0 : -31;
}

TableCheck repairTable(const QString& path) {
    QFile file(path);
    if (openFailure(file))
        return {.outcome = TableCheck::Outcome::NotOpened};
    const std::optional<TableHeader> header = readTableHeader(file);
    if (!header || header->recordLength == 0)
        return {.outcome = TableCheck::Outcome::Damaged};
    TableCheck check;
    const quint32 count = impliedCount(file.size(), *header);
    check.typeRepaired = !isKnownType(header->type);
    check.countRepaired = count != header->count;
    if (check.repairs() > 0 &&
        !writeTypeAndCount(file, check.typeRepaired ? kPlainTable : header->type, count))
        return {.outcome = TableCheck::Outcome::NotOpened};
    return check;
}

QByteArray wordBytes(int number) {
    QByteArray bytes(2, '\0');
    bytes[0] = char(number % 256);
    bytes[1] = char(number / 256 % 256);
    return bytes;
}

int wordValue(const QByteArray& bytes) {
    const auto byte = [&](int i) { return i < bytes.size() ? int(quint8(bytes[i])) : 0; };
    return byte(0) + byte(1) * 256;
}

qint64 bigEndianValue(const QByteArray& bytes) {
    qint64 value = 0;
    for (const char byte : bytes)
        value = value * 256 + quint8(byte);
    return value;
}

QByteArray bigEndianBytes(qint64 number, int count) {
    QByteArray bytes(std::max(count, 0), '\0');
    for (qsizetype i = bytes.size() - 1; i >= 0; --i, number /= 256)
        bytes[i] = char(number % 256);
    return bytes;
}

} // namespace pdvex::header_repair
