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
        if (line[l.tsmno].trimmed() != menu.trimmed() || line[l.tsgno] != goods || line[l.gnote15] == u"Y" ||
            QStringList{"附", "刪", "折", "促"}.contains(kind))
            continue;
        sum += line[l.tradeqty].rounded(qd);
    }
    return sum;
}

void promote(PadHost& host, Record& line, const Decimal& price, const Decimal& discount, const Press& press) {
    const OrderLines& l = orderLines();
    if (price.isZero() && discount.isZero())
        return;
    if (price.isZero())
        line.set(l.saleprice2,
                 (line[l.saleprice2] * discount / 100).rounded(host.settings.priceMask().decimals));
    else
        line.set(l.saleprice2, price);
    line.set(l.saleprice, line[l.saleprice2] + press.seasoningAddPrice + press.setMealAddPrice);
    line.set(l.okind, "促");
}

/// The price and discount of the row for the line's size.
std::pair<Decimal, Decimal> bySize(const Promotions& t, const std::vector<Record>& rows,
                                   const QString& sizeNames) {
    for (const Record& row : rows)
        if (sizeNames.trimmed().isEmpty() || row[t.gsize].trimmed() == sizeNames.trimmed())
            return {row[t.promprice], row[t.promdis]};
    return {};
}

std::optional<Record> menuGoods(Source& source, const QString& menu, int goods) {
    const MenuGoods& g = source.tables().tsmmg;
    return source.first(from(g).where(g.tsmno == menu.trimmed() && g.pkno == goods));
}

Decimal goodsCost(Source& source, const QString& goodsNo) {
    const db::Goods& g = source.tables().goods;
    const auto row = source.first(from(g).where(g.goodno == goodsNo.trimmed()));
    return row ? (*row)[g.cost] : Decimal();
}

/// Appends a promotion line of an add-on or a companion with its own serials, and marks the pressed
/// goods' lines as used up.
void addPromotionLine(PadHost& host, const Press& press, const Record& values, bool addOn) {
    const OrderLines& l = orderLines();
    const int serial = takeLineSerial(host.order), pressSerial = takePressSerial(host.order);
    for (Record& line : host.order.lines)
        if (line[l.tsmno].trimmed() == press.menuNo.trimmed() && line[l.tsgno] == press.goodsNo)
            line.set(l.gnote15, "Y");
    const int number = nextLineNumber(host.order);
    Record& line = host.order.lines.append(values);
    line.set(l.line_no, number).set(l.pkno, serial).set(l.bpkno, pressSerial).set(l.okind, "促");
    line.set(l.saleprice2, line[l.saleprice]);
    if (addOn)
        line.set(l.gnote15, "Y");
    host.order.current = host.order.lines.size() - 1;
    if (detailRowsOn(host))
        appendSecondScreenRow(host, line, {}, true);
}

} // namespace

const Promotions& ruleTable(const Tables& tables, int rule) {
    const int table[] = {3, 1, 2, 4, 5};
    return tables.promotion(table[rule - 1]);
}

bool validToday(const Promotions& t, const Record& row, const QDate& today, bool holiday,
                bool timedPromotion) {
    const Number* week[] = {&t.day1, &t.day2, &t.day3, &t.day4, &t.day5, &t.day6, &t.day7};
    bool none = row[t.day8].isZero() && (!timedPromotion || row[t.day9].isZero());
    for (const Number* day : week)
        none = none && row[*day].isZero();
    bool valid =
        none || row[*week[today.dayOfWeek() - 1]] == 1 || (timedPromotion && row[t.day9] == 1 && holiday);
    if (row[t.day8] == 1 && holiday)
        valid = false;
    return valid;
}

Refusal_ applyPromotions(PadHost& host, const Press& press) {
    const Settings& s = host.settings;
    Source& source = host.source();
    const Tables& tables = source.tables();
    const OrderLines& l = orderLines();
    const QDateTime now = host.now();
    const QDate today = now.date();
    const auto on = [&](int rule) { return s.promotionRuleOn(rule); };
    const auto rowsOf = [&](int rule, bool windowed) {
        const Promotions& t = ruleTable(tables, rule);
        Condition where = t.tsmno == press.menuNo.trimmed() && t.gpkno == press.goodsNo;
        if (rule == 4)
            where = where && t.dstype == 2;
        std::vector<Record> rows;
        for (const Record& row : source.select(from(t).where(where)))
            if (!windowed || t.window().holds(row, now))
                rows.push_back(row);
        return rows;
    };
    std::optional<bool> holiday;
    const auto isHoliday = [&] {
        if (!holiday)
            holiday = source.count(tables.holitem, tables.holitem.holdate == today) > 0;
        return *holiday;
    };
    const auto goodsLine = [&]() -> Record& { return host.order.lines[press.goodsLine]; };

    Refusal_ refused;
    if (on(1)) {
        const Promotions& t = tables.promotion3;
        const std::vector<Record> rows = rowsOf(1, false);
        if (!rows.empty()) {
            const auto [price, discount] = bySize(t, rows, press.sizeNames);
            if (t.window().holds(rows.front(), now))
                promote(host, goodsLine(), price, discount, press);
            else
                refused.outsideSaleWindow = true;
        }
    }
    if (refused.outsideSaleWindow)
        return refused;
    if (on(2)) {
        const Promotions& t = tables.promotion1;
        const std::vector<Record> rows = rowsOf(2, true);
        if (!rows.empty()) {
            const auto [price, discount] = bySize(t, rows, press.sizeNames);
            if (validToday(t, rows.front(), today, isHoliday(), true))
                promote(host, goodsLine(), price, discount, press);
            else if (rows.front()[t.day10] == 1)
                refused.outsidePromotionDays = true;
        }
        if (detailRowsOn(host))
            updateSecondScreenRow(host, goodsLine());
    }
    if (on(3)) {
        const Promotions& t = tables.promotion2;
        const std::vector<Record> rows = rowsOf(3, true);
        if (!rows.empty() && validToday(t, rows.front(), today, isHoliday(), false)) {
            const Record& rule = rows.front();
            const auto main = menuGoods(source, press.menuNo, press.goodsNo);
            const auto addOn = menuGoods(source, rule[t.tsmno2], int(rule[t.gpkno2].toInt()));
            const MenuGoods& g = tables.tsmmg;
            const Decimal counted = countedQuantity(host, press.menuNo, press.goodsNo);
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
            if (rule[t.tradeqty] > 0 && rule[t.tradeqty] <= counted) {
                host.addOnWindow(offer);
                if (offer.ok && offer.quantity > 0) {
                    const Decimal price =
                        offer.promPrice > 0
                            ? offer.promPrice
                            : (offer.promDiscount / 100 * offer.listPrice).rounded(s.priceMask().decimals);
                    Record values(l);
                    values.set(l.goodno, offer.goodsNo).set(l.goodname2, offer.goodsName);
                    values.set(l.tradeqty, offer.quantity).set(l.saleprice, price);
                    values.set(l.cost, goodsCost(source, offer.goodsNo));
                    values.set(l.tsmno, rule[t.tsmno2]).set(l.tsgno, rule[t.gpkno2]);
                    values.set(l.tskno, addOn ? (*addOn)[g.kpkno] : Decimal());
                    addPromotionLine(host, press, values, true);
                }
            }
        }
    }
    if (on(4)) {
        const Promotions& t = tables.promotion4;
        const std::vector<Record> rows = rowsOf(4, true);
        if (!rows.empty() && validToday(t, rows.front(), today, isHoliday(), false)) {
            const Decimal pressSerial = goodsLine()[l.bpkno];
            Decimal spent;
            for (const Record& line : host.order.lines)
                if (line[l.okind].trimmed() != u"刪" && line[l.bpkno] != pressSerial)
                    spent += (line[l.tradeqty] * line[l.saleprice]).rounded(s.amountMask().decimals);
            const Decimal reach = rows.front()[t.setamo];
            if (spent >= reach && !reach.isZero() && !spent.isZero())
                promote(host, goodsLine(), rows.front()[t.promprice], rows.front()[t.promdis], press);
        }
        if (detailRowsOn(host))
            updateSecondScreenRow(host, goodsLine());
    }
    if (on(5)) {
        const Promotions& t = tables.promotion5;
        const std::vector<Record> rows = rowsOf(5, true);
        if (!rows.empty() && validToday(t, rows.front(), today, isHoliday(), false)) {
            const Record& rule = rows.front();
            const Decimal counted = countedQuantity(host, press.menuNo, press.goodsNo);
            if (rule[t.tradeqty] > 0 && rule[t.tradeqty] <= counted && counted > 0) {
                const Number chkmark("chkmark", 1), selqty("selqty", 14, 4);
                RowSet companions =
                    RowSet(source.select(from(t).where(t.promno == rule[t.promno]).orderBy({t.line_no})))
                        .withFields({chkmark, selqty});
                const MenuGoods& g = tables.tsmmg;
                for (Record& row : companions) {
                    const auto item = menuGoods(source, row[t.tsmno2], int(row[t.gpkno2].toInt()));
                    QString kindName;
                    if (item) {
                        const MenuKinds& k = tables.tsmmk;
                        const auto kind = source.first(
                            from(k).where(k.tsmno == (*item)[g.tsmno] && k.pkno == (*item)[g.kpkno]));
                        kindName = kind ? (*kind)[k.mkdname] : QString();
                    }
                    row.set(t.goodname2, item ? (*item)[g.goodname2] : QString()).set(t.mkdname, kindName);
                    row.set(t.saleprice, item ? (*item)[g.listprice] : Decimal());
                    row.set(selqty, row[t.tradeqty2]);
                    if (row[t.promprice].isZero())
                        row.set(t.promprice,
                                (row[t.saleprice] * row[t.promdis] / 100).rounded(s.priceMask().decimals));
                }
                host.companionWindow(companions);
                for (const Record& row : companions) {
                    if (row[chkmark] != 1)
                        continue;
                    const auto item = menuGoods(source, row[t.tsmno2], int(row[t.gpkno2].toInt()));
                    Record values(l);
                    const QString goodsNo = item ? (*item)[g.goodno] : QString();
                    values.set(l.goodno, goodsNo).set(l.goodname2, row[t.goodname2]);
                    values.set(l.tradeqty, row[selqty]).set(l.saleprice, row[t.promprice]);
                    values.set(l.cost, goodsCost(source, goodsNo));
                    values.set(l.tsmno, row[t.tsmno2]).set(l.tsgno, row[t.gpkno2]);
                    values.set(l.tskno, item ? (*item)[g.kpkno] : Decimal());
                    addPromotionLine(host, press, values, false);
                }
            }
        }
    }
    return refused;
}

} // namespace pdvex::touch
