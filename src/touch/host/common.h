#pragma once

#include "touch/host/order_host.h"

/// Small rules that several kinds of touch button share.
namespace pdvex::touch {

/// `msgbox`'s texts that more than one control shows.
namespace say {
inline const QString noChannel = "S 無法建立通道,請重新進入系統";
inline const QString channelNotMade = "S 通道無法建立,請重新進入系統";
} // namespace say

/// A key text padded with blanks or cut to `width` characters, as the tables' keys are compared.
QString padded(const QString& text, int width);
/// A number right-aligned in `width` characters, as the choice keys hold serials and quantities.
QString rightAligned(const Decimal& number, int width, int decimals = 0);
/// A choice string as it was built, from a field that dropped the blanks at its end: each entry is a
/// comma and `entryLength` characters.
QString choiceString(const QString& stored, int entryLength);

/// The 30-character key of an option: the group code in 20, the serial right-aligned in 10.
QString choiceKey(const QString& groupCode, int serial);

/// The font text of a button or a table: a name, a comma, a size, a comma, anything. A text without a
/// comma changes nothing; a blank name changes nothing; a blank size keeps the size.
void applyFontText(const QString& fontText, QString& fontName, int& fontSize);

/// The marks of the kinds of line, in the language of the screen.
struct LineMarks {
    QString attached; ///< set-meal item lines
    QString service;  ///< the name of the service-charge line
    QString discount;
    QString addsTax; ///< the invoice kind that adds tax
};
LineMarks lineMarks(const Host& host);

/// How an order's quantity and tax are worked out: the controls that total an order differ in these.
struct TotalsRule {
    QStringList leftOutKinds;     ///< kind marks whose quantity does not count
    bool leftOutSubLines = true;  ///< names that begin with "-" do not count
    int lineQuantityDecimals = 0; ///< each line's quantity is rounded to these first
    bool rateFromHeader = true;   ///< else 5 % unless position 235 of string 4 is '!'
    bool englishMarks = true;     ///< the marks and the taxed invoice kind follow English mode, else Chinese
};

/// Fills the host's amount, discount, tax, grand total and total quantity from the order's lines.
void totalOrder(OrderHost& host, const TotalsRule& rule);

/// The price that a goods key shows: the goods master's list price, or the menu row's own when the goods
/// is not on file or its master price is 0. Throws SourceFailure.
Decimal keyPrice(const Source& source, const QString& goodsNo, const Decimal& rowPrice);

/// The items of a seasoning or set-meal group, in their order.
Query groupItems(const GroupItems& items, const QString& group);

/// The first line of a press of the order with this press serial, or -1.
int firstLineOfPress(const Order& order, int pressSerial);
/// The next line number: the highest of the order's lines plus one.
int nextLineNumber(const Order& order);
/// Raises the line serial counter of the order and gives the new serial.
int takeLineSerial(Order& order);
int takePressSerial(Order& order);

/// A colour number as red + 256 × green + 65536 × blue.
constexpr int colourOf(int red, int green, int blue) {
    return red + 256 * green + 65536 * blue;
}

} // namespace pdvex::touch
