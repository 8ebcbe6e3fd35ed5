#include "platform/report/pdf.h"

#include "platform/desktop/files.h"
#include "platform/report/page_painter.h"
#include "platform/report/typesetting.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>

#include <bitset>

namespace pdvex::report {
namespace {

constexpr int kDotsPerInch = 720; // the painter's own dots, so that nothing needs scaling

QByteArray hexCode(char16_t character) {
    return '<' + QByteArray::number(character, 16).toUpper().rightJustified(4, '0') + '>';
}

/// For each character that the pages do not use, the one they do use that has the same glyph.
QHash<QByteArray, QByteArray> lookAlikes(std::span<const Page> pages) {
    std::bitset<0x10000> used;
    QSet<QString> families;
    for (const Page& page : pages)
        for (const PlacedText& text : page.texts) {
            families.insert(text.look.font);
            for (const QChar character : text.text)
                used.set(character.unicode());
        }

    QHash<QByteArray, QByteArray> meant;
    for (const QString& family : families) {
        const QRawFont font = QRawFont::fromFont(fontOf({.font = family}), QFontDatabase::TraditionalChinese);
        const auto glyphOf = [&](char16_t character) {
            return font.glyphIndexesForString(QChar(character)).value(0);
        };
        QHash<quint32, char16_t> usedByGlyph;
        for (int character = 0x2000; character < 0x10000; ++character)
            if (used[character] && glyphOf(character))
                usedByGlyph.insert(glyphOf(character), character);
        // Punctuation, radicals, strokes and signs: the blocks that repeat the shapes of later ones.
        for (char16_t character = 0xa0; character < 0x3400; ++character)
            if (const char16_t twin = usedByGlyph.value(glyphOf(character)); twin && !used[character])
                meant.insert(hexCode(character), hexCode(twin));
    }
    return meant;
}

/// Its tables are plain text and a code keeps its length, so they can be mended in place.
void mendCharacterTables(QByteArray& pdf, const QHash<QByteArray, QByteArray>& meant) {
    constexpr int kCodeLength = 6;
    for (qsizetype at = 0; (at = pdf.indexOf("beginbfrange\n", at)) >= 0;) {
        const qsizetype end = pdf.indexOf("endbfrange\n", at);
        if (end < 0)
            return;
        for (; at < end; ++at) {
            // A line is <first glyph> <last glyph> and then the characters.
            if (pdf[at] == '\n' && pdf[at + 1] == '<')
                at += 2 * (kCodeLength + 1);
            else if (const QByteArray code = pdf[at] == '<' ? meant.value(pdf.mid(at, kCodeLength)) : "";
                     !code.isEmpty())
                pdf.replace(at, kCodeLength, code);
        }
    }
}

} // namespace

void fileTextAsWritten(QByteArray& pdf, std::span<const Page> pages) {
    mendCharacterTables(pdf, lookAlikes(pages));
}

QPageLayout pageLayoutOf(const QSizeF& paper) {
    // A label roll is fed as it is read; only a standard sheet is turned.
    const QPageSize upright(paper.transposed(), QPageSize::Millimeter);
    if (paper.width() > paper.height() && upright.id() != QPageSize::Custom)
        return {upright, QPageLayout::Landscape, {}};
    return {QPageSize(paper, QPageSize::Millimeter), QPageLayout::Portrait, {}};
}

void writePdf(const Document& document, const QString& path, const Progress& progress) {
    writeFile(path, pdfOf(document, progress));
}

QByteArray pdfOf(const Document& document, const Progress& progress) {
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(document.name);
        writer.setResolution(kDotsPerInch);
        writer.setPageLayout(pageLayoutOf(document.paper));
        QPainter painter(&writer);
        paintPages(painter, writer, document.pages, progress);
    }
    fileTextAsWritten(pdf, document.pages);
    return pdf;
}

} // namespace pdvex::report
