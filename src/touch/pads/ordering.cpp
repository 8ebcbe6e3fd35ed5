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

} // namespace

bool pressGoods(PadHost& host, int number) {
    const Key key = host.pad(pads::goods).key(number);
    if (key.goodsName.isEmpty())
        return true;
    const Settings& s = host.settings;
    const OrderLines& l = orderLines();
    const Order before = host.order;
    bool early = true; // a failure in the first reads has its own message
    try {
        Source& source = host.source();
        const Tables& t = source.tables();
        const MenuGoods& g = t.tsmmg;
        const QString menu = padded(key.menuNo, 10).trimmed();
        const auto row =
            source.first(from(g).where(g.tsmno == menu && g.kpkno == key.kindNo && g.pkno == key.goodsNo));
        const auto flag = [&](const Number& field) { return row ? asInt((*row)[field]) : 0; };
        const int setMeal = flag(g.pakmark), sizes = flag(g.sizeqty), groups = flag(g.pakqty);
        int seasonings = flag(g.tstqty);
        if (flag(g.stopmark) == 1) {
            host.msgbox("S 此商品已停售");
            return false;
        }
        QString seasoningSource = "0";
        if (seasonings == 0) {
            const MenuKinds& k = t.tsmmk;
            if (const auto kind = source.first(from(k).where(k.tsmno == menu && k.pkno == key.kindNo))) {
                seasonings = asInt((*kind)[k.tstqty]);
                seasoningSource = "1";
            }
        }
        early = false;
        Decimal price, cost;
        if (const auto master =
                source.first(from(t.goods).where(t.goods.goodno == key.goodsCode.trimmed()))) {
            price = (*master)[t.goods.listprice];
            cost = s.lineCostMark() == u"0" ? (*master)[t.goods.scost] : (*master)[t.goods.cost];
        }
        if (key.price > 0)
            price = key.price;
        Choices& c = host.choices;
        c = Choices{};
        const OptionCall call{key.kindNo, key.goodsNo, padded(key.menuNo, 10), seasoningSource};
        if ((sizes > 0 || seasonings > 0) && setMeal == 0) {
            host.sizeAndSeasoningWindow(call);
            if (c.confirmed) {
                if (!c.sizePrice.isZero())
                    price = c.sizePrice;
            } else {
                c = Choices{};
            }
        }
        RowSet subLines(l.shape());
        if (setMeal == 1 && groups > 0) {
            c.paddPrice = 0;
            host.setMealWindow(call);
            if (!c.pmemo.isEmpty()) {
                const GoodsGroups& p = t.tsmmgp;
                const GroupItems& i = t.tststgi;
                for (const Record& group : source.select(
                         from(p).where(p.tsmno == menu && p.kpkno == key.kindNo && p.gpkno == key.goodsNo))) {
                    for (const Record& item : source.select(groupItems(i, group[p.gtstno]))) {
                        const QString choice = choiceKey(group[p.gtstno], asInt(item[i.pkno]));
                        const int at = c.pmemo.indexOf(choice);
                        if (at < 0)
                            continue;
                        Decimal quantity =
                            Decimal::parse(c.pmemo.mid(at + 30, 5).trimmed()).value_or(Decimal());
                        if (quantity.isZero())
                            quantity = 1;
                        subLines.append()
                            .set(l.okind, "附")
                            .set(l.goodname2, "-" + item[i.pkgoodname].trimmed())
                            .set(l.tradeqty, quantity)
                            .set(l.tradeqty2, quantity)
                            .set(l.pmemo, choice)
                            .set(l.goodno, item[i.goodno]);
                    }
                }
            }
        }
        if (c.smemo.isEmpty() && c.omemo.isEmpty() && c.pmemo.isEmpty() &&
            (sizes > 0 || seasonings > 0 || setMeal == 1) && !c.confirmed) {
            host.order.goLast();
            host.focusGrid(1);
            return false;
        }
        if (row)
            cost = (*row)[g.cost];
        const int notdis = s.notDiscountableRead() ? flag(g.notdis) : 0;
        const int serial = takeLineSerial(host.order), pressSerial = takePressSerial(host.order);
        for (Record& sub : subLines)
            sub.set(l.bpkno, pressSerial)
                .set(l.tsmno, menu)
                .set(l.tskno, key.kindNo)
                .set(l.tsgno, key.goodsNo);
        Record& line = host.order.lines.append();
        line.set(l.goodname2, key.goodsName).set(l.goodno, key.goodsCode).set(l.tradeqty, 1);
        line.set(l.saleprice2, price).set(l.saleprice, price + c.oaddPrice + c.paddPrice).set(l.cost, cost);
        line.set(l.pkno, serial).set(l.bpkno, pressSerial).set(l.line_no, nextLineNumber(host.order));
        line.set(l.smemo, c.smemo).set(l.sizerem, c.smemon);
        line.set(l.omemo, c.omemo).set(l.orem, c.omemon).set(l.oaddpri, c.oaddPrice);
        line.set(l.pmemo, c.pmemo).set(l.pgrem, c.pmemon).set(l.paddpri, c.paddPrice);
        line.set(l.rem, remarkOf(c.smemon, c.omemon));
        line.set(l.tsmno, menu).set(l.tskno, key.kindNo).set(l.tsgno, key.goodsNo);
        line.set(l.notdis, notdis).set(l.nosmark, flag(g.nosmark)).set(l.okind, QString());
        const int goodsLine = host.order.lines.size() - 1;
        host.order.current = goodsLine;
        if (s.customerDiscountOnGoods() && notdis == 0) {
            const db::Ctm& ctm = t.ctm;
            const auto customer =
                source.first(from(ctm).where(ctm.ctmno == padded(host.fields.customer, 10).trimmed()));
            if (customer && !(*customer)[ctm.discrate].isZero())
                line.set(
                    l.saleprice,
                    (line[l.saleprice] * (*customer)[ctm.discrate] / 100).rounded(s.priceMask().decimals));
        }
        const bool detailRows = s.secondScreenDetailRows();
        if (detailRows)
            appendSecondScreenRow(host, host.order.lines[goodsLine], key.goodsName);
        const Refusal_ refused = applyPromotions(
            host, {menu, key.kindNo, key.goodsNo, c.smemon, c.oaddPrice, c.paddPrice, goodsLine});
        const bool refusedGoods = refused.outsideSaleWindow || refused.outsidePromotionDays;
        if (refusedGoods) {
            host.msgbox(refused.outsideSaleWindow ? "S 此商品為限時銷售" : "S 此商品為限時促銷");
            // The press leaves nothing of its own behind: neither its goods line nor an add-on, nor its
            // goods in the last-goods field.
            restore(host, before, true);
            host.order.goLast();
        } else {
            int lineNumber = nextLineNumber(host.order);
            for (Record& sub : subLines) {
                sub.set(l.line_no, lineNumber++);
                if (detailRows) {
                    sub.set(l.pkno, takeLineSerial(host.order));
                    appendSecondScreenRow(host, sub);
                }
                host.order.lines.append(sub);
            }
        }
        for (Record& each : host.order.lines)
            if (each[l.pkno].isZero())
                each.set(l.pkno, takeLineSerial(host.order));
        if (!refusedGoods) {
            host.fields.lastGoods = key.goodsName;
            host.fields.lastQuantity = 1;
        }
        host.fields.lineCount = host.order.lines.size();
        totalOrder(host, {{"折", "刪"}, true, 0, false, false});
        const int first = firstLineOfPress(host.order, pressSerial);
        if (flag(g.kbmark) == 1 && first >= 0) {
            host.order.current = first;
            if (!host.globals.mobile)
                host.pressKeypad();
        } else {
            host.order.goLast();
            host.refreshGrid();
            host.focusGrid(1);
        }
        if (const Record* shown = host.order.currentLine()) {
            const DisplayLine display{(*shown)[l.goodname2], (*shown)[l.tradeqty], (*shown)[l.saleprice],
                                      host.fields.grandTotal};
            if (s.orderPoleOn())
                showOnPole(host, DisplayMember::Goods, display);
            if (s.orderSecondScreenOn())
                writeSecondScreenSummary(host, (*shown)[l.goodname2].trimmed() + (*shown)[l.rem].trimmed(),
                                         display, host.order.lines.size());
        }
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
    const Settings& s = host.settings;
    const OrderLines& l = orderLines();
    const LineMarks marks = lineMarks(host);
    const Order before = host.order;
    try {
        Source& source = host.source();
        const Tables& t = source.tables();
        const QString menu = padded(key.menuNo, 10).trimmed();
        Decimal quantity = 1;
        if (s.imageKeysAskQuantity() && key.imageMark) {
            quantity = host.quantityWindow();
            if (quantity.isZero()) {
                host.refreshGrid();
                host.focusGrid(1);
                return false;
            }
        }
        const auto menuRow = source.first(from(t.tsmenu).where(t.tsmenu.tsmno == menu));
        const QString menuName = menuRow ? (*menuRow)[t.tsmenu.tsmname] : QString();
        const MenuItems& i = t.tsmenui;
        const auto item = source.first(from(i).where(i.tsmno == menu && i.pkno == key.goodsNo));
        const auto field = [&](const Number& f) { return item ? (*item)[f] : Decimal(); };
        FlavourAnswer flavour;
        if (!source.isServer() && s.flavourWindowOn() && field(i.goodtype) == 1 &&
            source.count(t.tsfset, t.tsfset.tsmno == menu && t.tsfset.pkno == key.goodsNo) > 0) {
            flavour = host.flavourWindow(padded(key.menuNo, 10), key.goodsNo, {}, key.goodsName, {});
            if (!flavour.confirmed)
                flavour = {};
        }
        const bool weighs = !source.isServer() && s.weighOnScale() && field(i.weightmk) == 1;
        Decimal weight = quantity;
        bool weightFailed = false;
        if (weighs) {
            const int tries = s.scaleReads();
            weight = 0;
            for (int n = 0; n < tries && weight.isZero(); ++n)
                weight = host.readWeight(s.scaleCode());
            weightFailed = weight.isZero();
        }
        Decimal price = field(i.saleprice);
        if (source.isServer() && s.serverMemberPricing() != u"0") {
            const auto customer = source.first(
                from(t.ctm).where(t.ctm.ctmno == host.order.header[orderHeader().ctmno].trimmed()));
            const Decimal rate = customer ? (*customer)[t.ctm.discrate] : Decimal();
            if (s.serverMemberPricing() == u"1" && !rate.isZero())
                price = (price * rate / 100).rounded(s.priceMask().decimals);
            if (s.serverMemberPricing() == u"2" && !field(i.mebprice).isZero())
                price = field(i.mebprice);
        }
        RowSet subLines(l.shape());
        if (field(i.goodtype) == 2) {
            const SetMealGroups& g = t.tststg;
            for (const Record& row : source.select(from(g).where(g.tsmno == menu && g.pkno == key.goodsNo)))
                subLines.append()
                    .set(l.goodname2, "-" + row[g.goodname].trimmed())
                    .set(l.listprice, row[g.saleprice])
                    .set(l.okind, marks.attached)
                    .set(l.tradeqty, quantity)
                    .set(l.mkdname, menuName);
        }
        if (weightFailed) {
            // A scale that gives nothing leaves the order as it was.
            host.msgbox("S 讀取重量為0,請重試!");
            host.fields.lastGoods.clear();
            host.fields.lastQuantity = 0;
        } else {
            const int serial = takeLineSerial(host.order), pressSerial = takePressSerial(host.order);
            for (Record& sub : subLines)
                sub.set(l.bpkno, pressSerial).set(l.tsmno, menu).set(l.tsgno, key.goodsNo);
            Record& line = host.order.lines.append();
            line.set(l.goodname2, key.goodsName).set(l.tradeqty, weighs ? weight : quantity);
            line.set(l.saleprice2, price)
                .set(l.cost, field(i.cost))
                .set(l.pkno, serial)
                .set(l.bpkno, pressSerial);
            line.set(l.line_no, nextLineNumber(host.order)).set(l.tsmno, menu).set(l.tsgno, key.goodsNo);
            line.set(l.notdis, field(i.nodismk)).set(l.mkdname, menuName);
            line.set(l.goodno, item ? (*item)[i.goodno] : QString());
            line.set(l.oaddpri, flavour.addPrice).set(l.omemo, flavour.memo).set(l.rem, flavour.names);
            line.set(l.saleprice, price + flavour.addPrice);
            const QDate today = host.now().date();
            if (item && (*item)[i.probdate].isValid() && (*item)[i.proedate].isValid() &&
                today >= (*item)[i.probdate] && today <= (*item)[i.proedate])
                line.set(l.saleprice, (*item)[i.proprice]).set(l.saleprice2, (*item)[i.proprice]);
            const bool secondScreen = s.lightSecondScreenOn();
            if (secondScreen)
                appendSecondScreenRow(host, line, key.goodsName);
            int lineNumber = nextLineNumber(host.order);
            for (Record& sub : subLines)
                host.order.lines.append(sub).set(l.line_no, lineNumber++);
            for (Record& each : host.order.lines)
                if (each[l.pkno].isZero()) {
                    each.set(l.pkno, takeLineSerial(host.order));
                    if (secondScreen)
                        appendSecondScreenRow(host, each);
                }
            host.fields.lastGoods = key.goodsName;
            host.fields.lastQuantity = quantity;
        }
        host.fields.lineCount = host.order.lines.size();
        totalOrder(host, {{marks.discount, marks.attached}, false, s.quantityMask().decimals, true});
        host.order.goLast();
        if (const Record* shown = host.order.currentLine()) {
            const DisplayLine display{(*shown)[l.goodname2], (*shown)[l.tradeqty], (*shown)[l.saleprice],
                                      host.fields.grandTotal};
            showOnPole(host, DisplayMember::LightGoods, display);
            if (s.lightSecondScreenOn())
                writeSecondScreenSummary(host, (*shown)[l.goodname2].trimmed() + (*shown)[l.rem].trimmed(),
                                         display, int(host.fields.totalQuantity.toInt()));
        }
        host.refreshGrid();
        host.focusGrid(1);
        afterPressFocus(host);
        return !weightFailed;
    } catch (const SourceFailure&) {
        restore(host, before, false);
        host.msgbox(say::noChannel);
        return false;
    }
}

} // namespace pdvex::touch
