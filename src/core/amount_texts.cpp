/*
 * Writes amounts as text in two independent ways, as a cost code and in capital numerals.
 */
#include "core/amount_texts.h"

#include "platform/values/error.h"

namespace pdvex {

QString ntop(const Decimal& amount, const QString& code, int decimals) {
    constexpr int kSymbols = 13;
    const QString alphabet = code.left(kSymbols).leftJustified(kSymbols, u' ');
    const QString symbols = "0123456789.+-";
    QString coded;
    // With the code ABCDEFGHIJ, 12.50 at two decimals becomes "BC FA": the point is the eleventh
    // symbol and falls on the padding.
    for (const QChar c : amount.toString(std::clamp(decimals, 0, 9))) {
        const qsizetype place = symbols.indexOf(c);
        coded += place < 0 ? c : alphabet[place];
    }
    return coded;
}

QString capprice(const Decimal& amount) {
    constexpr int kPlaces = 8;
    const qint64 whole = amount.abs().rounded(0).toInt();
    if (whole >= 100'000'000)
        throw Error(QString("金額 %1 超過 99,999,999,無法寫成大寫").arg(amount.rounded(0).toString()));
    const QString numerals = "零壹貳參肆伍陸柒捌玖";
    const QString units = "仟佰拾 仟佰拾 ";
    const QString digits = QString::number(whole).rightJustified(kPlaces, u'0');
    QString text = amount.rounded(0) < 0 ? "＜負＞" : "";
    for (int place = 0; place < kPlaces; ++place) {
        if (const int digit = digits[place].digitValue(); digit > 0)
            text += numerals[digit] + QString(units[place]).trimmed();
        // Place 3 is the last digit of the ten-thousands group. For 50001 the digits are 00050001,
        // which gives 伍, then 萬, then 壹: 伍萬壹圓整. Zeros are left out.
        if (place == 3 && whole >= 10'000)
            text += u'萬';
    }
    return text + "圓整";
}

} // namespace pdvex
