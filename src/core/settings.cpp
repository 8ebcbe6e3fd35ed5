/*
 * Turns the JSON of a settings file into twenty strings addressed by position plus some plain
 * fields, and back again. Loading starts from a default object and lets stored values replace the
 * defaults through setVariable; saving writes what variables() lists, so the two must agree on
 * names and kinds. Reads and writes by position go through getnmark and setmark, which count
 * display widths and put a blank for half a character, so that later positions stay where they
 * are.
 */
#include "core/settings.h"

#include "platform/desktop/files.h"
#include "platform/values/error.h"
#include "platform/values/text.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

namespace pdvex {
namespace {

// A name's place here is its index in strings_, so the count must match that array: ' ' is 0, '2'
// is 1, '0' is 9 and 'a' is 10. There is no '1'.
constexpr std::string_view kStringNames = " 234567890abcdefghij";

// A field missing from both this table and kNumbers is neither saved nor loaded. The names must be
// in lower case, because setVariable lowers the name it is given before comparing.
constexpr std::pair<const char*, QString Settings::*> kTexts[] = {
    {"_xtitle", &Settings::title},
    {"_xaddress", &Settings::address},
    {"_xtel", &Settings::tel},
    {"_xfax", &Settings::fax},
    {"_xmail", &Settings::mail},
    {"_xip", &Settings::ip},
    {"_xetitle", &Settings::etitle},
    {"_xeaddress1", &Settings::eaddress1},
    {"_xeaddress2", &Settings::eaddress2},
    {"_xtemppath", &Settings::temppath},
    {"_xbkdisk", &Settings::bkdisk},
    {"_xbkdir", &Settings::bkdir},
    {"_xprgver", &Settings::prgver},
    {"_xtouchmode", &Settings::touchmode},
    {"_xlog_head", &Settings::logHead},
    {"_xprogram", &Settings::program},
    {"_xsqldriver", &Settings::sqlDriver},
};
constexpr std::pair<const char*, int Settings::*> kNumbers[] = {
    {"_xformrgb", &Settings::formrgb},
    {"_xcpymk", &Settings::cpymk},
};

size_t indexOf(char k) {
    // Capitals find the same string: 'C' and 'c' both give 12.
    const size_t index = kStringNames.find(QChar(k).toLower().toLatin1());
    if (index == std::string_view::npos)
        throw Error(QString("沒有參數字串 _xsysmark") + QChar(k));
    return index;
}

// Trimming drops the blank that names the first string: ' ' gives _xsysmark, '2' gives _xsysmark2.
QString variableOf(char k) {
    return (QString("_xsysmark") + QChar(k)).trimmed();
}

/// A string as it is used, from what the file holds of it.
QString completed(char k, const QString& stored) {
    // Letters come after the digits and the blank in ASCII. Their strings keep the length they
    // were stored with.
    if (k >= 'a')
        return isBlank(stored) ? QString(Settings::kLength, u'0') : stored;
    // A blank numbered string becomes 400 zeros followed by 100 blanks; the first string stays
    // blank.
    return padToWidth(k != Settings::kFirst && isBlank(stored) ? QString(400, u'0') : stored,
                      Settings::kLength);
}

/// What follows the first `width` positions; a character that they split leaves a blank.
QString after(const QString& text, int width) {
    // With "A中B" and a width of 2, the head is just "A", since 中 would be split; cutting at 3 then
    // skips 中 whole, and the result is " B".
    const QString head = cutToWidth(text, width);
    if (textWidth(head) == width || head.size() == text.size())
        return text.sliced(head.size());
    return u' ' + text.sliced(cutToWidth(text, width + 1).size());
}

/// The first `width` positions, likewise.
QString upTo(const QString& text, int width) {
    // The clamp stops padding beyond the text's end and makes a negative width give an empty
    // string.
    return padToWidth(text, std::clamp(width, 0, textWidth(text)));
}

} // namespace

Settings::Settings() {
    for (const char k : kStringNames)
        strings_[indexOf(k)] = completed(k, {});
}

Settings Settings::load(const QString& path) {
    return fromBytes(readFile(path), path);
}

namespace {

QString damageOf(const QString& path, const QString& where) {
    return QString("系統參數檔 %1 已損毀(%2)").arg(QDir::toNativeSeparators(path), where);
}

} // namespace

DamagedSettings::DamagedSettings(const QString& path, const QString& where)
    : Error(damageOf(path, where) + ",請修正或由備份還原"), damage_(damageOf(path, where)) {}

Settings Settings::fromBytes(const QByteArray& bytes, const QString& path) {
    const auto damaged = [&](const QString& where) { return DamagedSettings(path, where); };
    QJsonParseError syntax;
    const QJsonObject stored = QJsonDocument::fromJson(bytes, &syntax).object();
    // A valid document that is not an object passes this check as an empty object, and fails the
    // next one.
    if (syntax.error != QJsonParseError::NoError)
        throw damaged(syntax.errorString());
    // Going on without the first string would switch the passwords off.
    if (!stored.contains(variableOf(kFirst)))
        throw damaged(variableOf(kFirst));

    Settings settings;
    // The defaults supply both the names to look for and the kind each must have; other names in
    // the file are ignored and so vanish at the next save.
    for (const auto& [name, standard] : Settings().variables()) {
        const QJsonValue value = stored[name];
        // A missing or non-numeric number reads as 0, whereas a text of the wrong type, null
        // included, counts as damage and a missing one keeps its default.
        if (standard.kind() == Value::Kind::Number)
            settings.setVariable(name, value.toInt());
        else if (value.isString())
            settings.setVariable(name, value.toString());
        else if (!value.isUndefined())
            throw damaged(name);
    }
    // Black is also 0, so it cannot be kept as a colour.
    if (settings.formrgb == 0)
        settings.formrgb = kDefaultColour;
    if (isBlank(settings.prgver))
        settings.prgver = Settings().prgver;
    return settings;
}

void Settings::save(const QString& path) const {
    writeFile(path, bytes());
}

QByteArray Settings::bytes() const {
    QJsonObject stored;
    for (const auto& [name, value] : variables())
        stored[name] =
            value.kind() == Value::Kind::Number ? QJsonValue(value.number().toInt()) : value.text();
    return QJsonDocument(stored).toJson();
}

QString Settings::getnmark(char k, int pos, int len) const {
    return pos < 1 ? QString() : upTo(after(strings_[indexOf(k)], pos - 1), len);
}

void Settings::setmark(char k, int pos, int len, const QString& text) {
    // Position 499 with a length of 2 ends at 500 and is allowed; 500 with 2 is refused before
    // anything changes.
    const int last = pos + len - 1;
    if (pos < 1 || len < 0 || last > kLength)
        throw Error(QString("參數位置 %1-%2 超出範圍").arg(pos).arg(last));
    QString& string = strings_[indexOf(k)];
    // A lettered string that ends before pos is first filled with blanks up to it.
    string = padToWidth(string, pos - 1) + padToWidth(text, len) + after(string, last);
}

int Settings::number(SettingPlace place) const {
    return int(Decimal::leading(at(place)).toInt());
}

DateForm Settings::dateForm() const {
    // A blank reads as 0 and so falls to the default, like any number other than 1 to 3.
    switch (number(kDateFormAt)) {
    case 1:
        return DateForm::MonthDayYear;
    case 2:
        return DateForm::YearMonthDay;
    case 3:
        return DateForm::DayMonthYear;
    default:
        return DateForm::Taiwan;
    }
}

Settings::Phrases Settings::phrases() const {
    if (holds(kPhrasesAt, '0'))
        return Phrases::OfGroup;
    return holds(kPhrasesAt, '2') ? Phrases::FromServer : Phrases::WithShared;
}

std::vector<std::pair<QString, Value>> Settings::variables() const {
    std::vector<std::pair<QString, Value>> all;
    for (const char k : kStringNames)
        all.emplace_back(variableOf(k), strings_[indexOf(k)]);
    for (const auto& [name, member] : kTexts)
        all.emplace_back(name, this->*member);
    for (const auto& [name, member] : kNumbers)
        all.emplace_back(name, this->*member);
    return all;
}

bool Settings::setVariable(const QString& name, const Value& value) {
    const QString wanted = name.trimmed().toLower();
    if (value.kind() == Value::Kind::Text) {
        for (const char k : kStringNames) {
            if (wanted == variableOf(k)) {
                // Blank text brings back the string's defaults instead of emptying it.
                strings_[indexOf(k)] = completed(k, value.text());
                return true;
            }
        }
        for (const auto& [known, member] : kTexts) {
            if (wanted == known) {
                this->*member = value.text();
                return true;
            }
        }
    } else if (value.kind() == Value::Kind::Number) {
        for (const auto& [known, member] : kNumbers) {
            if (wanted == known) {
                this->*member = int(value.number().toInt());
                return true;
            }
        }
    }
    return false;
}

} // namespace pdvex
