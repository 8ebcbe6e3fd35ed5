/*
 * Shows the customer the current line and the total, on a pole display at a serial port and on a
 * second screen. For the pole, the settings of the calling member are turned into a layout, the
 * layout into rows of fixed width, and these into bytes for the port. The second screen is fed
 * through two DBF tables in its folder, which are read, changed and written back whole at each
 * step. Its summary table must have been prepared by startSecondScreen before a summary can
 * appear, as the later steps leave an absent table alone.
 */
#include "touch/display/customer_display.h"

#include "platform/dbf/dbf.h"
#include "platform/values/text.h"
#include "touch/host/common.h"

#include <QDir>
#include <QFile>

#include <set>

namespace pdvex::touch {
namespace {

/// A width setting in bytes; 0 or a blank is 30.
int widthOf(const QString& setting) {
    // Text that isn't a number also counts as 0, which is what toInt gives for it.
    const int width = setting.trimmed().toInt();
    return width == 0 ? 30 : width;
}

/// Text kinds by the conversion: the goods key has the full-width rows, the tiles the joined ones.
PoleLayout textKind(const QString& conversion, bool joined) {
    if (conversion == u"0")
        return PoleLayout::Plain;
    if (conversion == u"1")
        return joined ? PoleLayout::Joined : PoleLayout::Wide;
    if (conversion == u"2")
        return joined ? PoleLayout::JoinedLong : PoleLayout::WideLong;
    // Any other conversion shows nothing: poleRows makes no rows for this layout, and showOnPole
    // then sends none.
    return PoleLayout::None;
}

/// Without the outer ASCII blanks; a full-width blank stays.
QString stripped(const QString& text) {
    // QString::trimmed would take full-width blanks away too, and with them the filling of the
    // full-width rows. A text of blanks alone ends with first equal to last and gives an empty
    // one.
    qsizetype first = 0, last = text.size();
    while (first < last && text[first] == ' ')
        ++first;
    while (last > first && text[last - 1] == ' ')
        --last;
    return text.mid(first, last - first);
}

/// A row stripped of outer blanks, then filled with blanks or cut to `width` bytes.
QString fit(const QString& row, int width) {
    return padToWidth(cutToWidth(stripped(row), width), width);
}

// Unlike fit, this keeps leading blanks.
QString cutOrFill(const QString& text, int width) {
    return padToWidth(cutToWidth(text, width), width);
}

// Puts the head at the left and the number at the right: "TOTAL:" and "120" in 20 bytes get 11
// blanks between them. When both are too long together there is no blank, and the result is wider
// than `width`.
QString rightIn(const QString& head, const QString& number, int width) {
    return head + QString(std::max(0, width - textWidth(head) - textWidth(number)), ' ') + number;
}

// Narrow displays lead to negative counts, such as 20 / 2 - 13 = -3, which give no blanks.
QString blanks(int count) {
    return QString(std::max(0, count), ' ');
}

} // namespace

PoleSetup poleSetup(DisplayMember member, const Settings& s) {
    PoleSetup setup;
    // Where `otherIsPrices`, every kind but the text is the price display.
    const auto kindOf = [&](const QString& kind, PoleLayout zero, int zeroWidth, bool otherIsPrices) {
        // The order of the tests matters: with `otherIsPrices` a kind of "2" is already caught by
        // the second branch and gives the price display, not Digits8. Without it, a kind beyond
        // "0" to "2" leaves the setup's initial layout and width.
        if (kind == u"0") {
            setup.layout = zero;
            setup.width = zeroWidth;
        } else if (kind == u"1" || otherIsPrices) {
            setup.layout = PoleLayout::Prices;
            setup.width = 20;
        } else if (kind == u"2") {
            setup.layout = PoleLayout::Digits8;
        }
    };
    switch (member) {
    case DisplayMember::Goods: {
        setup.on = s.orderPoleOn();
        setup.width = widthOf(s.orderPoleWidth());
        setup.conversion = s.orderPoleConversion();
        const QString kind = s.orderPoleKind();
        // Here any kind but "0" and "1" means Digits8, while the sales and goods tiles further
        // down take Prices for the unknown ones.
        setup.layout = kind == u"0"   ? textKind(setup.conversion, false)
                       : kind == u"1" ? PoleLayout::Prices
                                      : PoleLayout::Digits8;
        // Depends on the layout, so it has to follow it. showOnPole looks at it for the layouts
        // that are made of rows.
        setup.testsPort = setup.layout != PoleLayout::Digits8;
        break;
    }
    case DisplayMember::LightGoods:
        setup.on = s.lightPoleOn();
        kindOf(s.lightPoleKind(), PoleLayout::Wide, 30, false);
        setup.testsPort = setup.layout != PoleLayout::Digits8;
        break;
    case DisplayMember::TileP:
        setup.on = s.lightPoleOn();
        kindOf(s.lightPoleKind(), PoleLayout::Joined, 30, false);
        break;
    case DisplayMember::TileMP:
        setup.on = s.textTilePoleOn();
        kindOf(s.textTilePoleKind(), PoleLayout::Joined, 30, true);
        break;
    case DisplayMember::TilePR:
        setup.on = s.processTilePoleOn();
        kindOf(s.processTilePoleKind(), PoleLayout::Joined, 30, true);
        break;
    case DisplayMember::TileR:
        setup.on = s.rentalTilePoleOn();
        kindOf(s.rentalTilePoleKind(), PoleLayout::Joined, 30, false);
        break;
    case DisplayMember::TileS:
    case DisplayMember::Tile: {
        const bool sales = member == DisplayMember::TileS;
        // The goods tiles have no switch of their own: two settings together turn them on. The
        // second is compared as text, so "0" and a blank come before "1" and mean off.
        setup.on = sales ? s.salesTilePoleOn() : s.goodsTileDisplay() == u"0" && s.orderDisplay() >= u"1";
        setup.width = widthOf(sales ? s.salesTilePoleWidth() : s.goodsTilePoleWidth());
        setup.conversion = sales ? s.salesTilePoleConversion() : s.goodsTilePoleConversion();
        const QString kind = sales ? s.salesTilePoleKind() : s.goodsTilePoleKind();
        setup.layout = kind == u"0"   ? textKind(setup.conversion, true)
                       : kind == u"2" ? PoleLayout::Digits8
                                      : PoleLayout::Prices;
        // The conversion also picks the price-and-total rows: one that names none of them shows nothing.
        if (setup.layout == PoleLayout::Prices && textKind(setup.conversion, true) == PoleLayout::None)
            setup.layout = PoleLayout::None;
        break;
    }
    }
    return setup;
}

// The three values go in by position: quantity, price, amount.
Decimals decimalsOf(const Settings& s) {
    return {s.quantityMask().decimals, s.priceMask().decimals, s.amountMask().decimals};
}

// Gives up decimals one by one until the number fits, rounding from the full value each time.
// 1234.5678 with 4 decimals in a width of 7 becomes "1234.57"; 12345678 doesn't fit even without
// decimals and gives seven asterisks instead of a wrong, shortened number.
QString fitted(const Decimal& number, int width, int decimals) {
    for (int d = decimals; d >= 0; --d) {
        const QString text = number.rounded(d).toString(d);
        if (text.size() <= width)
            return text.rightJustified(width, ' ');
    }
    return QString(width, '*');
}

// Moves the visible ASCII characters to their full-width forms, keeping their distance: "A" is
// 0x41 and becomes 0x41 - 0x21 + 0xff01 = 0xff21. The blank has its form elsewhere, hence its own
// case. Other characters, such as Chinese ones, stay as they are.
QString fullWidth(const QString& text) {
    QString wide;
    for (const QChar c : text) {
        if (c == ' ')
            wide += QChar(0x3000);
        else if (c.unicode() > 0x20 && c.unicode() < 0x7f)
            wide += QChar(c.unicode() - 0x21 + 0xff01);
        else
            wide += c;
    }
    return wide;
}

QList<QByteArray> poleRows(DisplayMember member, const PoleSetup& setup, const DisplayLine& line,
                           const Decimals& d) {
    const int w = setup.width;
    // The name as its field of 40 holds it: the blanks after it are shown as blanks too.
    const QString name40 = padToWidth(line.name, 40);
    // Rounded after multiplying, so the decimals of quantity and price beyond their display still
    // count.
    const Decimal amount = (line.quantity * line.price).rounded(d.amount);
    const QString q = fitted(line.quantity, 5, d.quantity);
    const QString a = fitted(amount, 7, d.amount);
    // The total in up to 14 places for the ASCII rows, and in up to 7 for the full-width row,
    // where each character takes two bytes.
    const QString t14 = stripped(fitted(line.total, 14, d.amount));
    const QString t7 = stripped(fitted(line.total, 7, d.amount));
    // Row 2 and row 3 of the full-width layouts.
    const QString wide2 = fullWidth("X" + q + blanks(w / 2 - 13) + a);
    // Half of `w` is the number of full-width characters in a row. With w = 30 and a total of
    // "120" there are 3 for the label, 15 - 3 - 3 = 9 blanks and 3 digits: 15 characters or 30
    // bytes. Row 2 adds up likewise, as 1 + 5 + 2 + 7 = 15.
    const QString wide3 = "小計：" + fullWidth(blanks(w / 2 - 3 - textWidth(t7)) + t7);
    QStringList rows;
    switch (setup.layout) {
    case PoleLayout::None:
    case PoleLayout::Digits8:
        return {};
    case PoleLayout::Plain:
        // The 14 bytes kept free of the name are the "X", 5 for the quantity, a blank and 7 for
        // the amount. With w = 30 the name has 16.
        rows << fit(cutOrFill(name40, w - 14) + "X" + q + " " + a, w) << fit(rightIn("小計:", t14, w), w);
        break;
    case PoleLayout::Wide:
    case PoleLayout::WideLong: {
        // The name is cut to one width in both layouts; WideLong fills a second width after it
        // with blanks.
        const QString name = cutOrFill(fullWidth(name40), w);
        rows << fit(name, setup.layout == PoleLayout::Wide ? w : 2 * w) << fit(wide2, w) << fit(wide3, w);
        break;
    }
    case PoleLayout::Joined:
    case PoleLayout::JoinedLong: {
        const int first = setup.layout == PoleLayout::Joined ? w : 2 * w;
        // Quantity and amount follow directly on the name. A name that ends before `first` bytes
        // lets them begin in the first row, and what is left over goes on in the second.
        const QString joined = fit(cutToWidth(fullWidth(name40), first) + wide2, first + w);
        const QString head = cutToWidth(joined, first);
        // `head` is the beginning of `joined`, so its length in characters is the place where the
        // rest starts. A count in bytes would be wrong here, because full-width characters take
        // two.
        rows << padToWidth(head, first) << fit(joined.mid(head.size()), w) << fit(wide3, w);
        break;
    }
    case PoleLayout::Prices: {
        // The value after "PRICE:" is the amount of the line, quantity times price, and not the
        // price of one piece.
        const QString price = rightIn("PRICE:", amount.toString(d.amount), w);
        const bool goods = member == DisplayMember::Goods;
        const bool tiles = member == DisplayMember::TileS || member == DisplayMember::Tile;
        const QString half = rightIn("TOTAL:", t14, w / 2);
        const QString total = rightIn("TOTAL:", t14, w);
        if (goods) {
            rows << price << (setup.conversion == u"1" ? half : total);
            // The blanks lengthen the total's row to three widths, so both rows together fill
            // four.
            if (setup.conversion == u"2")
                rows.last() += blanks(2 * w);
        } else if (member == DisplayMember::LightGoods) {
            rows << price << total;
        } else if (tiles && setup.conversion == u"1") {
            rows << fit(price, w) << fit(half, w / 2);
        } else if (tiles && setup.conversion == u"2") {
            // A single row of four widths: with w = 20 the price is filled to 40 bytes, 20 blanks
            // follow, and the total takes the last 20.
            rows << padToWidth(price, 2 * w) + blanks(w) + cutToWidth(total, w);
        } else {
            rows << fit(price, w) << fit(total, w);
        }
        break;
    }
    }
    QList<QByteArray> bytes;
    for (const QString& row : rows)
        bytes << toBig5(row);
    return bytes;
}

// Shows either the price of one piece or the running total, as the setting says, and the last byte
// tells which: "1" for the price, "2" for the total. The number is limited to 14 places for the
// total only.
QByteArray digits8Bytes(const DisplayLine& line, const Decimals& d, const Settings& settings) {
    const bool price = settings.priceDisplayShowsPrice();
    const QString number =
        price ? line.price.rounded(d.price).toString(d.price) : stripped(fitted(line.total, 14, d.amount));
    QByteArray bytes("\x1b\x51\x41");
    bytes += number.toLatin1();
    bytes += '\r';
    bytes += "\x1b\x73";
    bytes += price ? "1" : "2";
    return bytes;
}

void showOnPole(DisplayHost& host, DisplayMember member, const DisplayLine& line) {
    const PoleSetup setup = poleSetup(member, host.settings);
    SerialPorts* ports = host.serialPorts();
    if (!setup.on || !ports)
        return;
    const Decimals d = decimalsOf(host.settings);
    // Digits8 has its own way to the device and is finished here, before the port setting and its
    // test come into play.
    if (setup.layout == PoleLayout::Digits8) {
        ports->sendToPriceDisplay(digits8Bytes(line, d, host.settings));
        return;
    }
    const QList<QByteArray> rows = poleRows(member, setup, line, d);
    // A layout without rows sends nothing at all, so the display keeps what it showed before.
    if (rows.isEmpty())
        return;
    const int port = host.pdispport;
    if (setup.testsPort && !ports->test(port))
        return;
    QByteArray bytes("\x0c");
    // Nothing separates the rows, so where a row begins on the display depends on the widths of
    // those before it. That is why poleRows fills them with blanks.
    for (const QByteArray& row : rows)
        bytes += row;
    ports->send(port, bytes);
}

// The second screen.

namespace {

const QString kSummary = "Scr2_data.dbf";
const QString kRows = "scr2_datai.dbf";

// The columns of the summary table, also used to create it. The texts hold 100 bytes, the width to
// which writeSecondScreenSummary cuts the first line.
struct SummaryFields {
    Date datadate{"DATADATE"};
    Text line1{"scr_line1", 100};
    Text line2{"scr_line2", 100};
    Text line3{"scr_line3", 100};
    Integer itemCount{"ItemCount"};
    Number total{"Tamount", 14, 4};
    Number cash{"Cashpay", 14, 4};
    Number change{"Retcash", 14, 4};
    Integer autoexit{"Autoexit"};
    Fields all() const { return {datadate, line1, line2, line3, itemCount, total, cash, change, autoexit}; }
};
const SummaryFields& summaryFields() {
    static const SummaryFields fields;
    return fields;
}

// The columns of the table of order lines. `pkno` is the serial by which later calls find a row
// again, and a `delmark` of 1 marks a deleted line, whose row stays in the table.
struct RowFields {
    Text goodname2{"goodname2", 40};
    Text okind{"okind", 6};
    Text gnote2{"gnote2", 20};
    Text rem{"rem", 100};
    Number tradeqty{"tradeqty", 13, 3};
    Number saleprice{"saleprice", 14, 4};
    Number prtmark{"prtmark", 1};
    Number pkno{"pkno", 5};
    Number bpkno{"bpkno", 5};
    Number delmark{"delmark", 1};
    Fields all() const {
        return {goodname2, okind, gnote2, rem, tradeqty, saleprice, prtmark, pkno, bpkno, delmark};
    }
};
const RowFields& rowFields() {
    static const RowFields fields;
    return fields;
}

QString pathOf(const DisplayHost& host, const QString& file) {
    return QDir(host.secondScreenFolder()).filePath(file);
}

/// Reads a table of the second screen, lets `change` work on it and writes it back. A table that is not
/// there, or cannot be read or written, is left alone: the customer misses one picture, the order goes on.
void changeTable(const DisplayHost& host, const QString& file, const std::function<void(RowSet&)>& change) {
    const QString path = pathOf(host, file);
    if (!QFile::exists(path))
        return;
    // An Error raised inside `change` ends here too, before anything is written, so the file keeps
    // its former content.
    try {
        RowSet rows = readDbf(path);
        change(rows);
        writeDbf(path, rows);
    } catch (const Error&) {
    }
}

// Copies what can change during an order. The serials and the deletion mark are left to the
// callers. An empty `name` means the line's own name, and `plainKind` blanks the kind and its
// note.
void setLineFields(Record& row, const Record& line, const QString& name, bool plainKind) {
    const RowFields& f = rowFields();
    const OrderLines& l = orderLines();
    row.set(f.goodname2, name.isEmpty() ? line[l.goodname2] : name);
    row.set(f.okind, plainKind ? QString() : line[l.okind]);
    row.set(f.gnote2, plainKind ? QString() : line[l.gnote2]);
    row.set(f.rem, cutToWidth(line[l.rem], 100));
    row.set(f.tradeqty, line[l.tradeqty]);
    row.set(f.saleprice, line[l.saleprice]);
    row.set(f.prtmark, line[l.prtmark]);
}

} // namespace

void writeSecondScreenSummary(DisplayHost& host, const QString& firstLine, const DisplayLine& line,
                              int itemCount) {
    const Decimals d = decimalsOf(host.settings);
    const SummaryFields& f = summaryFields();
    // Reads like "2 X 35=70". Quantity and price are rounded just for display; the result comes
    // from their full values.
    const QString second = line.quantity.rounded(d.quantity).toString(d.quantity) + " X " +
                           line.price.rounded(d.price).toString(d.price) + "=" +
                           (line.quantity * line.price).rounded(d.amount).toString(d.amount);
    changeTable(host, kSummary, [&](RowSet& rows) {
        for (Record& row : rows) {
            row.set(f.line1, cutToWidth(firstLine, 100)).set(f.line2, second).set(f.line3, QString());
            row.set(f.itemCount, itemCount).set(f.total, line.total.rounded(d.amount));
            // A new line means that payment hasn't begun, so the cash and change of the order
            // before are cleared.
            row.set(f.cash, 0).set(f.change, 0);
        }
    });
}

void appendSecondScreenRow(DisplayHost& host, const Record& line, const QString& name, bool plainKind) {
    changeTable(host, kRows, [&](RowSet& rows) {
        Record& row = rows.append();
        setLineFields(row, line, name, plainKind);
        // Without the serial, a later update or deletion couldn't find this row.
        row.set(rowFields().pkno, line[orderLines().pkno]).set(rowFields().bpkno, line[orderLines().bpkno]);
    });
}

// Takes the name, kind and note from the line again, so a special name or a plain kind given when
// the row was appended is replaced. Without a row of this serial the content stays as it is.
void updateSecondScreenRow(DisplayHost& host, const Record& line) {
    changeTable(host, kRows, [&](RowSet& rows) {
        for (Record& row : rows)
            if (row[rowFields().pkno] == line[orderLines().pkno]) {
                setLineFields(row, line, {}, false);
                break;
            }
    });
}

// Marks each row with this serial, whereas an update stops at the first.
void markSecondScreenRowDeleted(DisplayHost& host, int serial) {
    changeTable(host, kRows, [&](RowSet& rows) {
        for (Record& row : rows)
            if (row[rowFields().pkno] == serial)
                row.set(rowFields().delmark, 1);
    });
}

void resynchroniseSecondScreen(DisplayHost& host, const RowSet& lines) {
    const RowFields& f = rowFields();
    const OrderLines& l = orderLines();
    changeTable(host, kRows, [&](RowSet& rows) {
        std::set<qint64> serials;
        for (const Record& line : lines) {
            const qint64 serial = line[l.pkno].toInt();
            serials.insert(serial);
            Record* row = nullptr;
            for (Record& shown : rows)
                if (shown[f.pkno].toInt() == serial) {
                    row = &shown;
                    break;
                }
            if (!row) {
                // The pointer is used up before the next append, which might move the rows.
                row = &rows.append();
                row->set(f.pkno, serial).set(f.bpkno, line[l.bpkno]);
            }
            setLineFields(*row, line, {}, false);
        }
        // Sets the mark both ways, so a row marked earlier reappears when its line is in the order
        // again.
        for (Record& row : rows)
            row.set(f.delmark, serials.contains(row[f.pkno].toInt()) ? 0 : 1);
    });
}

void startSecondScreen(DisplayHost& host) {
    const QString path = pathOf(host, kSummary);
    const SummaryFields& f = summaryFields();
    try {
        if (!QFile::exists(path)) {
            RowSet made(f.all());
            // The negative value lets a table made just now pass the test below.
            made.append().set(f.autoexit, -1);
            writeDbf(path, made);
        }
        RowSet rows = readDbf(path);
        // Goes on only if the first row holds a negative value. As 1 is written afterwards, a
        // second call ends here until the value is negative again.
        if (rows.empty() || rows[0][f.autoexit] >= 0)
            return;
        for (Record& row : rows) {
            row.set(f.autoexit, 1).set(f.line1, QString()).set(f.line2, QString()).set(f.line3, QString());
            row.set(f.itemCount, 0).set(f.total, 0).set(f.cash, 0).set(f.change, 0);
        }
        // The cleared table is written before the second screen starts, so it doesn't begin with
        // the figures of an earlier order. If reading or writing fails, it isn't started.
        writeDbf(path, rows);
    } catch (const Error&) {
        return;
    }
    host.startSecondScreen();
}

// The readers take the folder itself and need no host. Unlike changeTable they let an Error
// through to the caller.
RowSet secondScreenSummary(const QString& folder) {
    return readDbf(QDir(folder).filePath(kSummary));
}

RowSet secondScreenRows(const QString& folder) {
    return readDbf(QDir(folder).filePath(kRows));
}

} // namespace pdvex::touch
