/*
 * Reads a picture into a width and decimals, and checks and formats numbers by them.
 */
#include "platform/values/mask.h"

namespace pdvex {

// "9,999,999.99" gives width 10, two decimals and commas.
Mask Mask::fromPicture(QStringView picture) {
    const qsizetype point = picture.indexOf(u'.');
    return {.width = int(picture.size() - picture.count(u',')),
            .decimals = point < 0 ? 0 : int(picture.size() - point - 1),
            .commas = picture.contains(u',')};
}

bool Mask::fits(const Decimal& number) const {
    return number.toString(decimals).size() <= width;
}

QString Mask::format(const Decimal& number) const {
    QString text = number.toString(decimals);
    if (commas) {
        const qsizetype firstDigit = text.startsWith(u'-') ? 1 : 0;
        // Works from the right, so positions still to come stay valid. Stopping at firstDigit
        // keeps "-123456" from becoming "-,123,456".
        for (qsizetype at = text.size() - (decimals > 0 ? decimals + 1 : 0) - 3; at > firstDigit; at -= 3)
            text.insert(at, u',');
    }
    return text;
}

} // namespace pdvex
