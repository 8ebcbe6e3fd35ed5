/*
 * Carries out a touch on an option key: a size, a seasoning or set-meal item, a taste or a
 * flavour. Except for sizes, which hold a single serial, what is chosen is kept as a string of
 * fixed-width entries, each led by a comma, and the marks on the keys, the names and the
 * add-prices are worked out again from that string. Size and item touches fill the host's choices
 * and option fields, a taste touch rewrites lines of the open order and its totals, and a flavour
 * touch fills the host's flavour fields.
 */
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
    // The comma ties the match to the start of an entry. `length` must be the full entry length:
    // 30 for a set-meal entry of 35 would leave its five quantity characters behind in the string.
    // Searching again from the start also removes duplicates.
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
    // Each step jumps over a whole entry to the next comma. The comparison takes only the 30
    // characters of the key, so a set-meal quantity after them does not matter.
    for (int at = choices.indexOf("," + padded(group, 20)); at >= 0;
         at = choices.indexOf("," + padded(group, 20), at + 1 + entryLength))
        if (choices.mid(at + 1, 30) != key)
            ++count;
    return count;
}

// Only one size can be chosen: its serial replaces the whole of `smemo`, and the loop over the pad
// then unmarks the other keys. The name and price are read from the size table afterwards.
// Unchoosing has to clear the prices itself, because the table loop sets them only for a size that
// matches.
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
    const Source source = host.source();
    const GoodsSizes& s = source.tables().tsmmgs;
    QString text;
    for (const Record& size : source.rows.select(from(s)
                                                     .where(s.kpkno == host.ptskno &&
                                                            s.tsmno == padded(host.ptsmenuno, 10).trimmed() &&
                                                            s.gpkno == host.ptsgno)
                                                     .orderBy({s.line_no}))) {
        // Both sides are serials right-aligned in 10 characters, so serial 1 does not match a
        // chosen 11.
        if (!c.smemo.contains(rightAligned(size[s.pkno], 10)))
            continue;
        text += "," + size[s.sizename].trimmed();
        host.optionFields.price3 = c.sizePrice = size[s.listprice];
    }
    c.smemon = host.optionFields.text1 = dropLeadingComma(text);
}

/// A touch on a seasoning or set-meal item key, step by step: the group's one-only or most-items rule, the
/// item into or out of the choices, the pad's marks, and the texts and add-prices of all the goods'
/// groups.
class ItemChoice {
public:
    // `choices_` refers to the host's own string, so each step's change is at once visible to the
    // next step and to the host. An entry is the 30-character key, followed for a set meal by the
    // quantity in 5 more characters. A key without a group code of its own falls back on the
    // host's current group.
    ItemChoice(PadHost& host, const QString& container, Key& touched, bool setMeal)
        : host_(host),
          touched_(touched),
          setMeal_(setMeal),
          source_(host.source()),
          t_(source_.tables()),
          items_(setMeal ? t_.tststgi : t_.tststm),
          choices_(setMeal ? host.choices.pmemo : host.choices.omemo),
          entry_(setMeal ? 35 : 30),
          key_(choiceKey(touched.groupCode.isEmpty() ? host.ptsgsno : touched.groupCode, touched.serial)),
          group_(key_.left(20)),
          row_(source_.rows.first(
              from(items_).where(items_.gtstno == group_.trimmed() && items_.pkno == touched.serial))),
          pad_(host.pad(container)) {}

    /// An item that is its group's only one takes the group's others out; a group at its most items
    /// refuses another. False then.
    bool keepGroupRule() {
        // An item that is not on file has neither limit, and the one-only rule goes before the
        // most-items rule. The count leaves out the touched item itself: with a limit of 3, a
        // fourth item meets three others and is refused, while unchoosing one of three meets only
        // two and goes through.
        const int one = row_ ? asInt((*row_)[items_.oneflag]) : 0,
                  most = row_ ? asInt((*row_)[items_.maxflag]) : 0;
        if (one > 0) {
            for (Key& other : pad_.keys) {
                const QString otherKey = choiceKey(group_, other.serial);
                if (!other.visible || otherKey == key_ || !choices_.contains("," + otherKey))
                    continue;
                other.selected = false;
                other.quantity = 0;
                choices_ = without(choices_, otherKey, entry_);
            }
        } else if (most > 0 && chosenInGroup(choices_, group_, key_, entry_) >= most) {
            host_.msgbox("S 最多只能選" + QString::number(most) + "項");
            return false;
        }
        return true;
    }

    /// The item into the choices, with its quantity for a set meal that asks for one, or out of them
    /// when it was chosen. False when a quantity window was left without one.
    bool toggle() {
        if (touched_.selected) {
            touched_.selected = false;
            touched_.quantity = 0;
            choices_ = without(choices_, key_, entry_);
            return true;
        }
        Decimal quantity = 1;
        // The window is given the key's present quantity. An answer of 0 or less leaves before the
        // key or the string is changed for this item.
        if (setMeal_ && row_ && (*row_)[items_.qtyflag] == 1)
            quantity = host_.itemQuantityWindow(touched_.quantity);
        if (quantity <= 0)
            return false;
        touched_.selected = true;
        if (setMeal_) {
            const int at = choices_.indexOf("," + key_);
            // An item already in the string gets its quantity overwritten in place, so it never
            // appears twice. The quantity starts at 31, after the comma and the 30-character key,
            // and must fit in 5 characters or the entries behind it would shift.
            if (at < 0)
                choices_ += "," + key_ + rightAligned(quantity, 5);
            else
                choices_.replace(at + 31, 5, rightAligned(quantity, 5));
        } else if (!choices_.contains("," + key_)) {
            choices_ += "," + key_;
        }
        return true;
    }

    /// Each key of the pad marked as its item is chosen, with its quantity for a set meal.
    void markPad() {
        // The marks are read back from the string, not from the touch, so keys whose items the
        // one-only rule took out lose theirs too. A hidden key is never marked, even when its item
        // is chosen.
        for (Key& member : pad_.keys) {
            const QString memberKey = choiceKey(group_, member.serial);
            const int at = choices_.trimmed().isEmpty() ? -1 : choices_.indexOf("," + memberKey);
            member.selected = member.visible && at >= 0;
            if (setMeal_)
                member.quantity = at >= 0 ? quantityAt(at) : Decimal();
            refreshOptionKey(host_, member);
        }
    }

    /// The texts and add-prices over every group of the goods, into the choices and the window's fields;
    /// a set meal's own add-price replaces the sum.
    void showTotals() {
        std::optional<Record> header;
        if (setMeal_)
            header = source_.rows.first(
                from(t_.tststg).where(t_.tststg.gtstno == padded(host_.ptsgsno, 20).trimmed()));
        // With this mark an item's add-price counts once per unit: 10 with a quantity of 3 shows
        // "(+30)" and adds 30. Without it the quantity is ignored, showing "(+10)" and adding 10.
        const bool perUnit = header && (*header)[t_.tststg.addmark] == 1;
        QString text;
        Decimal sum;
        // Everything is summed again over all groups of the goods, since the pad shows one group
        // while the price covers them all. The names therefore follow the order of the tables, not
        // the order of the touches.
        for (const Record& groupRow : groupsOfGoods()) {
            // The group rows come from one of three tables, so the column is looked up by name.
            const QString code = groupRow.at(groupRow.shape().find(QString("gtstno"))).text();
            for (const Record& item : source_.rows.select(groupItems(items_, code))) {
                const int at = choices_.indexOf("," + choiceKey(code, asInt(item[items_.pkno])));
                if (at < 0)
                    continue;
                const Decimal add = item[items_.addprice];
                text += "," + (setMeal_ ? item[items_.pkgoodname] : item[items_.tstname]).trimmed();
                if (setMeal_ && perUnit) {
                    const Decimal quantity = quantityAt(at);
                    text += "(+" + wholeText(add * quantity) + ")";
                    sum += (add * quantity).rounded(host_.settings.amountMask().decimals);
                } else {
                    // The text shows the add-price rounded to a whole number, but the sum takes it
                    // unrounded.
                    if (!add.isZero())
                        text += "(+" + wholeText(add) + ")";
                    sum += add;
                }
            }
        }
        text = dropLeadingComma(text);
        Choices& c = host_.choices;
        if (setMeal_) {
            c.pmemon = host_.optionFields.text1 = text;
            c.paddPrice = host_.optionFields.price3 = sum;
            // Only a price above 0 replaces the sum; the text still lists the items' own
            // add-prices.
            if (header && (*header)[t_.tststg.taddpri] > 0)
                c.paddPrice = host_.optionFields.price3 = (*header)[t_.tststg.taddpri];
        } else {
            c.omemon = host_.optionFields.text2 = text;
            c.oaddPrice = host_.optionFields.price4 = sum;
        }
    }

private:
    Decimal quantityAt(int at) const {
        // Skips the comma and the 30-character key; a quantity that cannot be read counts as 0.
        return Decimal::parse(choices_.mid(at + 31, 5).trimmed()).value_or(Decimal());
    }

    /// The groups of the goods: its set-meal groups, its own seasoning groups or its kind's.
    RowSet groupsOfGoods() {
        const QString menu = padded(host_.ptsmenuno, 10).trimmed();
        if (setMeal_)
            return source_.rows.select(from(t_.tsmmgp).where(t_.tsmmgp.tsmno == menu &&
                                                             t_.tsmmgp.kpkno == host_.ptskno &&
                                                             t_.tsmmgp.gpkno == host_.ptsgno));
        // "0" selects the groups tied to this goods. With other values the groups of its kind
        // apply, and the goods number plays no part in the search.
        if (host_.podatatype == u"0")
            return source_.rows.select(from(t_.tsmmgt).where(t_.tsmmgt.tsmno == menu &&
                                                             t_.tsmmgt.kpkno == host_.ptskno &&
                                                             t_.tsmmgt.gpkno == host_.ptsgno));
        return source_.rows.select(
            from(t_.tsmmkt).where(t_.tsmmkt.tsmno == menu && t_.tsmmkt.kpkno == host_.ptskno));
    }

    // Members are initialised in the order declared here, which matters: `t_` comes from
    // `source_`, `group_` is cut from `key_`, and `row_` needs `source_`, `items_` and `group_`.
    // Moving one above what it reads would use it before it exists.
    PadHost& host_;
    Key& touched_;
    const bool setMeal_;
    const Source source_;
    const Tables& t_;
    const GroupItems& items_;
    QString& choices_;
    const int entry_;
    const QString key_, group_;
    const std::optional<Record> row_;
    Pad& pad_;
};

bool itemChoice(PadHost& host, const QString& container, Key& touched, bool setMeal) {
    ItemChoice choice(host, container, touched, setMeal);
    // The group rule comes first, so that a refused item is not added. A false from either step
    // skips the marks and totals, which both read the finished string.
    if (!choice.keepGroupRule() || !choice.toggle())
        return false;
    choice.markPad();
    choice.showTotals();
    return true;
}

/// Puts the taste of the key into the choice string or takes it out, marks the pad and gives the
/// names and the surcharge of the choice.
std::pair<QString, Decimal> chooseTaste(PadHost& host, Pad& pad, Key& touched, QString& choices,
                                        const Source& source) {
    // The padding keeps codes apart: "1" followed by nine blanks does not match inside ",10", as a
    // bare "1" would.
    const QString code = padded(touched.tasteNo, 10);
    touched.selected = !touched.selected;
    if (touched.selected) {
        if (!choices.contains("," + code))
            choices += "," + code;
    } else {
        choices = without(choices, code, 10);
    }
    for (Key& key : pad.keys) {
        // A key counts as selected only while it is visible, but the names and the sum below also
        // take in chosen tastes whose keys are hidden or not on this pad.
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
    // Goes through all tastes by number, so the names come out in that order whatever the order of
    // the touches.
    for (const Record& taste : source.rows.select(from(t).orderBy({t.tasteno}))) {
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
        // Mode 0 is a size and mode 2 a set-meal item; other modes are treated as seasoning. False
        // means that the item was refused, that its quantity window was left without one, or that
        // the tables could not be read.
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

// Changes the line under the cursor directly, without a confirming step: its taste names,
// surcharge and choice string, then the sale price, then the order's totals. Without a current
// line nothing happens.
bool touchTaste(PadHost& host, int number) {
    Record* line = host.order.currentLine();
    if (!line)
        return false;
    const OrderLines& l = orderLines();
    const LineMarks marks = lineMarks(host);
    Pad& pad = host.pad(pads::menus);
    Key& touched = pad.key(number);
    // The field drops its trailing blanks, so a stored ",01" is filled up to a comma and ten
    // characters again. Otherwise the last taste would not be found by its padded code.
    host.tasteChoice = choiceString((*line)[l.omemo], 10);
    const bool before = touched.selected;
    try {
        // A copy is worked on, so that a failing read of the tastes leaves the host's string and
        // the order line as they were.
        QString choices = host.tasteChoice;
        const auto [names, sum] = chooseTaste(host, pad, touched, choices, host.source());
        host.tasteChoice = choices;
        for (Key& key : pad.keys)
            key.checked = key.selected && key.selectionMark;
        line->set(l.rem, names).set(l.oaddpri, sum).set(l.omemo, choices);
        int remembered = host.order.current;
        if (line->value(l.okind).text().trimmed() != marks.attached) {
            // Built from the base price each time, so repeated touches do not pile up: 100 with a
            // taste of 10 and a set-meal add-price of 20 gives 130. It has to follow the line
            // above, whose new surcharge it reads.
            line->set(l.saleprice, (*line)[l.saleprice2] + (*line)[l.oaddpri] + (*line)[l.paddpri]);
        } else {
            // A taste on a set-meal item is charged on the goods that the set meal belongs to.
            const Decimal press = (*line)[l.bpkno];
            Decimal items;
            // The current line is among these and already holds its new surcharge, so the sum
            // covers every item line of the press.
            for (const Record& each : host.order.lines)
                if (each[l.bpkno] == press && each[l.okind].trimmed() == marks.attached)
                    items += each[l.oaddpri];
            remembered = -1;
            for (int i = 0; i < host.order.lines.size(); ++i) {
                Record& each = host.order.lines[i];
                // The first line of the press that is not an item line carries the charge, and the
                // cursor moves to it.
                if (each[l.bpkno] != press || each[l.okind].trimmed() == marks.attached)
                    continue;
                each.set(l.oaddpri, items).set(l.saleprice, each[l.saleprice2] + items + each[l.paddpri]);
                remembered = i;
                break;
            }
        }
        // Must come after the price changes, since it multiplies the sale prices. Item lines are
        // not among the kinds left out here, so their quantity counts unless their name excludes
        // them.
        totalOrder(host, {{marks.discount}, true, 0, true});
        // When the press has no line to charge, the cursor goes to the last line of the order.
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
    const Source local = host.sources.current(false);
    // The string is used as it stands, without filling up blanks, so its last entry must still
    // have its full ten characters.
    QString choices = host.flavourMemo;
    const auto [names, sum] = chooseTaste(host, pad, touched, choices, local);
    // Here each selected key is checked, whereas touchTaste also asks for the key's selection
    // mark.
    for (Key& key : pad.keys)
        key.checked = key.selected;
    host.optionFields.text2 = host.flavourNames = names;
    host.flavourMemo = choices;
    host.flavourAddPrice = sum;
    host.refresh();
    return true;
}

} // namespace pdvex::touch
