#pragma once

#include <QByteArray>
#include <QString>

namespace pdvex {

/// The two code pages of Chinese text: Big5 (code page 950, traditional) and GB (code page 936, GBK,
/// which holds the traditional characters too).
enum class ChineseEncoding { Big5, Gb };

/// The text in that code page, byte for byte as its table gives it. Throws an Error that names the first
/// character the code page has no place for.
QByteArray encodeChinese(const QString& text, ChineseEncoding encoding);
/// Throws an Error when the bytes are no text of that code page.
QString decodeChinese(const QByteArray& bytes, ChineseEncoding encoding);
/// Throws the same Error as encodeChinese() when the code page cannot hold the text.
void requireEncodable(const QString& text, ChineseEncoding encoding);

/// Traditional characters as they are written in Taiwan, or simplified ones, phrase by phrase.
enum class ChineseCharacters { Traditional, Simplified };

/// Throws an Error when the conversion tables are not installed.
QString convertCharacters(const QString& text, ChineseCharacters to);

} // namespace pdvex
