/*
 * Tables pass through memory both ways. Reading loads the whole file into an Image, checks its
 * lengths, turns the usable fields into a Shape with a matching list of Places, and decodes by
 * them each row that is not deleted. Writing adds the fields to an empty Image, appends one
 * encoded tuple per row, and hands the finished bytes to writeFile(). Image serves Shapelib's file
 * calls from a QBuffer through hooks.
 */
#include "platform/dbf/dbf.h"

#include "platform/desktop/files.h"
#include "platform/desktop/library_on_demand.h"
#include "platform/values/error.h"
#include "platform/values/text.h"

#include <QBuffer>
#include <QDir>
#include <QtEndian>

#include <shapefil.h>

namespace pdvex {
namespace {

#define SHAPELIB(function) PDVEX_ON_DEMAND(SHAPELIB_LIBRARY, function)

constexpr char kDateForm[] = "yyyyMMdd";
/// The header's mark for code page 950.
constexpr char kBig5[] = "LDID/120";

/// Shapelib at work on bytes in memory. On disk it would put its own extension on the name, and write in
/// place.
class Image {
public:
    /// A new table without fields.
    Image() { handle_ = SHAPELIB(DBFCreateLL)("image", kBig5, prepare()); }
    explicit Image(const QByteArray& bytes) {
        // The bytes must be set before prepare() opens the buffer, since an open QBuffer refuses
        // new data.
        buffer_.setData(bytes);
        handle_ = SHAPELIB(DBFOpenLL)("image", "rb", prepare());
    }
    ~Image() { SHAPELIB(DBFClose)(handle_); }

    /// Null when the bytes are no table.
    DBFHandle handle() const { return handle_; }
    QByteArray finish() {
        // Closing makes Shapelib write what it still holds, the header included, so the bytes are
        // complete only afterwards. The handle becomes null so that the destructor does not close
        // it a second time.
        SHAPELIB(DBFClose)(std::exchange(handle_, nullptr));
        return buffer_.data();
    }

private:
    static QBuffer& bufferOf(SAFile file) { return *reinterpret_cast<QBuffer*>(file); }

    SAHooks* prepare() {
        static thread_local QBuffer* opening; // the hooks carry no data of their caller's
        opening = &buffer_;
        buffer_.open(QIODevice::ReadWrite);
        SHAPELIB(SASetupDefaultHooks)(&hooks_);
        hooks_.FOpen = [](const char* name, const char*) {
            // Shapelib also looks for a code page file beside the table; null tells it that there
            // is none.
            return QByteArrayView(name).endsWith(".dbf") ? reinterpret_cast<SAFile>(opening) : nullptr;
        };
        hooks_.FRead = [](void* to, SAOffset size, SAOffset count, SAFile file) -> SAOffset {
            const qint64 read = bufferOf(file).read(static_cast<char*>(to), size * count);
            // Shapelib counts whole items, as fread does, so the bytes are divided by the item
            // size, and an error of -1 becomes 0.
            return read > 0 ? read / size : 0;
        };
        hooks_.FWrite = [](void* from, SAOffset size, SAOffset count, SAFile file) {
            bufferOf(file).write(static_cast<char*>(from), size * count);
            return count;
        };
        hooks_.FSeek = [](SAFile file, SAOffset to, int) -> SAOffset { return !bufferOf(file).seek(to); };
        hooks_.FTell = [](SAFile file) -> SAOffset { return bufferOf(file).pos(); };
        // The buffer stays open here, as finish() takes its bytes after the close.
        hooks_.FFlush = hooks_.FClose = [](SAFile) { return 0; };
        hooks_.Remove = [](const char*) { return 0; };
        return &hooks_;
    }

    QBuffer buffer_;
    SAHooks hooks_;
    DBFHandle handle_;
};

/// Where a field lies in a row's bytes, and its letter in the header.
struct Place {
    char type;
    int offset;
    int size;
};

std::optional<Field> fieldFor(const QString& name, const Place& place, int decimals) {
    if (place.type == 'C')
        return Text(name, place.size);
    if (place.type == 'N' || place.type == 'F')
        return Number(name, place.size, std::min(decimals, Decimal::kMaxDecimals));
    if (place.type == 'I' && place.size == 4)
        return Integer(name);
    // The largest 64-bit amount, 922337203685477.5807, takes 20 characters, and a minus sign is
    // the 21st.
    if (place.type == 'Y' && place.size == 8)
        return Number(name, 21, 4);
    if (place.type == 'D')
        return Date(name);
    if (place.type == 'L' && place.size == 1)
        return Logical(name);
    return std::nullopt;
}

Value decoded(const char* row, const Place& place) {
    const char* start = row + place.offset;
    QByteArrayView bytes(start, qstrnlen(start, place.size));
    while (bytes.endsWith(' '))
        bytes.chop(1);
    switch (place.type) {
    case 'C': // half a character at the end would read as a whole one
        return cutToWidth(fromBig5(bytes), place.size);
    // Binary numbers are read from the start of the field, as the trimmed bytes may be shorter: 1
    // is stored as 01 00 00 00 and would be cut after its first byte.
    case 'I':
        return qFromLittleEndian<qint32>(start);
    case 'Y':
        return Decimal::fromUnits(qFromLittleEndian<qint64>(start), 4);
    case 'D':
        return QDate::fromString(QString::fromLatin1(bytes), kDateForm);
    case 'L':
        return QByteArrayView("TtYy").contains(*start);
    default:
        return Decimal::leading(QString::fromLatin1(bytes).trimmed());
    }
}

char letterOf(const Field& field) {
    // The letters follow the order of Value::Kind and must change with it.
    return "CNDL"[int(field.kind())];
}

QByteArray encoded(const Field& field, const Value& value) {
    switch (field.kind()) {
    case Value::Kind::Number:
        return value.number().toString(field.decimals()).toLatin1().rightJustified(field.width());
    case Value::Kind::Date:
        return value.date().toString(kDateForm).toLatin1().leftJustified(field.width());
    default:
        return toBig5(value.toString()).leftJustified(field.width());
    }
}

} // namespace

RowSet readDbf(const QString& path) {
    const Error damaged(QString("檔案 %1 已損壞,或不是 DBF 資料檔").arg(QDir::toNativeSeparators(path)));
    const QByteArray bytes = readFile(path);
    const Image image(bytes);
    const DBFHandle table = image.handle();
    // The product is taken in 64 bits so that a large count cannot wrap. With a header of 97 bytes
    // and 10 rows of 20, the file needs at least 297; a longer one passes, as an end mark may
    // follow the rows.
    if (!table || table->nFields == 0 ||
        table->nHeaderLength + qint64(table->nRecords) * table->nRecordLength > bytes.size())
        throw damaged;

    Fields fields;
    std::vector<Place> places;
    for (int i = 0; i < table->nFields; ++i) {
        char name[XBASE_FLDNAME_LEN_READ + 1];
        int decimals = 0;
        SHAPELIB(DBFGetFieldInfo)(table, i, name, nullptr, &decimals);
        const Place place{table->pachFieldType[i], table->panFieldOffset[i], table->panFieldSize[i]};
        // decoded() relies on this: a field that ends beyond the row would make it read past the
        // tuple.
        if (place.offset + place.size > table->nRecordLength)
            throw damaged;
        if (const std::optional<Field> field = fieldFor(fromBig5(&name[0]).toLower(), place, decimals)) {
            // Both lists grow together, so a field and its place keep the same index when others
            // are left out.
            fields.push_back(*field);
            places.push_back(place);
        }
    }

    const auto shape = std::make_shared<const Shape>(fields);
    std::vector<Record> rows;
    for (int i = 0; i < table->nRecords; ++i) {
        // The row lies in Shapelib's own memory, so it is decoded before the next one is read.
        const char* row = SHAPELIB(DBFReadTuple)(table, i);
        if (!row)
            throw damaged;
        if (SHAPELIB(DBFIsRecordDeleted)(table, i))
            continue;
        std::vector<Value> values;
        values.reserve(places.size());
        for (const Place& place : places)
            values.push_back(decoded(row, place));
        rows.emplace_back(shape, std::move(values), 0);
    }
    return RowSet(shape, std::move(rows));
}

void writeDbf(const QString& path, const RowSet& rows) {
    Image image;
    for (const Field& field : rows.fields()) {
        const QByteArray name = toBig5(field.name().toUpper());
        // The limit counts Big5 bytes, so a Chinese character takes two of it.
        if (name.size() > XBASE_FLDNAME_LEN_WRITE ||
            SHAPELIB(DBFAddNativeFieldType)(image.handle(), name, letterOf(field), field.width(),
                                            field.decimals()) < 0)
            throw Error(QString("欄位 %1 無法寫入檔案 %2").arg(field.name(), QDir::toNativeSeparators(path)));
    }
    for (int count = 0; const Record& row : rows) {
        QByteArray bytes = " "; // not deleted
        for (int i = 0; const Field& field : rows.fields())
            bytes += encoded(field, row.at(i++));
        // Shapelib copies a whole record's length from this pointer, so the bytes must be the mark
        // plus the full width of every field: 19 for fields of 10 and 8.
        SHAPELIB(DBFWriteTuple)(image.handle(), count++, bytes.data());
    }
    writeFile(path, image.finish());
}

} // namespace pdvex
