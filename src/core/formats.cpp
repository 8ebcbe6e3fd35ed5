/*
 * Builds input and display pictures from a width and a count of decimals, and turns numbers and
 * dates into text; the functions share no state.
 */
#include "core/formats.h"

#include "platform/values/mask.h"
#include "platform/values/text.h"

namespace pdvex {
namespace {

QString nines(int count) {
    // A width too small for its decimals gives a negative count, which yields no nines.
    return QString(std::max(count, 0), u'9');
}

} // namespace

QString getimk(int width, const QString& decimals) {
    if (isBlank(decimals) || decimals == u"0")
        return nines(width);
    const int places = int(Decimal::leading(decimals).toInt());
    return nines(width - places - 1) + u'.' + nines(places);
}

QString getpiccomma(int width, int decimals) {
    QString picture = "9,999,999,999,999,999,999";
    if (decimals > 0)
        picture += u'.' + nines(std::min(decimals, 7));
    picture = picture.right(width);
    // The cut can begin on a comma: width 4 without decimals leaves ",999", which becomes "9,999".
    return picture.startsWith(u',') ? u'9' + picture : picture;
}

QString getcomma(const Decimal& value, int width, int decimals) {
    // Rounding comes first because it can add a digit to the whole part, as 999.995 does at two
    // decimals.
    const Decimal number = value.rounded(decimals);
    // Decimals give way to the whole part; with room for none, the commas go too.
    const int room = width - int(number.abs().truncated().toString().size()) - 1;
    // For 123456.78 in width 8 with 2 decimals, room is 1: one decimal stays, and the text is
    // padded to 9.
    const Mask mask{.decimals = std::max(0, std::min(room, decimals)), .commas = decimals == 0 || room > 0};
    return mask.format(number).rightJustified(width + (width - decimals - 2) / 3);
}

QString capdate(QDate date) {
    static constexpr const char* kMonths[] = {"JAN.", "FEB.", "MAR.", "APR.", "MAY",  "JUN.",
                                              "JUL.", "AUG.", "SEP.", "OCT.", "NOV.", "DEC."};
    if (!date.isValid())
        return {};
    return QString::asprintf("%s %d ,%04d", kMonths[date.month() - 1], date.day(), date.year());
}

int GetMmaxday(int year, int month) {
    return QDate(year, month, 1).daysInMonth();
}

} // namespace pdvex
