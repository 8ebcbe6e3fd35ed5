/*
 * Turns a grid of cells held in memory into an .xlsx file through libxlsxwriter. Cells, widths and
 * heights gather in maps that count from 1. Saving hands the sheet settings and then the cells to
 * a Writer, which counts from 0, and finishes it into a temporary draft whose bytes then go to the
 * target path. The Writer owns the library's workbook and gives cells of equal style one shared
 * format. Error codes passed to the check in save() become an Error that names the target path.
 */
#include "platform/spreadsheet/workbook.h"

#include "platform/desktop/files.h"
#include "platform/desktop/library_on_demand.h"
#include "platform/values/dates.h"
#include "platform/values/error.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <xlsxwriter.h>

namespace pdvex {
namespace {

#define LXW(function) PDVEX_ON_DEMAND(XLSXWRITER_LIBRARY, function)

uint8_t borderCode(CellStyle::Border border) {
    // Indexed by the enum's number, so the order here must follow CellStyle::Border: Medium is 2
    // and picks the third code.
    constexpr uint8_t kCodes[] = {LXW_BORDER_NONE, LXW_BORDER_THIN, LXW_BORDER_MEDIUM};
    return kCodes[int(border)];
}

uint8_t alignCode(CellStyle::Align align) {
    // In the order of CellStyle::Align, as for the borders; General is 0 and sets no alignment.
    constexpr uint8_t kCodes[] = {LXW_ALIGN_NONE, LXW_ALIGN_LEFT, LXW_ALIGN_CENTER, LXW_ALIGN_RIGHT};
    return kCodes[int(align)];
}

QString dateFormat() {
    switch (dateForm()) {
    case DateForm::MonthDayYear:
        return "mm/dd/yyyy";
    case DateForm::YearMonthDay:
        return "yyyy/mm/dd";
    case DateForm::DayMonthYear:
        return "dd/mm/yyyy";
    case DateForm::Taiwan:
        break;
    }
    // With this locale prefix "e" is the year of the Taiwanese calendar, so 5 March 2024 shows as
    // 113.03.05. The backslashes make the dots literal.
    return R"([$-404]e\.mm\.dd)";
}

CellStyle styleOf(const Cell& cell) {
    CellStyle style = cell.style;
    // A format that the caller has set wins. Otherwise "@" keeps a text such as "007" from turning
    // into a number when a user edits the cell later.
    if (cell.value && style.numberFormat.isEmpty()) {
        if (cell.value->kind() == Value::Kind::Text)
            style.numberFormat = "@";
        else if (cell.value->kind() == Value::Kind::Date)
            style.numberFormat = dateFormat();
    }
    return style;
}

/// The text as a cell can hold it.
QByteArray cellText(QString text) {
    constexpr int kLongest = 32767;
    // In the file "_x0041_" stands for "A", and the library leaves that to us.
    static const QRegularExpression escapeLookalike("_(?=x[0-9A-Fa-f]{4}_)");
    // "\r\n" goes before the lone '\r', or one line end would become two. The pattern takes only
    // the underscore and looks ahead at the rest, so "_x0041_" becomes "_x005F_x0041_", which a
    // spreadsheet shows as the original text.
    text.replace("\r\n", "\n").replace('\r', '\n').replace(escapeLookalike, "_x005F_");
    // A null would end the C string early, and XML does not allow U+FFFE and U+FFFF.
    text.removeIf([](QChar c) { return c.isNull() || c.unicode() >= 0xFFFE; });
    // A spreadsheet cell holds at most 32767 characters; a longer text is cut, not refused.
    return text.left(kLongest).toUtf8();
}

/// The library's workbook, which writes its file when it is finished.
class Writer {
public:
    explicit Writer(const QString& path)
        : book_(LXW(workbook_new)(path.toUtf8().constData()), LXW(lxw_workbook_free)),
          sheet_(LXW(workbook_add_worksheet)(book_.get(), nullptr)) {}

    lxw_worksheet* sheet() const { return sheet_; }
    // workbook_close() writes the file and frees the workbook itself, so ownership is released to
    // it and the deleter must not run as well. The sheet and the formats are gone afterwards:
    // nothing may be written after this call.
    lxw_error finish() { return LXW(workbook_close)(book_.release()); }

    lxw_error write(lxw_row_t row, lxw_col_t column, const Cell& cell) {
        lxw_format* format = formatFor(styleOf(cell));
        lxw_error outcome = LXW_NO_ERROR;
        // The library refuses to merge a single cell. The merge fills its whole range with blanks,
        // so it comes before the value, which then overwrites the first cell. Column 1 with a span
        // of 3 ends at column 3.
        if (cell.span > 1)
            outcome =
                LXW(worksheet_merge_range)(sheet_, row, column, row, column + cell.span - 1, "", format);
        if (!outcome && !cell.picture.isEmpty())
            outcome = LXW(worksheet_insert_image_buffer)(
                sheet_, row, column, reinterpret_cast<const uchar*>(cell.picture.constData()),
                cell.picture.size());
        // The first failure is the one returned, and the value is written only when the merge and
        // the picture went well.
        return outcome ? outcome : writeValue(row, column, cell, format);
    }

private:
    lxw_error writeValue(lxw_row_t row, lxw_col_t column, const Cell& cell, lxw_format* format) {
        // An empty date counts as no value. The blank is still written, since it carries the
        // borders and the fill.
        if (!cell.value || *cell.value == Value(QDate()))
            return LXW(worksheet_write_blank)(sheet_, row, column, format);
        const Value& value = *cell.value;
        if (value.kind() == Value::Kind::Number)
            return LXW(worksheet_write_number)(sheet_, row, column, value.number().toDouble(), format);
        if (value.kind() == Value::Kind::Logical)
            return LXW(worksheet_write_boolean)(sheet_, row, column, value.logical(), format);
        // A spreadsheet has no day before 1900; such a date is written as text.
        if (const QDate date = value.date(); date.year() >= 1900) {
            lxw_datetime day{date.year(), date.month(), date.day(), 0, 0, 0};
            return LXW(worksheet_write_datetime)(sheet_, row, column, &day, format);
        }
        // Texts end here too. This call does not interpret its string, so "=1+1" stays a text and
        // is not a formula.
        return LXW(worksheet_write_string)(sheet_, row, column, cellText(value.toString()).constData(),
                                           format);
    }

    lxw_format* formatFor(const CellStyle& style) {
        // Compares whole styles, so a field added to CellStyle tells formats apart at once, but
        // takes effect only when it is also set on the format below.
        const auto known = std::ranges::find(formats_, style, &std::pair<CellStyle, lxw_format*>::first);
        if (known != formats_.end())
            return known->second;

        // The workbook owns the format; the list only remembers the pointer for the next cell of
        // this style.
        lxw_format* format = formats_.emplace_back(style, LXW(workbook_add_format)(book_.get())).second;
        if (!style.font.isEmpty())
            LXW(format_set_font_name)(format, style.font.toUtf8().constData());
        LXW(format_set_font_size)(format, style.size);
        if (style.bold)
            LXW(format_set_bold)(format);
        if (style.italic)
            LXW(format_set_italic)(format);
        // The library keeps horizontal and vertical alignment apart, so the second call does not
        // undo the first.
        LXW(format_set_align)(format, alignCode(style.align));
        if (style.alignTop)
            LXW(format_set_align)(format, LXW_ALIGN_VERTICAL_TOP);
        if (style.wrap)
            LXW(format_set_text_wrap)(format);
        // The library reads colour 0 as "not set", so a fill of 0x000000 must go as its own
        // constant for black.
        if (style.fill)
            LXW(format_set_bg_color)(format, *style.fill ? *style.fill : quint32(LXW_COLOR_BLACK));
        LXW(format_set_left)(format, borderCode(style.left));
        LXW(format_set_right)(format, borderCode(style.right));
        LXW(format_set_top)(format, borderCode(style.top));
        LXW(format_set_bottom)(format, borderCode(style.bottom));
        if (!style.numberFormat.isEmpty())
            LXW(format_set_num_format)(format, style.numberFormat.toUtf8().constData());
        return format;
    }

    // Frees the workbook when an exception ends the writing before finish(). It must stay declared
    // before sheet_, whose initialiser uses it.
    std::unique_ptr<lxw_workbook, decltype(&lxw_workbook_free)> book_;
    lxw_worksheet* sheet_;
    std::vector<std::pair<CellStyle, lxw_format*>> formats_;
};

} // namespace

Cell& Workbook::cell(int row, int column) {
    // The limits of the .xlsx format itself.
    constexpr int kRows = 1'048'576;
    constexpr int kColumns = 16'384;
    if (row < 1 || row > kRows || column < 1 || column > kColumns)
        throw Error(QString("第 %1 列第 %2 欄超出工作表的範圍").arg(row).arg(column));
    // A map never moves its entries, so a reference given out earlier stays valid while more cells
    // are added.
    return cells_[{row, column}];
}

void Workbook::save(const QString& path) const {
    const auto check = [&](lxw_error outcome) {
        if (outcome != LXW_NO_ERROR)
            throw Error(QString("無法寫入檔案 %1 (%2)").arg(path, LXW(lxw_strerror)(outcome)));
    };
    // Removed with the draft in it when save() ends, also by an exception. Until the last line the
    // target file is untouched.
    const QTemporaryDir scratch;
    check(scratch.isValid() ? LXW_NO_ERROR : LXW_ERROR_CREATING_TMPFILE);
    const QString draft = scratch.filePath("draft.xlsx");

    Writer writer(draft);
    if (!gridLines_)
        LXW(worksheet_gridlines)(writer.sheet(), LXW_HIDE_ALL_GRIDLINES);
    // Column 1 is column 0 to the library; the rows and cells below shift in the same way.
    for (const auto& [column, width] : columnWidths_)
        check(LXW(worksheet_set_column)(writer.sheet(), column - 1, column - 1, width, nullptr));
    for (const auto& [row, height] : rowHeights_)
        check(LXW(worksheet_set_row)(writer.sheet(), row - 1, height, nullptr));
    if (longSide_) {
        constexpr uint8_t kA4 = 9;
        LXW(worksheet_set_paper)(writer.sheet(), kA4);
        // One page wide, and 0 lets the sheet run to as many pages down as it needs.
        LXW(worksheet_fit_to_pages)(writer.sheet(), 1, 0);
        if (longSide_ == Qt::Horizontal)
            LXW(worksheet_set_landscape)(writer.sheet());
    }
    for (const auto& [place, cell] : cells_)
        check(writer.write(place.first - 1, place.second - 1, cell));
    // The draft exists only once the writer has finished, so this must come before it is read.
    check(writer.finish());
    writeFile(path, readFile(draft));
}

} // namespace pdvex
