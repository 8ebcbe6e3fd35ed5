/*
 * Writes the rows of a list: titles, captions, records and sums. The place of the next row is the
 * program's variable nrow, read when a row begins and raised by nextRow() when it is done, so a
 * hook that writes rows or moves nrow shifts what follows. Records and sums both pass through
 * listdata(), which takes a row as pieces of font, size and value and adds the borders.
 */
#include "core/language.h"
#include "output/lists/list_engine.h"
#include "output/lists/list_styles.h"

namespace pdvex {

void ListEngine::listtitle() {
    // Counts the rows since the latest title, whereas nrow runs on through the workbook.
    program_.set("npgrow", 0);
    if (!runHook("cTitleprg"))
        writeCompanyLines();
    if (!runHook("cFuncprg"))
        writeHeading(required("cfunction").text(), 14, true);

    const int headerLines = required("nheadline").integer();
    for (int number = 1; number <= headerLines; ++number) {
        const QString line = required(QString("cHead%1").arg(number)).text();
        // A leading '!' asks for wrapping and is cut off, as true counts as 1 in mid(): "!Note"
        // becomes a wrapped "Note".
        const bool wrapped = line.startsWith('!');
        writeTitleLine(1, line.mid(wrapped), 11).style.wrap = wrapped;
    }
    // The hook gets its turn when no header lines are declared, not in addition to them.
    if (headerLines <= 0)
        runHook("cHeadprg");

    if (required("ncontentline").integer() > 0)
        writeCaptions();
    else
        runHook("cContentprg");
}

void ListEngine::writeCompanyLines() {
    const auto trimmed = [this](const char* name) { return required(name).text().trimmed(); };
    writeHeading(trimmed("_xtitle"), 18, true);
    if (!trimmed("_xaddress").isEmpty())
        writeHeading(trimmed("_xaddress") + "     TEL:" + trimmed("_xtel") + "     FAX:" + trimmed("_xfax"),
                     9, false);
    writeTitleLine(1, "列印日期:" + trimmed("_xtoday") + "/頁次:" + trimmed("npage"), 10);
}

Cell& ListEngine::writeTitleLine(int column, const QString& text, int size) {
    Cell& cell = book().cell(required("nrow").integer(), column);
    cell.value = text;
    cell.style.font = kTitleFont;
    cell.style.size = size;
    nextRow();
    return cell;
}

void ListEngine::writeHeading(const QString& text, int size, bool bold) {
    CellStyle& style = writeTitleLine(required("nmidcol").integer(), text, size).style;
    style.bold = bold;
    style.align = CellStyle::Align::Centre;
}

void ListEngine::writeCaptions() {
    const int row = required("nrow").integer();
    for (int number = 1, count = required("nfieldn").integer(); number <= count; ++number) {
        // Read anew instead of from columns_, which is empty when a program calls listtitle()
        // without eprint().
        const std::optional<ListColumn> column = readColumn(number);
        if (!column)
            return;
        Cell& cell = book().cell(row, number);
        cell.value = column->caption;
        setCaptionStyle(cell.style, column->style, column->size.toInt());
    }
    nextRow();
}

void ListEngine::listdata(int columns, const QStringList& segments, int borderCode) {
    const int row = required("nrow").integer();
    // Ends at the first empty piece; value() gives an empty text past the end, so fewer pieces
    // than columns make a shorter row.
    for (int number = 1; number <= columns && !segments.value(number - 1).isEmpty(); ++number) {
        // "@" leaves the content of the cell alone, though the cell still gets its borders. A
        // negative border code asks for wrapped text.
        if (segments[number - 1] != u"@")
            writeCell(row, number, segments[number - 1], borderCode < 0);
        if (!drawsBorders(borderCode))
            continue;
        // The last two arguments mark the first and the last column of the row.
        drawBorders(book().cell(row, number).style, borderCode, number == 1, number == columns);
        // The blank keeps a long text from running out over the right edge.
        if (number == columns)
            book().cell(row, number + 1).value = " ";
    }
    nextRow();
}

void ListEngine::writeCell(int row, int column, const QString& segment, bool wrapped) {
    // In "21,11,amount" the font and style are at 0, the size at 3 and the value from 6 on.
    const std::optional<Value> value = valueOf(segment.mid(6));
    Cell& cell = book().cell(row, column);
    // "NULL" has no value, so the cell keeps both its content and its font.
    if (value) {
        cell.value = value;
        setDataFont(cell.style, segment.left(2), segment.mid(3, 2).toInt());
    }
    if (wrapped)
        cell.style.wrap = cell.style.alignTop = true;
}

void ListEngine::writeSums(int captionColumn, const QString& caption, Decimal ListColumn::*sum,
                           int borderCode) {
    QStringList segments;
    // With the caption in column 2 of four, column 1 is passed over, column 2 holds the caption,
    // and 3 and 4 hold their sums, or "NULL" where the column is not summed.
    for (int number = 1; const ListColumn& column : columns_) {
        if (number < captionColumn)
            segments << "@";
        else if (number == captionColumn)
            segments << column.segment('@' + caption);
        else
            segments << column.segment(column.isSummed() ? '$' + (column.*sum).toString() : "NULL");
        ++number;
    }
    listdata(int(segments.size()), segments, borderCode);
}

void ListEngine::eprint_s() {
    // Without borders when nlinetype is 0, else with border code 2, whatever code the records use.
    writeSums(2, bilingual("小計:共%1 筆", "Subtotal:%1 records").arg(required("nsubcounter").integer(), 4),
              &ListColumn::subtotal, required("nlinetype").integer() == 0 ? 0 : 2);
}

void ListEngine::eprint_e() {
    writeSums(1, bilingual("總計:共%1 筆", "Total:%1 records").arg(required("ncounter").integer(), 4),
              &ListColumn::total, 2);
}

void ListEngine::nextRow() {
    raise("nrow");
    raise("npgrow");
}

Workbook& ListEngine::book() {
    // Reached when a program writes a row before excelon() or after exceloff().
    if (!book_)
        throw Error("尚未以 excelon 開啟工作表");
    return *book_;
}

} // namespace pdvex
