/*
 * Prices the goods line of one press by up to five promotion rules, which may also refuse the
 * goods or append promotion lines that the user accepts. applyPromotions builds a PromotionRules
 * for the press and runs it; a rule gets its rows from rowsOf and writes to host.order by promote
 * or addPromotionLine. The rules share that order, so their sequence matters: a line that an
 * earlier rule turned into 促 or marked as used up no longer counts towards the quantity that rules
 * 3 and 5 need.
 */
#include "touch/pads/promotions.h"

#include "touch/display/customer_display.h"

namespace pdvex::touch {
namespace {

bool detailRowsOn(const PadHost& host) {
    return host.settings.secondScreenDetailRows();
}

/// The quantity of a menu goods on the order that no promotion has used up yet.
Decimal countedQuantity(const PadHost& host, const QString& menu, int goods) {
    const OrderLines& l = orderLines();
    const int qd = host.settings.quantityMask().decimals;
    Decimal sum;
    for (const Record& line : host.order.lines) {
        const QString kind = line[l.okind].trimmed();
        // gnote15 is set to Y by addPromotionLine, and 促 by promote, so a line that a rule has
        // repriced adds nothing here.
        if (line[l.tsmno].trimmed() != menu.trimmed() || line[l.tsgno] != goods || line[l.gnote15] == u"Y" ||
            QStringList{"附", "刪", "折", "促"}.contains(kind))
            continue;
        // Each line is rounded before it is added: with no decimals, 1.4 and 1.4 count as 1 + 1 =
        // 2, not as 2.8 rounded to 3.
        sum += line[l.tradeqty].rounded(qd);
    }
    return sum;
}

// A price replaces saleprice2 and wins over a discount; a discount is the percentage still to pay.
// With both zero the line keeps its price and its kind. A later discount works on what an earlier
// rule left: 80 from rule 1 becomes 72 under a discount of 90 in rule 2.
void promote(PadHost& host, Record& line, const Decimal& price, const Decimal& discount, const Press& press) {
    const OrderLines& l = orderLines();
    if (price.isZero() && discount.isZero())
        return;
    if (price.isZero())
        line.set(l.saleprice2,
                 (line[l.saleprice2] * discount / 100).rounded(host.settings.priceMask().decimals));
    else
        line.set(l.saleprice2, price);
    // The option prices are added after the discount and are not reduced by it: 72 with a
    // seasoning of 10 gives 82.
    line.set(l.saleprice, line[l.saleprice2] + press.seasoningAddPrice + press.setMealAddPrice);
    line.set(l.okind, "促");
}

/// The price and discount of the row for the line's size.
std::pair<Decimal, Decimal> bySize(const Promotions& t, const std::vector<Record>& rows,
                                   const QString& sizeNames) {
    // Without a size name the first row is taken. A size that no row has gives zeros, on which
    // promote does nothing.
    for (const Record& row : rows)
        if (sizeNames.trimmed().isEmpty() || row[t.gsize].trimmed() == sizeNames.trimmed())
            return {row[t.promprice], row[t.promdis]};
    return {};
}

std::optional<Record> menuGoods(const Source& source, const QString& menu, int goods) {
    const MenuGoods& g = source.tables().tsmmg;
    return source.rows.first(from(g).where(g.tsmno == menu.trimmed() && g.pkno == goods));
}

Decimal goodsCost(const Source& source, const QString& goodsNo) {
    const db::Goods& g = source.tables().goods;
    const auto row = source.rows.first(from(g).where(g.goodno == goodsNo.trimmed()));
    return row ? (*row)[g.cost] : Decimal();
}

/// Appends a promotion line of an add-on or a companion with its own serials, and marks the pressed
/// goods' lines as used up.
void addPromotionLine(PadHost& host, const Press& press, const Record& values, bool addOn) {
    const OrderLines& l = orderLines();
    const int serial = takeLineSerial(host.order), pressSerial = takePressSerial(host.order);
    // Marking comes before the append, so the loop cannot reach the new line. It covers all lines
    // of the menu goods, not just the pressed one, and so countedQuantity starts again from zero.
    for (Record& line : host.order.lines)
        if (line[l.tsmno].trimmed() == press.menuNo.trimmed() && line[l.tsgno] == press.goodsNo)
            line.set(l.gnote15, "Y");
    const int number = nextLineNumber(host.order);
    Record& line = host.order.lines.append(values);
    // With a press serial of its own the line is not part of the press for spendPrice, which
    // therefore counts an add-on from rule 3 as money spent.
    line.set(l.line_no, number).set(l.pkno, serial).set(l.bpkno, pressSerial).set(l.okind, "促");
    line.set(l.saleprice2, line[l.saleprice]);
    if (addOn)
        line.set(l.gnote15, "Y");
    host.order.current = host.order.lines.size() - 1;
    if (detailRowsOn(host))
        appendSecondScreenRow(host, line, {}, true);
}

} // namespace

// The rule must be 1 to 5, as it indexes the array directly: rule 2 reads table[1] = 1.
const Promotions& ruleTable(const Tables& tables, int rule) {
    const int table[] = {3, 1, 2, 4, 5};
    return tables.promotion(table[rule - 1]);
}

// A row without day flags is valid on any day. Otherwise today's weekday flag must be 1 or, for
// the timed promotion only, day9 must be 1 on a holiday. day8 is tested last and closes the row on
// a holiday whatever the others say. With only week[0] set, Monday is valid and Tuesday is not;
// with day9 set too, a timed row is also valid on a holiday Tuesday.
bool validToday(const Promotions& t, const Record& row, const QDate& today, bool holiday,
                bool timedPromotion) {
    bool none = row[t.day8].isZero() && (!timedPromotion || row[t.day9].isZero());
    for (const Number& day : t.week)
        none = none && row[day].isZero();
    // Qt numbers the weekdays from 1 for Monday to 7 for Sunday, hence the minus one.
    bool valid =
        none || row[t.week[today.dayOfWeek() - 1]] == 1 || (timedPromotion && row[t.day9] == 1 && holiday);
    if (row[t.day8] == 1 && holiday)
        valid = false;
    return valid;
}

namespace {

/// The five rules on the goods line of one press, in their order; each reads its own table's rows of the
/// press's goods.
class PromotionRules {
public:
    // The clock is read once, so that all rules judge the same moment even when a window stays
    // open past midnight.
    PromotionRules(PadHost& host, const Press& press)
        : host_(host),
          press_(press),
          s_(host.settings),
          source_(host.source()),
          tables_(source_.tables()),
          now_(host.now()),
          today_(now_.date()) {}

    // A refusal by rule 1 ends the run at once; a refusal by rule 2 is only reported, and rules 3
    // to 5 still follow.
    Refusal_ run() {
        Refusal_ refused;
        if (s_.promotionRuleOn(1) && !saleWindow()) {
            refused.outsideSaleWindow = true;
            return refused;
        }
        if (s_.promotionRuleOn(2)) {
            refused.outsidePromotionDays = !timedPrice();
            if (detailRowsOn(host_))
                updateSecondScreenRow(host_, goodsLine());
        }
        if (s_.promotionRuleOn(3))
            if (const auto rule = ruleOfToday(3))
                quantityAddOn(*rule);
        if (s_.promotionRuleOn(4)) {
            if (const auto rule = ruleOfToday(4))
                spendPrice(*rule);
            if (detailRowsOn(host_))
                updateSecondScreenRow(host_, goodsLine());
        }
        if (s_.promotionRuleOn(5))
            if (const auto rule = ruleOfToday(5))
                companionGoods(*rule);
        return refused;
    }

private:
    /// Rule 1: the goods sells only inside its window, at the window's price. False outside it.
    bool saleWindow() {
        const Promotions& t = tables_.promotion3;
        // Rows with a closed window are read too: if they were filtered out, a goods outside its
        // window would look like one without a rule and would be sold.
        const std::vector<Record> rows = rowsOf(1, false);
        if (rows.empty())
            return true;
        const auto [price, discount] = bySize(t, rows, press_.sizeNames);
        if (!t.window().holds(rows.front(), now_))
            return false;
        promote(host_, goodsLine(), price, discount, press_);
        return true;
    }

    /// Rule 2: the timed price on the days that the rule allows. False when a failed day refuses the goods.
    bool timedPrice() {
        const Promotions& t = tables_.promotion1;
        // Outside its window the goods has no rows here and keeps its price. Inside it, a failed
        // day refuses the goods only when day10 is 1.
        const std::vector<Record> rows = rowsOf(2, true);
        if (rows.empty())
            return true;
        const auto [price, discount] = bySize(t, rows, press_.sizeNames);
        if (validToday(t, rows.front(), today_, isHoliday(), true))
            promote(host_, goodsLine(), price, discount, press_);
        else if (rows.front()[t.day10] == 1)
            return false;
        return true;
    }

    /// Rule 3: once the quantity is reached, the add-on goods at its price, as many as the window takes.
    void quantityAddOn(const Record& rule) {
        const Promotions& t = tables_.promotion2;
        const OrderLines& l = orderLines();
        const auto main = menuGoods(source_, press_.menuNo, press_.goodsNo);
        const auto addOn = menuGoods(source_, rule[t.tsmno2], int(rule[t.gpkno2].toInt()));
        const MenuGoods& g = tables_.tsmmg;
        const Decimal counted = countedQuantity(host_, press_.menuNo, press_.goodsNo);
        AddOnOffer offer;
        offer.mainGoodsName = main ? (*main)[g.goodname2] : QString();
        offer.goodsNo = addOn ? (*addOn)[g.goodno] : QString();
        offer.goodsName = addOn ? (*addOn)[g.goodname2] : QString();
        offer.listPrice = addOn ? (*addOn)[g.listprice] : Decimal();
        offer.promPrice = rule[t.promprice];
        offer.promDiscount = rule[t.promdis];
        offer.reachQuantity = rule[t.tradeqty];
        offer.addQuantity = rule[t.tradeqty2];
        offer.countedQuantity = counted;
        // As the rule has always read: the quantity to reach over the quantity counted.
        offer.maxQuantity =
            counted.isZero() ? Decimal() : (rule[t.tradeqty] / counted).truncated() * rule[t.tradeqty2];
        // A quantity to reach of zero keeps the rule off, since any count would meet it. With 2 to
        // reach, a count of 3 opens the window and a count of 1 does not.
        if (rule[t.tradeqty] > 0 && rule[t.tradeqty] <= counted) {
            host_.addOnWindow(offer);
            // The answer comes back in the offer. If it is declined, no line is marked, so the
            // same quantity can still count for rule 5 or a later press.
            if (offer.ok && offer.quantity > 0) {
                // A fixed price wins; otherwise a discount of 90 on a list price of 50 gives 45.
                const Decimal price =
                    offer.promPrice > 0
                        ? offer.promPrice
                        : (offer.promDiscount / 100 * offer.listPrice).rounded(s_.priceMask().decimals);
                Record values(l);
                values.set(l.goodno, offer.goodsNo).set(l.goodname2, offer.goodsName);
                values.set(l.tradeqty, offer.quantity).set(l.saleprice, price);
                values.set(l.cost, goodsCost(source_, offer.goodsNo));
                values.set(l.tsmno, rule[t.tsmno2]).set(l.tsgno, rule[t.gpkno2]);
                values.set(l.tskno, addOn ? (*addOn)[g.kpkno] : Decimal());
                addPromotionLine(host_, press_, values, true);
            }
        }
    }

    /// Rule 4: the goods' price once the rest of the order has spent the amount.
    void spendPrice(const Record& rule) {
        const Promotions& t = tables_.promotion4;
        const OrderLines& l = orderLines();
        // Lines with the press's own serial are left out: with 500 to reach, other lines of 2
        // times 180 and 1 times 150 spend 510, and the price applies.
        const Decimal pressSerial = goodsLine()[l.bpkno];
        Decimal spent;
        for (const Record& line : host_.order.lines)
            if (line[l.okind].trimmed() != u"刪" && line[l.bpkno] != pressSerial)
                spent += (line[l.tradeqty] * line[l.saleprice]).rounded(s_.amountMask().decimals);
        const Decimal reach = rule[t.setamo];
        if (spent >= reach && !reach.isZero() && !spent.isZero())
            promote(host_, goodsLine(), rule[t.promprice], rule[t.promdis], press_);
    }

    /// Rule 5: once the quantity is reached, the companion goods that the user ticks, at their prices.
    void companionGoods(const Record& rule) {
        const Promotions& t = tables_.promotion5;
        const OrderLines& l = orderLines();
        // When the user has just accepted an add-on from rule 3, the lines are used up, the count
        // is zero and this rule does not apply.
        const Decimal counted = countedQuantity(host_, press_.menuNo, press_.goodsNo);
        if (rule[t.tradeqty] > 0 && rule[t.tradeqty] <= counted && counted > 0) {
            const Number chkmark("chkmark", 1), selqty("selqty", 14, 4);
            RowSet companions =
                RowSet(source_.rows.select(from(t).where(t.promno == rule[t.promno]).orderBy({t.line_no})))
                    .withFields({chkmark, selqty});
            const MenuGoods& g = tables_.tsmmg;
            for (Record& row : companions) {
                const auto item = menuGoods(source_, row[t.tsmno2], int(row[t.gpkno2].toInt()));
                QString kindName;
                if (item) {
                    const MenuKinds& k = tables_.tsmmk;
                    const auto kind = source_.rows.first(
                        from(k).where(k.tsmno == (*item)[g.tsmno] && k.pkno == (*item)[g.kpkno]));
                    kindName = kind ? (*kind)[k.mkdname] : QString();
                }
                row.set(t.goodname2, item ? (*item)[g.goodname2] : QString()).set(t.mkdname, kindName);
                row.set(t.saleprice, item ? (*item)[g.listprice] : Decimal());
                row.set(selqty, row[t.tradeqty2]);
                // The price is worked out before the window opens, so that the window has it and
                // the order line takes it from the same row: a discount of 50 on 60 gives 30.
                if (row[t.promprice].isZero())
                    row.set(t.promprice,
                            (row[t.saleprice] * row[t.promdis] / 100).rounded(s_.priceMask().decimals));
            }
            host_.companionWindow(companions);
            for (const Record& row : companions) {
                if (row[chkmark] != 1)
                    continue;
                // Looked up again because the loop above kept only the names and the price in the
                // row, while the line also needs the goods number and the kind key.
                const auto item = menuGoods(source_, row[t.tsmno2], int(row[t.gpkno2].toInt()));
                Record values(l);
                const QString goodsNo = item ? (*item)[g.goodno] : QString();
                values.set(l.goodno, goodsNo).set(l.goodname2, row[t.goodname2]);
                values.set(l.tradeqty, row[selqty]).set(l.saleprice, row[t.promprice]);
                values.set(l.cost, goodsCost(source_, goodsNo));
                values.set(l.tsmno, row[t.tsmno2]).set(l.tsgno, row[t.gpkno2]);
                values.set(l.tskno, item ? (*item)[g.kpkno] : Decimal());
                addPromotionLine(host_, press_, values, false);
            }
        }
    }

    /// The rows of the rule's table for the press's goods; only those whose window holds when `windowed`.
    std::vector<Record> rowsOf(int rule, bool windowed) {
        const Promotions& t = ruleTable(tables_, rule);
        Condition where = t.tsmno == press_.menuNo.trimmed() && t.gpkno == press_.goodsNo;
        if (rule == 4)
            where = where && t.dstype == 2;
        std::vector<Record> rows;
        for (const Record& row : source_.rows.select(from(t).where(where)))
            if (!windowed || t.window().holds(row, now_))
                rows.push_back(row);
        return rows;
    }

    /// The first row of the rule whose window holds, when its day flags allow today.
    std::optional<Record> ruleOfToday(int rule) {
        // Only the first open row is tried; when its day flags fail, later rows are not looked at.
        const std::vector<Record> rows = rowsOf(rule, true);
        if (rows.empty() || !validToday(ruleTable(tables_, rule), rows.front(), today_, isHoliday(), false))
            return std::nullopt;
        return rows.front();
    }

    // Read at most once per run and only on demand, so a press without promotion rows costs no
    // query of the holiday table.
    bool isHoliday() {
        if (!holiday_)
            holiday_ = source_.rows.count(tables_.holitem, tables_.holitem.holdate == today_) > 0;
        return *holiday_;
    }

    // Fetched anew for each use, because rule 3 can append to these lines between two uses;
    // appending leaves the index right.
    Record& goodsLine() { return host_.order.lines[press_.goodsLine]; }

    PadHost& host_;
    const Press& press_;
    const Settings& s_;
    // Members are initialised in the order of declaration: tables_ needs source_ before it, and
    // today_ needs now_.
    const Source source_;
    const Tables& tables_;
    const QDateTime now_;
    const QDate today_;
    std::optional<bool> holiday_;
};

} // namespace

// press.goodsLine must already be the index of a line in the order; its default of -1 is not one.
Refusal_ applyPromotions(PadHost& host, const Press& press) {
    return PromotionRules(host, press).run();
}

} // namespace pdvex::touch
