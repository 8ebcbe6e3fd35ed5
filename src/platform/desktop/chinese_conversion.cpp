/*
 * Converts text to and from Big5 or GB bytes with ICU, and between traditional and simplified
 * characters with OpenCC. Each encoding or decoding call opens its own converter, set to stop
 * rather than substitute. Encoding tries the whole text first and goes through it character by
 * character only after a failure, to name the one at fault. The OpenCC tables are opened on first
 * use, one set for each direction, and shared by later calls.
 */
#include "platform/desktop/chinese_conversion.h"

#include "platform/desktop/library_on_demand.h"
#include "platform/values/error.h"

#include <opencc/opencc.h>
#include <unicode/ucnv.h>

#include <memory>
#include <mutex>

#define OPENCC(function) PDVEX_ON_DEMAND(OPENCC_LIBRARY, function)

namespace pdvex {
namespace {

const char* nameOf(ChineseEncoding encoding) {
    return encoding == ChineseEncoding::Big5 ? "Big5" : "GB";
}

struct ConverterClose {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterClose>;

/// A converter that stops at the first character, or byte, without a place in the code page.
Converter converterFor(ChineseEncoding encoding) {
    UErrorCode status = U_ZERO_ERROR;
    Converter converter(
        ucnv_open(encoding == ChineseEncoding::Big5 ? "windows-950-2000" : "windows-936-2000", &status));
    if (U_FAILURE(status))
        throw Error(QString("沒有 %1 碼的轉換表(%2)").arg(nameOf(encoding), u_errorName(status)));
    // By default ICU would put in a substitute character and report success.
    ucnv_setFromUCallBack(converter.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    return converter;
}

std::optional<QByteArray> tryEncode(UConverter* converter, QStringView text) {
    // Room for two bytes per UTF-16 unit and a terminator: two units get 5 bytes, of which 中a uses
    // 3.
    QByteArray bytes(text.size() * 2 + 1, Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    // encodeChinese() uses the converter again after a failed attempt, so what that one left must
    // go.
    ucnv_resetFromUnicode(converter);
    const int32_t length =
        ucnv_fromUChars(converter, bytes.data(), int32_t(bytes.size()),
                        reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()), &status);
    if (U_FAILURE(status))
        return std::nullopt;
    bytes.truncate(length);
    return bytes;
}

} // namespace

QByteArray encodeChinese(const QString& text, ChineseEncoding encoding) {
    const Converter converter = converterFor(encoding);
    if (std::optional<QByteArray> bytes = tryEncode(converter.get(), text))
        return *bytes;
    // Name the first character that has no place, a pair of surrogates counting as one.
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype length = text[at].isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
        if (!tryEncode(converter.get(), QStringView(text).sliced(at, length)))
            throw Error(
                QString("「%1」不是 %2 碼的字,無法轉換").arg(text.sliced(at, length), nameOf(encoding)));
        at += length;
    }
    // Reached when each character converts alone although the whole text did not.
    throw Error(QString("無法轉換為 %1 碼").arg(nameOf(encoding)));
}

QString decodeChinese(const QByteArray& bytes, ChineseEncoding encoding) {
    const Converter converter = converterFor(encoding);
    // A character has no more UTF-16 units than bytes, so this is room enough. A full buffer
    // leaves no place for a terminator, which ICU reports as a mere warning.
    QString text(bytes.size(), Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length =
        ucnv_toUChars(converter.get(), reinterpret_cast<UChar*>(text.data()), int32_t(text.size()),
                      bytes.constData(), int32_t(bytes.size()), &status);
    if (U_FAILURE(status))
        throw Error(QString("資料不是 %1 碼的文字,無法轉換").arg(nameOf(encoding)));
    text.truncate(length);
    return text;
}

void requireEncodable(const QString& text, ChineseEncoding encoding) {
    // Only the exception matters; the bytes are dropped.
    encodeChinese(text, encoding);
}

QString convertCharacters(const QString& text, ChineseCharacters to) {
    struct Tables {
        std::once_flag opened;
        opencc_t handle = opencc_t(-1);
    };
    static Tables traditional, simplified;
    Tables& tables = to == ChineseCharacters::Traditional ? traditional : simplified;
    const char* config = to == ChineseCharacters::Traditional ? "s2tw.json" : "tw2s.json";
    // Threads that arrive together wait for a single open. A failed one is not tried again: the
    // handle stays -1 and later calls throw too.
    std::call_once(tables.opened, [&] { tables.handle = OPENCC(opencc_open)(config); });
    if (tables.handle == opencc_t(-1))
        throw Error(QString("沒有繁簡轉換表 %1(%2)").arg(config, OPENCC(opencc_error)()));

    const QByteArray utf8 = text.toUtf8();
    char* converted = OPENCC(opencc_convert_utf8)(tables.handle, utf8.constData(), size_t(utf8.size()));
    if (!converted)
        throw Error(QString("繁簡轉換失敗(%1)").arg(OPENCC(opencc_error)()));
    // The text is copied first, because the buffer belongs to OpenCC and is released by its own
    // function.
    const QString result = QString::fromUtf8(converted);
    OPENCC(opencc_convert_utf8_free)(converted);
    return result;
}

} // namespace pdvex
