#include "touch/pads/ordering.h"

#include "touch/display/customer_display.h"
#include "touch/pads/promotions.h"

#include <set>

namespace pdvex::touch {
namespace {

int asInt(const Decimal& number) {
    return int(number.toInt());
}

QString remarkOf(const QString& size, const QString& seasonings) {
    QString rem = size.trimmed();
    if (!seasonings.trimmed().isEmpty())
        rem += "/" + seasonings.trimmed();
    return rem;
}

/// Puts the order back as it was before a press that did not go through, and tells the second screen
/// of the lines that it had shown and that are gone again.
void restore(PadHost& host, const Order& before, bool keepCounters) {
    const OrderLines& l = orderLines();
    std::set<qint64> kept;
    for (const Record& line : before.lines)
        kept.insert(line[l.pkno].toInt());
    for (const Record& line : host.order.lines)
        if (const qint64 serial = line[l.pkno].toInt(); serial != 0 && !kept.contains(serial))
            markSecondScreenRowDeleted(host, int(serial));
    const Record header = host.order.header;
    host.order = before;
    if (keepCounters)
        host.order.header = header;
}

void afterPressFocus(PadHost& host) {
    host.focusGrid(2);
    ++host.activeRow;
}

/// Where a press shows its line to the customer.
struct CustomerShow {
    DisplayMember member;
    bool pole, secondScreen;
};

/// The current line and the order's total on the pole display and the second screen, with the count that
/// the second screen's summary gives.
void showCurrentLine(PadHost& host, const CustomerShow& where, int count) {
    const OrderLines& l = orderLines();
    const Record* shown = host.order.currentLine();
    if (!shown)
        return;
    const DisplayLine display{(*shown)[l.goodname2], (*shown)[l.tradeqty], (*shown)[l.saleprice],
                              host.fields.grandTotal};
    if (where.pole)
        showOnPole(host, where.member, display);
    if (where.secondScreen)
        writeSecondScreenSummary(host, (*shown)[l.goodname2].trimmed() + (*shown)[l.rem].trimmed(), display,
                                 count);
}

/// One press of a goods key, step by step: the menu's flags, the price and cost, the option windows, the
/// goods line with its set-meal sub-lines, the promotion rules, the totals and what the customer sees.
class GoodsPress {
public:
    GoodsPress(PadHost& host, const Key& key)
        : host_(host),
          key_(key),
          s_(host.settings),
          source_(host.source()),
          t_(source_.tables()),
          menu_(padded(key.menuNo, 10).trimmed()),
          subLines_(orderLines().shape()) {}

    /// The menu's flags of the goods, and the seasonings of its kind when it has none of its own.
    void readMenuFlags() {
        const MenuGoods& g = t_.tsmmg;
        row_ = source_.rows.first(
            from(g).where(g.tsmno == menu_ && g.kpkno == key_.kindNo && g.pkno == key_.goodsNo));
        setMeal_ = flag(g.pakmark);
        sizes_ = flag(g.sizeqty);
        groups_ = flag(g.pakqty);
        seasonings_ = flag(g.tstqty);
        if (seasonings_ == 0) {
            const MenuKinds& k = t_.tsmmk;
            if (const auto kind =
                    source_.rows.first(from(k).where(k.tsmno == menu_ && k.pkno == key_.kindNo))) {
                seasonings_ = asInt((*kind)[k.tstqty]);
                seasoningSource_ = "1";
            }
        }
    }

    bool saleStopped() const { return flag(t_.tsmmg.stopmark) == 1; }

    /// The goods master's list price and cost; a key's own price replaces the list price.
    void priceFromMaster() {
        if (const auto master =
                source_.rows.first(from(t_.goods).where(t_.goods.goodno == key_.goodsCode.trimmed()))) {
            price_ = (*master)[t_.goods.listprice];
            cost_ = s_.lineCostMark() == u"0" ? (*master)[t_.goods.scost] : (*master)[t_.goods.cost];
        }
        if (key_.price > 0)
            price_ = key_.price;
    }

    /// The size and seasoning window, and the set-meal window with the sub-lines of its chosen items. False
    /// when a window was cancelled or nothing was chosen.
    bool askOptions() {
        Choices& c = host_.choices;
        c = Choices{};
        const OptionCall call{key_.kindNo, key_.goodsNo, padded(key_.menuNo, 10), seasoningSource_};
        if ((sizes_ > 0 || seasonings_ > 0) && setMeal_ == 0) {
            host_.sizeAndSeasoningWindow(call);
            if (!c.confirmed)
                c = Choices{};
            else if (!c.sizePrice.isZero())
                price_ = c.sizePrice;
        }
        if (setMeal_ == 1 && groups_ > 0) {
            c.paddPrice = 0;
            host_.setMealWindow(call);
            if (!c.pmemo.isEmpty())
                collectSetMealItems(c.pmemo);
        }
        return !(c.smemo.isEmpty() && c.omemo.isEmpty() && c.pmemo.isEmpty() &&
                 (sizes_ > 0 || seasonings_ > 0 || setMeal_ == 1) && !c.confirmed);
    }

    /// Appends the goods line under new serials, with the menu's cost and its not-discountable mark, and
    /// gives the customer's discount where it applies.
    void appendGoodsLine() {
        const OrderLines& l = orderLines();
        const MenuGoods& g = t_.tsmmg;
        const Choices& c = host_.choices;
        if (row_)
            cost_ = (*row_)[g.cost];
        notdis_ = s_.notDiscountableRead() ? flag(g.notdis) : 0;
        const int serial = takeLineSerial(host_.order);
        pressSerial_ = takePressSerial(host_.order);
        for (Record& sub : subLines_)
            sub.set(l.bpkno, pressSerial_)
                .set(l.tsmno, menu_)
                .set(l.tskno, key_.kindNo)
                .set(l.tsgno, key_.goodsNo);
        Record& line = host_.order.lines.append();
        line.set(l.goodname2, key_.goodsName).set(l.goodno, key_.goodsCode).set(l.tradeqty, 1);
        line.set(l.saleprice2, price_)
            .set(l.saleprice, price_ + c.oaddPrice + c.paddPrice)
            .set(l.cost, cost_);
        line.set(l.pkno, serial).set(l.bpkno, pressSerial_).set(l.line_no, nextLineNumber(host_.order));
        line.set(l.smemo, c.smemo).set(l.sizerem, c.smemon);
        line.set(l.omemo, c.omemo).set(l.orem, c.omemon).set(l.oaddpri, c.oaddPrice);
        line.set(l.pmemo, c.pmemo).set(l.pgrem, c.pmemon).set(l.paddpri, c.paddPrice);
        line.set(l.rem, remarkOf(c.smemon, c.omemon));
        line.set(l.tsmno, menu_).set(l.tskno, key_.kindNo).set(l.tsgno, key_.goodsNo);
        line.set(l.notdis, notdis_).set(l.nosmark, flag(g.nosmark)).set(l.okind, QString());
        goodsLine_ = host_.order.lines.size() - 1;
        host_.order.current = goodsLine_;
        if (s_.customerDiscountOnGoods() && notdis_ == 0)
            giveCustomerDiscount(line);
        if (s_.secondScreenDetailRows())
            appendSecondScreenRow(host_, host_.order.lines[goodsLine_], key_.goodsName);
    }

    /// The promotion rules on the goods line. A refused goods takes back all that the press added; false
    /// then.
    bool passPromotions(const Order& before) {
        const Choices& c = host_.choices;
        const Refusal_ refused = applyPromotions(
            host_, {menu_, key_.kindNo, key_.goodsNo, c.smemon, c.oaddPrice, c.paddPrice, goodsLine_});
        if (!refused.outsideSaleWindow && !refused.outsidePromotionDays)
            return true;
        host_.msgbox(refused.outsideSaleWindow ? "S 此商品為限時銷售" : "S 此商品為限時促銷");
        // The press leaves nothing of its own behind: neither its goods line nor an add-on, nor its goods
        // in the last-goods field.
        restore(host_, before, true);
        host_.order.goLast();
        return false;
    }

    /// The sub-lines after all lines so far, each with a serial of its own.
    void appendSubLines() {
        const OrderLines& l = orderLines();
        int lineNumber = nextLineNumber(host_.order);
        for (Record& sub : subLines_) {
            sub.set(l.line_no, lineNumber++);
            if (s_.secondScreenDetailRows()) {
                sub.set(l.pkno, takeLineSerial(host_.order));
                appendSecondScreenRow(host_, sub);
            }
            host_.order.lines.append(sub);
        }
    }

    /// Serials for the lines still without one, the host's counters and totals.
    void showCounts(bool added) {
        const OrderLines& l = orderLines();
        for (Record& each : host_.order.lines)
            if (each[l.pkno].isZero())
                each.set(l.pkno, takeLineSerial(host_.order));
        if (added) {
            host_.fields.lastGoods = key_.goodsName;
            host_.fields.lastQuantity = 1;
        }
        host_.fields.lineCount = host_.order.lines.size();
        totalOrder(host_, {{"折", "刪"}, true, 0, false, false});
    }

    /// The quantity keypad on the press's first line when the menu asks for it, else the last line.
    void moveToLine() {
        const int first = firstLineOfPress(host_.order, pressSerial_);
        if (flag(t_.tsmmg.kbmark) == 1 && first >= 0) {
            host_.order.current = first;
            if (!host_.globals.mobile)
                host_.pressKeypad();
        } else {
            host_.order.goLast();
            host_.refreshGrid();
            host_.focusGrid(1);
        }
    }

    /// The current line and the total on the pole display or the second screen.
    void showCustomer() {
        showCurrentLine(host_, {DisplayMember::Goods, s_.orderPoleOn(), s_.orderSecondScreenOn()},
                        host_.order.lines.size());
    }

private:
    int flag(const Number& field) const { return row_ ? asInt((*row_)[field]) : 0; }

    /// A sub-line for each chosen item of the set meal's groups, with its chosen quantity (1 for none).
    void collectSetMealItems(const QString& chosen) {
        const OrderLines& l = orderLines();
        const GoodsGroups& p = t_.tsmmgp;
        const GroupItems& i = t_.tststgi;
        for (const Record& group : source_.rows.select(
                 from(p).where(p.tsmno == menu_ && p.kpkno == key_.kindNo && p.gpkno == key_.goodsNo))) {
            for (const Record& item : source_.rows.select(groupItems(i, group[p.gtstno]))) {
                const QString choice = choiceKey(group[p.gtstno], asInt(item[i.pkno]));
                const int at = chosen.indexOf(choice);
                if (at < 0)
                    continue;
                Decimal quantity = Decimal::parse(chosen.mid(at + 30, 5).trimmed()).value_or(Decimal());
                if (quantity.isZero())
                    quantity = 1;
                subLines_.append()
                    .set(l.okind, "附")
                    .set(l.goodname2, "-" + item[i.pkgoodname].trimmed())
                    .set(l.tradeqty, quantity)
                    .set(l.tradeqty2, quantity)
                    .set(l.pmemo, choice)
                    .set(l.goodno, item[i.goodno]);
            }
        }
    }

    void giveCustomerDiscount(Record& line) {
        const OrderLines& l = orderLines();
        const db::Ctm& ctm = t_.ctm;
        const auto customer =
            source_.rows.first(from(ctm).where(ctm.ctmno == padded(host_.fields.customer, 10).trimmed()));
        if (customer && !(*customer)[ctm.discrate].isZero())
            line.set(l.saleprice,
                     (line[l.saleprice] * (*customer)[ctm.discrate] / 100).rounded(s_.priceMask().decimals));
    }

    PadHost& host_;
    const Key& key_;
    const Settings& s_;
    const Source source_;
    const Tables& t_;
    const QString menu_;
    std::optional<Record> row_;
    int setMeal_ = 0, sizes_ = 0, groups_ = 0, seasonings_ = 0;
    QString seasoningSource_ = "0";
    Decimal price_, cost_;
    RowSet subLines_;
    int notdis_ = 0, pressSerial_ = 0, goodsLine_ = -1;
};

/// One press of a goods key on the light pad, step by step: the quantity, the menu item, the flavour
/// window, the scale, the member's price, the set meal's items, the lines, the totals and what the customer
/// sees.
class LightGoodsPress {
public:
    LightGoodsPress(PadHost& host, const Key& key, const LineMarks& marks)
        : host_(host),
          key_(key),
          marks_(marks),
          s_(host.settings),
          source_(host.source()),
          t_(source_.tables()),
          menu_(padded(key.menuNo, 10).trimmed()),
          subLines_(orderLines().shape()) {}

    /// The quantity window for an image key when the settings ask for it; false when nothing was given.
    bool askQuantity() {
        if (s_.imageKeysAskQuantity() && key_.imageMark)
            quantity_ = host_.quantityWindow();
        return !quantity_.isZero();
    }

    /// The menu's name and the goods' item on it.
    void readMenuItem() {
        const auto menuRow = source_.rows.first(from(t_.tsmenu).where(t_.tsmenu.tsmno == menu_));
        menuName_ = menuRow ? (*menuRow)[t_.tsmenu.tsmname] : QString();
        const MenuItems& i = t_.tsmenui;
        item_ = source_.rows.first(from(i).where(i.tsmno == menu_ && i.pkno == key_.goodsNo));
    }

    /// The flavour window for a goods that has flavours set, on a workstation.
    void askFlavour() {
        const MenuItems& i = t_.tsmenui;
        if (!source_.isServer() && s_.flavourWindowOn() && field(i.goodtype) == 1 &&
            source_.rows.count(t_.tsfset, t_.tsfset.tsmno == menu_ && t_.tsfset.pkno == key_.goodsNo) > 0) {
            flavour_ = host_.flavourWindow(padded(key_.menuNo, 10), key_.goodsNo, {}, key_.goodsName, {});
            if (!flavour_.confirmed)
                flavour_ = {};
        }
    }

    /// The weight from the scale for goods sold by weight, tried as often as the settings say.
    void weigh() {
        weighs_ = !source_.isServer() && s_.weighOnScale() && field(t_.tsmenui.weightmk) == 1;
        weight_ = quantity_;
        if (!weighs_)
            return;
        const int tries = s_.scaleReads();
        weight_ = 0;
        for (int n = 0; n < tries && weight_.isZero(); ++n)
            weight_ = host_.readWeight(s_.scaleCode());
        weightFailed_ = weight_.isZero();
    }

    /// The item's price, on the server the member's: the customer's discount rate or the member price.
    void priceForMember() {
        const MenuItems& i = t_.tsmenui;
        price_ = field(i.saleprice);
        if (!source_.isServer() || s_.serverMemberPricing() == u"0")
            return;
        const auto customer = source_.rows.first(
            from(t_.ctm).where(t_.ctm.ctmno == host_.order.header[orderHeader().ctmno].trimmed()));
        const Decimal rate = customer ? (*customer)[t_.ctm.discrate] : Decimal();
        if (s_.serverMemberPricing() == u"1" && !rate.isZero())
            price_ = (price_ * rate / 100).rounded(s_.priceMask().decimals);
        if (s_.serverMemberPricing() == u"2" && !field(i.mebprice).isZero())
            price_ = field(i.mebprice);
    }

    /// A sub-line for each item of a set meal, in the pressed quantity.
    void collectSetMealItems() {
        if (field(t_.tsmenui.goodtype) != 2)
            return;
        const OrderLines& l = orderLines();
        const SetMealGroups& g = t_.tststg;
        for (const Record& row :
             source_.rows.select(from(g).where(g.tsmno == menu_ && g.pkno == key_.goodsNo)))
            subLines_.append()
                .set(l.goodname2, "-" + row[g.goodname].trimmed())
                .set(l.listprice, row[g.saleprice])
                .set(l.okind, marks_.attached)
                .set(l.tradeqty, quantity_)
                .set(l.mkdname, menuName_);
    }

    /// The goods line and its sub-lines, unless the scale gave nothing; false then, and the order stays as
    /// it was.
    bool appendLines() {
        if (weightFailed_) {
            host_.msgbox("S 讀取重量為0,請重試!");
            host_.fields.lastGoods.clear();
            host_.fields.lastQuantity = 0;
            return false;
        }
        appendGoodsLine();
        appendSubLines();
        host_.fields.lastGoods = key_.goodsName;
        host_.fields.lastQuantity = quantity_;
        return true;
    }

    /// The host's counters and totals, on the last line.
    void showCounts() {
        host_.fields.lineCount = host_.order.lines.size();
        totalOrder(host_, {{marks_.discount, marks_.attached}, false, s_.quantityMask().decimals, true});
        host_.order.goLast();
    }

    /// The current line and the total on the pole display or the second screen.
    void showCustomer() {
        showCurrentLine(host_, {DisplayMember::LightGoods, true, s_.lightSecondScreenOn()},
                        int(host_.fields.totalQuantity.toInt()));
    }

private:
    Decimal field(const Number& f) const { return item_ ? (*item_)[f] : Decimal(); }

    /// The goods line under new serials, at the promotion price while the item's promotion runs.
    void appendGoodsLine() {
        const OrderLines& l = orderLines();
        const MenuItems& i = t_.tsmenui;
        const int serial = takeLineSerial(host_.order);
        pressSerial_ = takePressSerial(host_.order);
        for (Record& sub : subLines_)
            sub.set(l.bpkno, pressSerial_).set(l.tsmno, menu_).set(l.tsgno, key_.goodsNo);
        Record& line = host_.order.lines.append();
        line.set(l.goodname2, key_.goodsName).set(l.tradeqty, weighs_ ? weight_ : quantity_);
        line.set(l.saleprice2, price_)
            .set(l.cost, field(i.cost))
            .set(l.pkno, serial)
            .set(l.bpkno, pressSerial_);
        line.set(l.line_no, nextLineNumber(host_.order)).set(l.tsmno, menu_).set(l.tsgno, key_.goodsNo);
        line.set(l.notdis, field(i.nodismk)).set(l.mkdname, menuName_);
        line.set(l.goodno, item_ ? (*item_)[i.goodno] : QString());
        line.set(l.oaddpri, flavour_.addPrice).set(l.omemo, flavour_.memo).set(l.rem, flavour_.names);
        line.set(l.saleprice, price_ + flavour_.addPrice);
        const QDate today = host_.now().date();
        if (item_ && (*item_)[i.probdate].isValid() && (*item_)[i.proedate].isValid() &&
            today >= (*item_)[i.probdate] && today <= (*item_)[i.proedate])
            line.set(l.saleprice, (*item_)[i.proprice]).set(l.saleprice2, (*item_)[i.proprice]);
        if (s_.lightSecondScreenOn())
            appendSecondScreenRow(host_, line, key_.goodsName);
    }

    /// The sub-lines after all lines so far, and serials for the lines still without one.
    void appendSubLines() {
        const OrderLines& l = orderLines();
        const bool secondScreen = s_.lightSecondScreenOn();
        int lineNumber = nextLineNumber(host_.order);
        for (Record& sub : subLines_)
            host_.order.lines.append(sub).set(l.line_no, lineNumber++);
        for (Record& each : host_.order.lines)
            if (each[l.pkno].isZero()) {
                each.set(l.pkno, takeLineSerial(host_.order));
                if (secondScreen)
                    appendSecondScreenRow(host_, each);
            }
    }

    PadHost& host_;
    const Key& key_;
    const LineMarks& marks_;
    const Settings& s_;
    const Source source_;
    const Tables& t_;
    const QString menu_;
    std::optional<Record> item_;
    QString menuName_;
    Decimal quantity_ = 1, weight_, price_;
    FlavourAnswer flavour_;
    bool weighs_ = false, weightFailed_ = false;
    RowSet subLines_;
    int pressSerial_ = 0;
};

} // namespace

bool pressGoods(PadHost& host, int number) {
    const Key key = host.pad(pads::goods).key(number);
    if (key.goodsName.isEmpty())
        return true;
    const Order before = host.order;
    bool early = true; // a failure in the first reads has its own message
    try {
        GoodsPress press(host, key);
        press.readMenuFlags();
        if (press.saleStopped()) {
            host.msgbox("S 此商品已停售");
            return false;
        }
        early = false;
        press.priceFromMaster();
        if (!press.askOptions()) {
            host.order.goLast();
            host.focusGrid(1);
            return false;
        }
        press.appendGoodsLine();
        const bool added = press.passPromotions(before);
        if (added)
            press.appendSubLines();
        press.showCounts(added);
        press.moveToLine();
        press.showCustomer();
        afterPressFocus(host);
        return true;
    } catch (const SourceFailure&) {
        restore(host, before, false);
        host.msgbox(early ? say::channelNotMade : say::noChannel);
        return false;
    }
}

bool pressLightGoods(PadHost& host, int number) {
    const Key key = host.pad(pads::goods).key(number);
    if (key.goodsName.isEmpty())
        return true;
    const LineMarks marks = lineMarks(host);
    const Order before = host.order;
    try {
        LightGoodsPress press(host, key, marks);
        if (!press.askQuantity()) {
            host.refreshGrid();
            host.focusGrid(1);
            return false;
        }
        press.readMenuItem();
        press.askFlavour();
        press.weigh();
        press.priceForMember();
        press.collectSetMealItems();
        const bool added = press.appendLines();
        press.showCounts();
        press.showCustomer();
        host.refreshGrid();
        host.focusGrid(1);
        afterPressFocus(host);
        return added;
    } catch (const SourceFailure&) {
        restore(host, before, false);
        host.msgbox(say::noChannel);
        return false;
    }
}

} // namespace pdvex::touch
