#include "touch/pads/options.h"

#include "touch/pads/pads.h"

namespace pdvex::touch {
namespace {

int asInt(const Decimal& number) {
    return int(number.toInt());
}

QString wholeText(const Decimal& number) {
    return number.rounded(0).toString(0);
}

/// Without each comma-and-key entry (of `length` characters after the comma) that holds the key.
QString without(QString choices, const QString& key, int length) {
    for (int at = choices.indexOf("," + key); at >= 0; at = choices.indexOf("," + key))
        choices.remove(at, 1 + length);
    return choices;
}

QString dropLeadingComma(const QString& text) {
    return text.startsWith(',') ? text.mid(1) : text;
}

/// How many of the group's items the choices hold besides this one, on every page of the group.
int chosenInGroup(const QString& choices, const QString& group, const QString& key, int entryLength) {
    int count = 0;
    for (int at = choices.indexOf("," + padded(group, 20)); at >= 0;
         at = choices.indexOf("," + padded(group, 20), at + 1 + entryLength))
        if (choices.mid(at + 1, 30) != key)
            ++count;
    return count;
}

void sizeChoice(PadHost& host, Key& touched) {
    Choices& c = host.choices;
    if (!touched.selected) {
        touched.selected = true;
        c.smemo = rightAligned(touched.serial, 10);
    } else {
        touched.selected = false;
        c.smemo.clear();
        host.optionFields.price3 = 0;
        c.sizePrice = 0; // a size chosen and unchosen again is not charged
    }
    for (Key& key : host.pad(pads::menus).keys) {
        key.selected = !c.smemo.trimmed().isEmpty() && key.serial == c.smemo.trimmed().toInt();
        refreshOptionKey(host, key);
    }
    Source& source = host.source();
    const GoodsSizes& s = source.tables().tsmmgs;
    QString text;
    for (const Record& size :
         source.select(from(s)
                           .where(s.kpkno == host.ptskno && s.tsmno == padded(host.ptsmenuno, 10).trimmed() &&
                                  s.gpkno == host.ptsgno)
                           .orderBy({s.line_no}))) {
        if (!c.smemo.contains(rightAligned(size[s.pkno], 10)))
            continue;
        text += "," + size[s.sizename].trimmed();
        host.optionFields.price3 = c.sizePrice = size[s.listprice];
    }
    c.smemon = host.optionFields.text1 = dropLeadingComma(text);
}

bool itemChoice(PadHost& host, const QString& container, Key& touched, bool setMeal) {
    Choices& c = host.choices;
    Source& source = host.source();
    const Tables& t = source.tables();
    const GroupItems& items = setMeal ? t.tststgi : t.tststm;
    QString& choices = setMeal ? c.pmemo : c.omemo;
    const int entry = setMeal ? 35 : 30;
    const QString key =
        choiceKey(touched.groupCode.isEmpty() ? host.ptsgsno : touched.groupCode, touched.serial);
    const QString group = key.left(20);
    const auto row =
        source.first(from(items).where(items.gtstno == group.trimmed() && items.pkno == touched.serial));
    const int one = row ? asInt((*row)[items.oneflag]) : 0, most = row ? asInt((*row)[items.maxflag]) : 0;
    Pad& pad = host.pad(container);
    if (one > 0) {
        for (Key& other : pad.keys) {
            const QString otherKey = choiceKey(group, other.serial);
            if (!other.visible || otherKey == key || !choices.contains("," + otherKey))
                continue;
            other.selected = false;
            other.quantity = 0;
            choices = without(choices, otherKey, entry);
        }
    } else if (most > 0 && chosenInGroup(choices, group, key, entry) >= most) {
        host.msgbox("S 最多只能選" + QString::number(most) + "項");
        return false;
    }
    if (!touched.selected) {
        Decimal quantity = 1;
        if (setMeal && row && (*row)[items.qtyflag] == 1)
            quantity = host.itemQuantityWindow(touched.quantity);
        if (quantity <= 0)
            return false; // a quantity window left without one chooses nothing
        touched.selected = true;
        if (setMeal) {
            const int at = choices.indexOf("," + key);
            if (at < 0)
                choices += "," + key + rightAligned(quantity, 5);
            else
                choices.replace(at + 31, 5, rightAligned(quantity, 5));
        } else if (!choices.contains("," + key)) {
            choices += "," + key;
        }
    } else {
        touched.selected = false;
        touched.quantity = 0;
        choices = without(choices, key, entry);
    }
    for (Key& member : pad.keys) {
        const QString memberKey = choiceKey(group, member.serial);
        const int at = choices.trimmed().isEmpty() ? -1 : choices.indexOf("," + memberKey);
        member.selected = member.visible && at >= 0;
        if (setMeal)
            member.quantity =
                at >= 0 ? Decimal::parse(choices.mid(at + 31, 5).trimmed()).value_or(Decimal()) : Decimal();
        refreshOptionKey(host, member);
    }
    // The texts and add-prices over every group of the goods.
    const QString menu = padded(host.ptsmenuno, 10).trimmed();
    RowSet groups;
    if (setMeal)
        groups = source.select(from(t.tsmmgp).where(t.tsmmgp.tsmno == menu && t.tsmmgp.kpkno == host.ptskno &&
                                                    t.tsmmgp.gpkno == host.ptsgno));
    else if (host.podatatype == u"0")
        groups = source.select(from(t.tsmmgt).where(t.tsmmgt.tsmno == menu && t.tsmmgt.kpkno == host.ptskno &&
                                                    t.tsmmgt.gpkno == host.ptsgno));
    else
        groups = source.select(from(t.tsmmkt).where(t.tsmmkt.tsmno == menu && t.tsmmkt.kpkno == host.ptskno));
    std::optional<Record> header;
    if (setMeal)
        header = source.first(from(t.tststg).where(t.tststg.gtstno == padded(host.ptsgsno, 20).trimmed()));
    const bool perUnit = header && (*header)[t.tststg.addmark] == 1;
    QString text;
    Decimal sum;
    for (const Record& groupRow : groups) {
        const QString code = groupRow.at(groupRow.shape().find(QString("gtstno"))).text();
        for (const Record& item : source.select(groupItems(items, code))) {
            const QString itemKey = choiceKey(code, asInt(item[items.pkno]));
            const int at = choices.indexOf("," + itemKey);
            if (at < 0)
                continue;
            const Decimal add = item[items.addprice];
            text += "," + (setMeal ? item[items.pkgoodname] : item[items.tstname]).trimmed();
            if (setMeal && perUnit) {
                const Decimal quantity =
                    Decimal::parse(choices.mid(at + 31, 5).trimmed()).value_or(Decimal());
                text += "(+" + wholeText(add * quantity) + ")";
                sum += (add * quantity).rounded(host.settings.amountMask().decimals);
            } else {
                if (!add.isZero())
                    text += "(+" + wholeText(add) + ")";
                sum += add;
            }
        }
    }
    text = dropLeadingComma(text);
    if (setMeal) {
        c.pmemon = host.optionFields.text1 = text;
        c.paddPrice = host.optionFields.price3 = sum;
        if (header && (*header)[t.tststg.taddpri] > 0)
            c.paddPrice = host.optionFields.price3 = (*header)[t.tststg.taddpri];
    } else {
        c.omemon = host.optionFields.text2 = text;
        c.oaddPrice = host.optionFields.price4 = sum;
    }
    return true;
}

/// Puts the taste of the key into the choice string or takes it out, marks the pad and gives the
/// names and the surcharge of the choice.
std::pair<QString, Decimal> chooseTaste(PadHost& host, Pad& pad, Key& touched, QString& choices,
                                        Source& source) {
    const QString code = padded(touched.tasteNo, 10);
    touched.selected = !touched.selected;
    if (touched.selected) {
        if (!choices.contains("," + code))
            choices += "," + code;
    } else {
        choices = without(choices, code, 10);
    }
    for (Key& key : pad.keys) {
        key.selected =
            !choices.trimmed().isEmpty() && choices.contains("," + padded(key.tasteNo, 10)) && key.visible;
        key.sunken = key.selected;
        key.priceText = addPriceText(host, key.price);
        if (host.settings.english())
            key.fontName = "Arial";
    }
    const Tastes& t = source.tables().taste;
    QString names;
    Decimal sum;
    for (const Record& taste : source.select(from(t).orderBy({t.tasteno}))) {
        if (!choices.contains("," + padded(taste[t.tasteno], 10)))
            continue;
        names += "," + taste[t.taname].trimmed();
        sum += taste[t.taprice];
    }
    return {dropLeadingComma(names), sum};
}

} // namespace

bool touchOption(PadHost& host, const QString& container, int number) {
    Key& touched = host.pad(container).key(number);
    try {
        if (touched.mode == 0)
            sizeChoice(host, touched);
        else if (!itemChoice(host, container, touched, touched.mode == 2))
            return false;
        refreshOptionKey(host, touched);
        host.refresh();
        return true;
    } catch (const SourceFailure&) {
        host.msgbox(say::noChannel);
        return false;
    }
}

bool touchTaste(PadHost& host, int number) {
    Record* line = host.order.currentLine();
    if (!line)
        return false;
    const OrderLines& l = orderLines();
    const LineMarks marks = lineMarks(host);
    Pad& pad = host.pad(pads::menus);
    Key& touched = pad.key(number);
    host.tasteChoice = choiceString((*line)[l.omemo], 10);
    const bool before = touched.selected;
    try {
        QString choices = host.tasteChoice;
        const auto [names, sum] = chooseTaste(host, pad, touched, choices, host.source());
        host.tasteChoice = choices;
        for (Key& key : pad.keys)
            key.checked = key.selected && key.selectionMark;
        line->set(l.rem, names).set(l.oaddpri, sum).set(l.omemo, choices);
        int remembered = host.order.current;
        if (line->value(l.okind).text().trimmed() != marks.attached) {
            line->set(l.saleprice, (*line)[l.saleprice2] + (*line)[l.oaddpri] + (*line)[l.paddpri]);
        } else {
            // A taste on a set-meal item is charged on the goods that the set meal belongs to.
            const Decimal press = (*line)[l.bpkno];
            Decimal items;
            for (const Record& each : host.order.lines)
                if (each[l.bpkno] == press && each[l.okind].trimmed() == marks.attached)
                    items += each[l.oaddpri];
            remembered = -1;
            for (int i = 0; i < host.order.lines.size(); ++i) {
                Record& each = host.order.lines[i];
                if (each[l.bpkno] != press || each[l.okind].trimmed() == marks.attached)
                    continue;
                each.set(l.oaddpri, items).set(l.saleprice, each[l.saleprice2] + items + each[l.paddpri]);
                remembered = i;
                break;
            }
        }
        totalOrder(host, {{marks.discount}, true, 0, true});
        host.order.current = remembered >= 0 ? remembered : host.order.lines.size() - 1;
        host.refresh();
        host.refreshGrid();
        host.focusGrid(1);
        host.focusGrid(2);
        return true;
    } catch (const SourceFailure&) {
        touched.selected = before;
        host.msgbox(say::noChannel);
        return false;
    }
}

bool touchFlavour(PadHost& host, int number) {
    Pad& pad = host.pad(pads::flavours);
    Key& touched = pad.key(number);
    // The flavour window always reads the local tastes.
    Source& local = *host.sources.local;
    QString choices = host.flavourMemo;
    const auto [names, sum] = chooseTaste(host, pad, touched, choices, local);
    for (Key& key : pad.keys)
        key.checked = key.selected;
    host.optionFields.text2 = host.flavourNames = names;
    host.flavourMemo = choices;
    host.flavourAddPrice = sum;
    host.refresh();
    return true;
}

} // namespace pdvex::touch
