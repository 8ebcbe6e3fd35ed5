/*
 * Unpacks the workbook into a temporary folder, reads three of its XML parts into trees of
 * Element, and resolves the style and text numbers of the cells against them. The trees are needed
 * only while the constructor runs; afterwards the cells hold plain values by address, from which
 * lines() rebuilds the grid.
 */
#include "support/saved_sheet.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace pdvex::test {
namespace {

struct Element {
    QString name;
    QXmlStreamAttributes attributes;
    QString text;
    std::vector<Element> children;

    QString attribute(const char* key) const { return attributes.value(key).toString(); }
    // A missing child gives a shared empty element, so a chain of child() and attribute() calls
    // needs no checks and ends in an empty text. An empty name therefore means that the element is
    // not there.
    const Element& child(const char* key) const {
        static const Element none;
        const auto found = std::ranges::find(children, key, &Element::name);
        return found == children.end() ? none : *found;
    }
    // An index that is empty or no number counts as 0, so a cell without a style number takes the
    // first style. One past the end throws.
    const Element& at(const QString& index) const { return children.at(index.toUInt()); }
};

// Expects the reader on a start tag and leaves it on the matching end tag. Each nested call uses
// up its child's end tag, so the end tag that stops this loop is the element's own.
Element readElement(QXmlStreamReader& xml) {
    Element element{xml.name().toString(), xml.attributes()};
    while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::EndElement) {
        if (xml.isStartElement())
            element.children.push_back(readElement(xml));
        else
            element.text += xml.text();
    }
    return element;
}

Element readPart(const QString& path) {
    QFile file(path);
    // A part that cannot be opened reads as an empty element and fails no expectation here.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    xml.readNextStartElement();
    const Element root = readElement(xml);
    EXPECT_FALSE(xml.hasError()) << path.toStdString();
    return root;
}

SavedSheet::Cell styledCell(const Element& styles, const QString& index) {
    const Element& style = styles.child("cellXfs").at(index);
    SavedSheet::Cell cell;

    for (const Element& format : styles.child("numFmts").children) {
        // Only formats that the workbook spells out have a code here; for other numbers the text
        // stays empty.
        if (format.attribute("numFmtId") == style.attribute("numFmtId"))
            cell.numberFormat = format.attribute("formatCode");
    }

    const Element& font = styles.child("fonts").at(style.attribute("fontId"));
    cell.font = font.child("name").attribute("val") + ' ' + font.child("sz").attribute("val") +
                (font.child("b").name.isEmpty() ? "" : " bold") +
                (font.child("i").name.isEmpty() ? "" : " italic");

    QStringList borders;
    for (const Element& edge : styles.child("borders").at(style.attribute("borderId")).children) {
        if (edge.attributes.hasAttribute("style"))
            borders << edge.name + ':' + edge.attribute("style");
    }
    cell.borders = borders.join(' ');

    QStringList alignment;
    for (const QXmlStreamAttribute& attribute : style.child("alignment").attributes)
        alignment << attribute.name().toString() + ':' + attribute.value().toString();
    cell.alignment = alignment.join(' ');
    return cell;
}

} // namespace

SavedSheet::SavedSheet(const QString& path) {
    const QTemporaryDir folder;
    // CMake unpacks zip files, and it is here anyway.
    QProcess unzip;
    // The unpacking runs inside the temporary folder, so a relative path would be looked up there:
    // callers give an absolute one.
    unzip.setWorkingDirectory(folder.path());
    unzip.start("cmake", {"-E", "tar", "xf", path});
    EXPECT_TRUE(unzip.waitForFinished() && unzip.exitCode() == 0) << path.toStdString();

    const Element sheet = readPart(folder.filePath("xl/worksheets/sheet1.xml"));
    const Element strings = readPart(folder.filePath("xl/sharedStrings.xml"));
    const Element styles = readPart(folder.filePath("xl/styles.xml"));

    // A sheet that says nothing about grid lines shows them, so only an explicit "0" counts as
    // off.
    gridLines = sheet.child("sheetViews").child("sheetView").attribute("showGridLines") != "0";
    for (const Element& column : sheet.child("cols").children)
        columnWidths[column.attribute("min").toInt()] = column.attribute("width").toDouble();
    for (const Element& row : sheet.child("sheetData").children) {
        for (const Element& saved : row.children) {
            Cell& cell = cells[saved.attribute("r")] = styledCell(styles, saved.attribute("s"));
            // With type "s" the value is an index into the shared strings, otherwise it is the
            // content itself.
            cell.isText = saved.attribute("t") == "s";
            cell.hasFormula = !saved.child("f").name.isEmpty();
            cell.text =
                cell.isText ? strings.at(saved.child("v").text).child("t").text : saved.child("v").text;
        }
    }
}

QStringList SavedSheet::lines() const {
    QList<QStringList> rows;
    // Addresses come in text order, "A10" before "A2", so the sizes below may only grow.
    for (const auto& [address, cell] : cells.asKeyValueRange()) {
        qsizetype column = 0;
        qsizetype letters = 0;
        // The letters are a number in base 26 with A as 1: "AB3" gives 1 * 26 + 2 = 28, and row 3.
        for (; address[letters].isLetter(); ++letters)
            column = column * 26 + address[letters].unicode() - 'A' + 1;
        const qsizetype row = address.mid(letters).toInt();
        rows.resize(std::max(rows.size(), row));
        // A blank cell still counts for the number of rows but does not widen its row, which keeps
        // blanks at the end out of the line.
        if (!cell.text.trimmed().isEmpty()) {
            rows[row - 1].resize(std::max(rows[row - 1].size(), column));
            rows[row - 1][column - 1] = cell.text;
        }
    }
    QStringList lines;
    for (const QStringList& row : rows)
        lines << row.join('|');
    return lines;
}

} // namespace pdvex::test
