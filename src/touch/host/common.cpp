/*
 * Holds the rules that the touch controls share: fixed-width key texts, font texts, order totals,
 * goods prices and the numbering of lines and presses. The key functions build on each other, so
 * the widths used here must agree with those that search the choice strings. Totals are worked out
 * afresh from the order's lines at each call, while serials come from counters kept in the order's
 * header.
 */
#include "touch/host/common.h"

#include "platform/values/text.h"

namespace pdvex::touch {

QString padded(const QString& text, int width) {
    return text.leftJustified(width, ' ', true);
}

// Unlike padded, this never cuts: a number longer than the width makes the text longer and shifts
// whatever follows it in a key.
QString rightAligned(const Decimal& number, int width, int decimals) {
    return number.toString(decimals).rightJustified(width, ' ');
}

QString choiceString(const QString& stored, int entryLength) {
    const int entry = entryLength + 1;
    // Rounds the length up to whole entries. With an entry length of 10 an entry takes 11
    // characters, so 15 stored characters become 22, and an empty text stays empty.
    return stored.leftJustified((stored.size() + entry - 1) / entry * entry, ' ');
}

QString choiceKey(const QString& groupCode, int serial) {
    return padded(groupCode, 20) + rightAligned(serial, 10);
}

void applyFontText(const QString& fontText, QString& fontName, int& fontSize) {
    const QString text = fontText.trimmed();
    const int first = text.indexOf(',');
    if (first < 0)
        return;
    const QString name = text.left(first).trimmed();
    const int second = text.indexOf(',', first + 1);
    // The size stands between the first and the second comma: a text with one comma names the font alone.
    const QString size = second < 0 ? QString() : text.mid(first + 1, second - first - 1).trimmed();
    if (name.isEmpty())
        return;
    fontName = name;
    // A size that is no number keeps the one there.
    if (const auto number = Decimal::parse(size); number && !size.isEmpty())
        fontSize = int(number->toInt());
}

LineMarks lineMarks(const Host& host) {
    if (host.settings.english())
        return {host.globals.attachName, host.globals.service, host.globals.discountName, "Plus_tax"};
    return {"附", "服務費", "折", "三聯"};
}

void totalOrder(OrderHost& host, const TotalsRule& rule) {
    const OrderLines& l = orderLines();
    const int amountDecimals = host.settings.amountMask().decimals;
    const LineMarks marks = rule.englishMarks ? lineMarks(host) : LineMarks{"附", "服務費", "折", "三聯"};
    Decimal amount, discount, quantity;
    for (const Record& line : host.order.lines) {
        // Rounded line by line before adding, so the amount equals the sum of the rounded line
        // amounts.
        const Decimal lineAmount = (line[l.tradeqty] * line[l.saleprice]).rounded(amountDecimals);
        amount += lineAmount;
        const QString kind = line[l.okind].trimmed();
        // A discount line counts in the amount as well; the discount is a separate sum of those
        // same lines.
        if (kind == marks.discount)
            discount += lineAmount;
        const QString name = line[l.goodname2];
        // From here on only the quantity is concerned: a line left out has already been added to
        // the amount.
        if (rule.leftOutKinds.contains(kind) || name.trimmed() == marks.service ||
            (rule.leftOutSubLines && name.startsWith('-')))
            continue;
        quantity += line[l.tradeqty].rounded(rule.lineQuantityDecimals);
    }
    OrderFields& f = host.fields;
    f.amount = amount;
    f.discount = discount;
    f.totalQuantity = quantity.rounded(host.settings.quantityMask().decimals);
    // For other invoice kinds the tax field keeps what the user typed, and the grand total below
    // includes it.
    if (f.invoiceKind.trimmed() == marks.addsTax) {
        const bool header = rule.rateFromHeader || host.settings.taxRateFromOrder();
        const Decimal rate = header ? host.order.header[orderHeader().taxrate] : Decimal(5);
        f.tax = (amount * rate / 100).rounded(amountDecimals);
    }
    f.grandTotal = f.tax + amount;
}

Decimal keyPrice(const Source& source, const QString& goodsNo, const Decimal& rowPrice) {
    const db::Goods& goods = source.tables().goods;
    const auto master = source.rows.first(from(goods).where(goods.goodno == goodsNo.trimmed()));
    if (!master || (*master)[goods.listprice].isZero())
        return rowPrice;
    return (*master)[goods.listprice];
}

Query groupItems(const GroupItems& items, const QString& group) {
    return from(items).where(items.gtstno == group.trimmed()).orderBy({items.line_no});
}

int firstLineOfPress(const Order& order, int pressSerial) {
    for (int i = 0; i < order.lines.size(); ++i)
        if (order.lines[i][orderLines().bpkno] == pressSerial)
            return i;
    return -1;
}

int nextLineNumber(const Order& order) {
    // Starts at 0, so an order without lines gives 1.
    Decimal highest;
    for (const Record& line : order.lines)
        highest = std::max(highest, line[orderLines().line_no]);
    return int(highest.toInt()) + 1;
}

int takeLineSerial(Order& order) {
    // The counter lives in the header and only goes up here, so removing a line does not free its
    // serial, whereas nextLineNumber can give the number of a removed last line again.
    const int serial = int(order.header[orderHeader().imaxno].toInt()) + 1;
    order.header.set(orderHeader().imaxno, serial);
    return serial;
}

int takePressSerial(Order& order) {
    const int serial = int(order.header[orderHeader().bmaxno].toInt()) + 1;
    order.header.set(orderHeader().bmaxno, serial);
    return serial;
}

} // namespace pdvex::touch
