/*
 * Measures, cuts, orders and converts UTF-16 text by Big5 rules. One table from UTF-16 unit to
 * Big5 code serves both the list order and toBig5. The two orders share a routine and differ in
 * how they rank the first differing unit.
 */
#include "platform/values/text.h"

#include <QStringDecoder>

#include <algorithm>
#include <vector>

namespace pdvex {
namespace {

constexpr char kCodePage[] = "windows-950";

/// A pair of surrogates is one character; its first half carries the width.
int widthOf(QChar c) {
    return c.unicode() < 0x80 ? 1 : c.isLowSurrogate() ? 0 : 2;
}

/// For every UTF-16 unit its Big5 code, or 0.
const std::vector<quint16>& big5Codes() {
    // Built once, on first use, by decoding candidate byte pairs. Pairs that do not decode to one
    // non-ASCII unit are left out; if two codes give the same character, the higher one stays.
    static const std::vector<quint16> codes = [] {
        std::vector<quint16> table(0x10000);
        QStringDecoder decoder(kCodePage, QStringDecoder::Flag::Stateless);
        for (int code = 0xA140; code <= 0xF9FE; ++code) {
            const char bytes[] = {char(code >> 8), char(code)};
            const QString text = decoder.decode(QByteArrayView(bytes, 2));
            if (text.size() == 1 && text[0].unicode() >= 0x80 && text[0] != QChar::ReplacementCharacter)
                table[text[0].unicode()] = quint16(code);
        }
        return table;
    }();
    return codes;
}

// Surrogates lie below U+E000 as units, but the characters they form come after U+FFFF in UTF-8.
// The added 0x10000 moves them there.
int byteRank(QChar c) {
    return c.unicode() + (c.isSurrogate() ? 0x10000 : 0);
}

int big5Rank(QChar c) {
    if (c.unicode() < 0x80)
        return c.unicode();
    const int code = big5Codes()[c.unicode()];
    return code != 0 ? code : 0x10000 + byteRank(c);
}

std::strong_ordering compareBy(QStringView a, QStringView b, int (*rank)(QChar)) {
    const auto [x, y] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    // When one text is the start of the other, the shorter comes first.
    return x == a.end() || y == b.end() ? a.size() <=> b.size() : rank(*x) <=> rank(*y);
}

} // namespace

int textWidth(QStringView text) {
    int width = 0;
    for (const QChar c : text)
        width += widthOf(c);
    return width;
}

QString cutToWidth(QStringView text, int width) {
    qsizetype length = 0;
    // The second half of a surrogate pair costs 0, so it still fits after its first half has used
    // up the width.
    while (length < text.size() && (width -= widthOf(text[length])) >= 0)
        ++length;
    return text.first(length).toString();
}

QString padToWidth(QStringView text, int width) {
    const QString kept = cutToWidth(text, width);
    // A wide character may leave one column open: two of them cut to width 3 keep one and get one
    // blank.
    return kept + QString(width - textWidth(kept), u' ');
}

QString trimmedRight(QStringView text) {
    while (text.endsWith(u' '))
        text.chop(1);
    return text.toString();
}

// A tab or a full-width space is not blank here; an empty text is.
bool isBlank(QStringView text) {
    return std::ranges::all_of(text, [](QChar c) { return c == u' '; });
}

std::strong_ordering compareBytes(QStringView a, QStringView b) {
    return compareBy(a, b, byteRank);
}

std::strong_ordering compareBig5(QStringView a, QStringView b) {
    return compareBy(a, b, big5Rank);
}

QByteArray toBig5(QStringView text) {
    QByteArray bytes;
    // A pair of surrogates gives a single '?', written for its first half.
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            bytes += char(c.unicode());
        else if (const quint16 code = big5Codes()[c.unicode()])
            bytes.append(char(code >> 8)).append(char(code));
        else if (!c.isLowSurrogate())
            bytes += '?';
    }
    return bytes;
}

QString fromBig5(QByteArrayView bytes) {
    // One decoder per thread, so that threads do not share it. Being stateless, it carries no half
    // character from one call into the next.
    thread_local QStringDecoder decoder(kCodePage, QStringDecoder::Flag::Stateless);
    return decoder.decode(bytes);
}

} // namespace pdvex
