#include "touch/tiles/tiles.h"

#include "touch/tiles/tile_rules.h"

#include <set>

namespace pdvex::touch {

using namespace tile;

void refreshTile(Tile& t, const TileHost& host) {
    t.caption = t.pgoodname;
    t.priceValue = t.pprice;
    t.nameValue = t.pgoodname;
    t.pshowpic = host.pshowpic;
    t.pshowpri = host.pshowpri;
    const bool blank = t.pgoodno.trimmed().isEmpty();
    const auto showAll = [&](bool shown) {
        t.priceBackShown = t.nameBackShown = t.priceShown = t.nameShown = t.imageShown = t.captionShown =
            shown;
    };
    if (t.kind != TileKind::Sales)
        showAll(!blank);
    t.pshowname = t.pshowpic;
    if (t.pshowpic) {
        t.captionShown = false;
        const QString path = t.ppath.trimmed();
        t.imageShown = !path.isEmpty() && host.fileExists(path);
        t.picture = t.imageShown ? path : QString();
    } else {
        t.captionShown = true;
        t.imageShown = false;
        t.picture.clear();
    }
    t.priceBackShown = t.pshowpri;
    t.priceShown = t.pshowpri && !t.pprice.isZero();
    t.nameBackShown = t.nameShown = t.pshowname;
    // The main sales tile hides an empty tile last, after the switches have shown its members.
    if (t.kind == TileKind::Sales && blank)
        showAll(false);
}

namespace {

std::optional<Record> currentPromotion(const Source& source, const SalesPromotions& p, const QString& goods,
                                       const QDateTime& now) {
    for (const Record& row : source.rows.select(from(p).where(p.goodno == goods)))
        if (p.window().holds(row, now))
            return row;
    return std::nullopt;
}

bool anyDay(const SalesPromotions& p, const Record& row) {
    for (const Number& day : p.week)
        if (row[day] == 1)
            return true;
    return false;
}

bool heldToday(const SalesPromotions& p, const Record& row, const QDate& today) {
    return row[p.week[today.dayOfWeek() - 1]] == 1;
}

struct Goods {
    Record row;
    Decimal cost;
    int weighed = 0;
    Decimal tare;
};

class GoodsTouch : TileTouch {
public:
    GoodsTouch(TileHost& host, const Tile& tile) : TileTouch(host, tile), before_(host.order) {}

    void run();

private:
    bool secondScreenLines() const { return s_.goodsTileSecondScreenRows(); }

    Decimal price(const Record& goods, const QString& customer, bool& preset);
    Decimal weigh(const Goods& goods);
    /// Adds or increases the line of the goods; -1 when the scale gave nothing.
    int enterLine(const Goods& goods, const Decimal& price, const QString& remark, bool& added);
    void warnStock(const Goods& goods, const Decimal& quantity);
    void expand(const Goods& goods);
    bool promotions(const Goods& goods, int line, const Decimal& base, bool preset);
    /// The line that a touch prices: its price before promotions, whether that price was preset, and
    /// the goods' lowest price.
    struct PromotedTouch {
        int at;
        Decimal base;
        bool preset;
        QString goodsNo;
        Decimal floor;
        QDateTime now;
    };
    void setPrice(int at, const Decimal& price);
    void keepAboveFloor(const PromotedTouch& touch);
    bool timedPromotion(const PromotedTouch& touch);
    void promote(const PromotedTouch& touch, const Decimal& candidate);
    Decimal countedForAddOn(const QString& goodsNo) const;
    void offerAddOn(const Goods& goods, const PromotedTouch& touch);
    void appendAddOn(const AddOnOffer& offer, const QString& goodsNo, const QString& addOnNo,
                     const Decimal& cost);
    void takeBack();
    void total(int line);

    const Order before_;
};

Decimal GoodsTouch::price(const Record& goods, const QString& customer, bool& preset) {
    const HostGoods& g = t_.goods;
    const auto [level, customerRate] = [&] {
        CustomerTerms terms = customerTerms(source_, t_.ctm, customer);
        if (!s_.tileDealerLevelsOn() || terms.level < 0 || terms.level > 9)
            terms.level = 0;
        return terms;
    }();
    const Decimal list = goods[g.listprice];
    const Decimal dealer = dealerPrice(g, goods, level, 9);
    const Decimal goodsRate = goodsRateOf(g, goods);
    const QString rule = s_.goodsTilePriceRule();
    const QString goodsNo = goods[g.goodno].trimmed();
    Decimal price = list;
    preset = false;
    if (list < 0 && goods[g.kindno].trimmed().startsWith("折扣")) {
        price = list;
    } else if (rule == u"1") {
        price = dealer;
        preset = level != 0 && !dealer.isZero();
    } else if (rule == u"2") {
        price = (dealer * goodsRate).rounded(d_.price);
        preset = !goodsRate.isZero() && goodsRate != 1;
    } else if (rule == u"3") {
        price = (dealer * customerRate).rounded(d_.price);
        preset = !customerRate.isZero() && customerRate != 1;
    } else if (rule == u"4") {
        price = 0;
        const CustomerPrices& c = t_.cgitem;
        const QDate today = host_.now().date();
        for (const Record& row :
             source_.rows.select(from(c).where(c.goodno == goodsNo && c.ctmno == customer)))
            if (row[c.edate].isNull() || row[c.edate] >= today) {
                price = row[c.saleprice];
                preset = true;
                break;
            }
    } else if (rule == u"5") {
        price = 0;
        const SavedSales& o = t_.opitem;
        std::optional<Record> latest;
        for (const Record& row :
             source_.rows.select(from(o).where(o.goodno == goodsNo && o.ctmno == customer)))
            if (!latest || row[o.tradedate] > (*latest)[o.tradedate])
                latest = row;
        if (latest) {
            price = (*latest)[o.saleprice];
            preset = true;
        }
    }
    if (price.isZero())
        price = list;
    return price;
}

Decimal GoodsTouch::weigh(const Goods& goods) {
    return weighOnScale(host_, goods.weighed, goods.tare);
}

void GoodsTouch::warnStock(const Goods& goods, const Decimal& quantity) {
    if (!s_.stockWarnings())
        return;
    const Decimal left = goods.row[t_.goods.quantity] - quantity;
    if (left < goods.row[t_.goods.safeqty])
        host_.msgbox("S注意!銷售後庫存量: " + rightAligned(left, 13, d_.quantity).trimmed() +
                     " 將小於安全庫存");
}

int GoodsTouch::enterLine(const Goods& goods, const Decimal& price, const QString& remark, bool& added) {
    const OrderLines& l = orderLines();
    Order& order = host_.order;
    const QString goodsNo = goods.row[t_.goods.goodno].trimmed();
    added = false;
    if (s_.tapAddsToLine())
        if (const int i = lineOfGoods(order, goodsNo, "附"); i >= 0) {
            const Decimal quantity = weigh(goods);
            if (quantity.isZero()) {
                host_.msgbox(kNoWeight);
                return -1;
            }
            const Decimal now = order.lines[i][l.tradeqty] + quantity;
            order.lines[i].set(l.tradeqty, now);
            warnStock(goods, now);
            scaleComponents(order, goodsNo, "附", now, d_.quantity);
            if (secondScreenLines())
                for (const Record& shown : order.lines)
                    updateSecondScreenRow(host_, shown);
            return i;
        }
    const Decimal quantity = weigh(goods);
    if (quantity.isZero() && scaleInUse(s_)) {
        host_.msgbox(kNoWeight);
        return -1;
    }
    const int lineNo = nextLineNumber(order);
    const int serial = takeLineSerial(order);
    Record& line =
        appendLine(order, lineNo, serial, goodsNo, goods.row[t_.goods.goodname].trimmed(), quantity, price);
    line.set(l.rem, remark).set(l.cost, goods.cost).set(l.stax, goods.row[t_.goods.stax]);
    added = true;
    if (secondScreenLines())
        appendSecondScreenRow(host_, line);
    warnStock(goods, quantity);
    return order.lines.size() - 1;
}

void GoodsTouch::expand(const Goods& goods) {
    const QString product = goods.row[t_.goods.goodno].trimmed();
    if (!s_.assembliesEntered() || goods.row[t_.goods.cobmk] != 1 ||
        !source_.rows.first(from(t_.bom).where(t_.bom.prodno == product)))
        return;
    const OrderLines& l = orderLines();
    appendComponents(source_, t_, s_, host_.order, product, [&](Record& line, const Record& part) {
        line.set(l.prodno, product).set(l.gnote15, rightAligned(part[t_.bitem.bomqty], 13, d_.quantity));
        if (secondScreenLines())
            appendSecondScreenRow(host_, line);
    });
}

/// The lowest price and the timed and quantity promotions of the touch's line. False when the goods may
/// not be sold now.
bool GoodsTouch::promotions(const Goods& goods, int at, const Decimal& base, bool preset) {
    const HostGoods& g = t_.goods;
    const PromotedTouch touch{at,
                              base,
                              preset && s_.presetPromotionPrices(),
                              goods.row[g.goodno].trimmed(),
                              goods.row[g.limitprice],
                              host_.now()};
    bool timeLimited = false;
    if (!s_.timedPromotionsOn() && !s_.addOnPromotionsOn())
        keepAboveFloor(touch);
    if (s_.timedPromotionsOn())
        timeLimited = timedPromotion(touch);
    if (secondScreenLines())
        updateSecondScreenRow(host_, host_.order.lines[at]);
    if (s_.addOnPromotionsOn() && !timeLimited && !touch.preset)
        offerAddOn(goods, touch);
    if (timeLimited) {
        host_.msgbox("S 此商品為限時促銷");
        takeBack();
        return false;
    }
    return true;
}

void GoodsTouch::setPrice(int at, const Decimal& price) {
    const OrderLines& l = orderLines();
    host_.order.lines[at].set(l.saleprice, price).set(l.saleprice2, price);
}

void GoodsTouch::keepAboveFloor(const PromotedTouch& touch) {
    if (touch.preset && host_.order.lines[touch.at][orderLines().saleprice2] < touch.floor)
        setPrice(touch.at, touch.floor);
}

/// The timed promotion running now prices the line; true when it is held on other days only.
bool GoodsTouch::timedPromotion(const PromotedTouch& touch) {
    const SalesPromotions& p1 = t_.promotion1;
    const auto row = currentPromotion(source_, p1, touch.goodsNo, touch.now);
    if (!row) {
        keepAboveFloor(touch);
        return false;
    }
    const bool unrestricted = !anyDay(p1, *row) && (*row)[p1.day10] == 0;
    if (!unrestricted && !heldToday(p1, *row, touch.now.date()))
        return (*row)[p1.day10] == 1;
    const Decimal promPrice = (*row)[p1.promprice], promDis = (*row)[p1.promdis];
    if (promPrice.isZero() && promDis.isZero())
        return false;
    // A percentage is taken from the price of this touch, so a line is discounted once.
    promote(touch, !promPrice.isZero()
                       ? promPrice
                       : (touch.base * promDis * Decimal::parse(u"0.01").value()).rounded(d_.price));
    return false;
}

/// The promotion's price on the line, marked as promoted; with a preset price only when it is lower, and
/// never under the lowest price.
void GoodsTouch::promote(const PromotedTouch& touch, const Decimal& candidate) {
    const OrderLines& l = orderLines();
    Record& line = host_.order.lines[touch.at];
    if (!touch.preset) {
        setPrice(touch.at, candidate);
        line.set(l.okind, "促");
    } else if (touch.base > candidate) {
        if (candidate < touch.floor) {
            setPrice(touch.at, touch.floor);
        } else {
            setPrice(touch.at, candidate);
            line.set(l.okind, "促");
        }
    } else {
        setPrice(touch.at, touch.base < touch.floor ? touch.floor : touch.base);
    }
}

/// The quantity of the goods on the sale that counts towards an add-on: neither attached, discount nor
/// promoted lines, nor lines that have had their add-on.
Decimal GoodsTouch::countedForAddOn(const QString& goodsNo) const {
    const OrderLines& l = orderLines();
    Decimal counted;
    for (const Record& line : host_.order.lines) {
        const QString kind = line[l.okind].trimmed();
        if (line[l.goodno].trimmed() == goodsNo && kind != u"附" && kind != u"折" && kind != u"促" &&
            line[l.gnote15].trimmed() != u"Y")
            counted += line[l.tradeqty].rounded(d_.quantity);
    }
    return counted;
}

/// The add-on promotion running now, when the goods' counted quantity reaches it: its window, and the
/// add-on line that the window accepts.
void GoodsTouch::offerAddOn(const Goods& goods, const PromotedTouch& touch) {
    const HostGoods& g = t_.goods;
    const SalesPromotions& p2 = t_.promotion2;
    const auto row = currentPromotion(source_, p2, touch.goodsNo, touch.now);
    if (!row || (anyDay(p2, *row) && !heldToday(p2, *row, touch.now.date())))
        return;
    const Decimal counted = countedForAddOn(touch.goodsNo);
    const Decimal threshold = (*row)[p2.tradeqty];
    if (threshold <= 0 || threshold > counted)
        return;
    const QString addOnNo = (*row)[p2.goodno2].trimmed();
    const auto addOn = source_.rows.first(from(g).where(g.goodno == addOnNo));
    AddOnOffer offer;
    offer.mainGoodsName = goods.row[g.goodname].trimmed();
    offer.goodsNo = addOnNo;
    offer.goodsName = addOn ? (*addOn)[g.goodname].trimmed() : QString();
    offer.listPrice = addOn ? (*addOn)[g.listprice] : Decimal();
    offer.cost = addOn ? (*addOn)[g.cost] : Decimal();
    offer.promPrice = (*row)[p2.promprice];
    offer.promDiscount = (*row)[p2.promdis];
    offer.reachQuantity = threshold;
    offer.addQuantity = (*row)[p2.tradeqty2];
    offer.countedQuantity = counted;
    offer.maxQuantity = counted.isZero() ? Decimal() : (threshold / counted).truncated() * offer.addQuantity;
    offer.ok = false;
    offer.quantity = 1;
    host_.addOnWindow(offer);
    if (offer.ok && offer.quantity > 0)
        appendAddOn(offer, touch.goodsNo, addOnNo, addOn ? (*addOn)[g.cost] : Decimal());
}

/// The accepted add-on as a promoted line after the last; the goods' lines are marked as having had it.
void GoodsTouch::appendAddOn(const AddOnOffer& offer, const QString& goodsNo, const QString& addOnNo,
                             const Decimal& cost) {
    const OrderLines& l = orderLines();
    for (Record& line : host_.order.lines)
        if (line[l.goodno].trimmed() == goodsNo)
            line.set(l.gnote15, "Y");
    const Decimal price =
        offer.promPrice > 0
            ? offer.promPrice
            : (offer.promDiscount * Decimal::parse(u"0.01").value() * offer.listPrice).rounded(d_.price);
    const int lineNo = int(host_.order.lines[host_.order.lines.size() - 1][l.line_no].toInt()) + 1;
    const int serial = takeLineSerial(host_.order);
    Record& line = appendLine(host_.order, lineNo, serial, addOnNo, offer.goodsName, offer.quantity, price);
    line.set(l.cost, cost).set(l.okind, "促").set(l.gnote15, "Y");
    if (secondScreenLines())
        appendSecondScreenRow(host_, line);
}

/// Takes back what this touch did to the sale: a line it made goes with its components, a line it
/// increased returns to its quantity. The serial counter keeps what it gave out.
void GoodsTouch::takeBack() {
    const OrderLines& l = orderLines();
    std::set<qint64> kept;
    for (const Record& line : before_.lines)
        kept.insert(line[l.pkno].toInt());
    const bool shown = secondScreenLines();
    for (const Record& line : host_.order.lines)
        if (const qint64 serial = line[l.pkno].toInt(); !kept.contains(serial) && shown)
            markSecondScreenRowDeleted(host_, int(serial));
    const Record header = host_.order.header;
    host_.order = before_;
    host_.order.header.set(orderHeader().imaxno, header[orderHeader().imaxno]);
    if (shown)
        for (const Record& line : host_.order.lines)
            updateSecondScreenRow(host_, line);
}

void GoodsTouch::total(int at) {
    const OrderHeader& h = orderHeader();
    Order& order = host_.order;
    const Decimal amount = countSale(host_, order, d_);
    const bool byLine = s_.goodsTileTaxByLine();
    const auto [taxable, zeroRated] = setTaxAmounts(source_, order, amount, byLine, d_.amount);
    if (host_.fields.invoiceKind.trimmed() == u"三聯")
        host_.fields.tax = byLine ? percent(taxable - zeroRated, order.header[h.taxrate], d_.amount)
                                  : percent(amount, 5, d_.amount);
    const auto shown = showLine(host_, source_, order, at, saleLine(), amount, DisplayMember::Tile);
    if (shown && s_.goodsTileDisplay() != u"0")
        writeSecondScreenSummary(host_, shown->name, *shown, int(host_.tileFields.totalQuantity.toInt()));
}

void GoodsTouch::run() {
    const HostGoods& g = t_.goods;
    const OrderLines& l = orderLines();
    const QString code = tile_.pgoodno.trimmed();
    const QString customer = padded(host_.fields.customer.trimmed(), 10).trimmed();

    // Which goods the code names: a composite barcode, a goods code or a barcode.
    QString goodsNo = code, remark;
    bool composite = false;
    Decimal barcodePrice;
    if (s_.barcodeHoldsPrice()) {
        using Part = Settings::BarcodePart;
        const auto cut = [&](Part part) { return s_.barcodePart(code, part); };
        remark = cut(Part::Remark);
        if (const auto row = goodsOf(source_, g, cut(Part::GoodsCode).trimmed())) {
            goodsNo = (*row)[g.goodno].trimmed();
            barcodePrice = Decimal::leading(cut(Part::Price).trimmed());
            composite = true;
        }
    }
    if (!composite)
        goodsNo = resolvedGoodsNo(source_, g, code);

    // A stop looks at the goods the code resolved to, so that its barcode does not escape it.
    if (stoppedFromSale(host_, source_, t_.endsales, goodsNo))
        return;
    const auto row = source_.rows.first(from(g).where(g.goodno == goodsNo));
    int at = -1;
    if (!row) {
        host_.msgbox(noSuchGoods(false));
    } else {
        Goods goods{*row, saleCost(s_, g, *row)};
        if (s_.scaleOn()) {
            goods.weighed = int((*row)[g.weightmk].toInt());
            goods.tare = (*row)[g.wgw];
        }
        bool preset = false;
        Decimal unitPrice = composite ? barcodePrice : price(*row, customer, preset);
        if (unitPrice.isZero())
            unitPrice = (*row)[g.listprice];
        showPhoto(host_, g, *row);
        bool added = false;
        at = enterLine(goods, unitPrice, remark, added);
        if (at >= 0) {
            Decimal base = unitPrice;
            if (s_.weighedPriceByQuantity()) {
                const Decimal q = host_.order.lines[at][l.tradeqty];
                base = breakPrice(*row, g.maxqty, g.mprice, q).value_or((*row)[g.listprice]);
                host_.order.lines[at].set(l.saleprice, base).set(l.saleprice2, base).set(l.discrate, 100);
            } else if (!added) {
                base = host_.order.lines[at][l.saleprice2];
                if (host_.order.lines[at][l.okind].trimmed() == u"促")
                    base = unitPrice; // a line already promoted is priced again from its own price
            }
            if ((*row)[g.pgmark] == 1) {
                host_.order.current = at;
                host_.packageGoods();
            }
            if (added)
                expand(goods);
            if (!promotions(goods, at, base, preset))
                at = -1;
        }
    }
    total(at);
    if (s_.goodsTileEditsLine())
        host_.editLine();
}

} // namespace

void touchGoodsTile(TileHost& host, const Tile& tile) {
    if (!tile.pgoodno.trimmed().isEmpty())
        keepingSale(host, [&] { GoodsTouch(host, tile).run(); });
}

void touchEntryTile(TileHost& host, const Tile& tile) {
    const QString code = tile.pgoodno.trimmed();
    if (code.isEmpty())
        return;
    const Settings& s = host.settings;
    const Source source = host.sources.current(false);
    const HostGoods& g = shopTables(source).goods;
    EntryFields& e = host.entry;
    try {
        if (const auto row = goodsOf(source, g, code)) {
            e.goodsNo = (*row)[g.goodno].trimmed();
            e.goodsName = (*row)[g.goodname].trimmed();
            e.spec = (*row)[g.spec].trimmed();
            e.unit = (*row)[g.unit].trimmed();
            e.weightUnit = (*row)[g.wunit].trimmed();
            e.weightPrice = (*row)[g.wgprice];
            e.count = 1;
            Decimal quantity = 1;
            if (s.entryAsksQuantity()) {
                quantity = 0;
                const int reads = s.entryScaleReads();
                for (int i = 0; i < reads && quantity.isZero(); ++i)
                    quantity = host.readScale(s.entryScaleNumber());
                if (quantity.isZero())
                    host.msgbox("S 讀取重量為0,請重試!");
            }
            e.quantity = quantity;
        }
    } catch (const SourceFailure&) {
        host.msgbox(say::noChannel);
    }
    e.codeBox.clear();
    e.kind = "商品";
    host.focusCodeBox();
}

// The rental tile.

void touchRentalTile(TileHost& host, const Tile& tile) {
    const QString code = tile.pgoodno.trimmed();
    if (code.isEmpty())
        return;
    const Settings& s = host.settings;
    const Decimals d = decimalsOf(s);
    const Source source = host.sources.current(false);
    const ShopTables& t = shopTables(source);
    const HostGoods& g = t.goods;
    const RentalLines& l = rentalLines();
    Order& rental = host.rental;
    int at = -1;
    try {
        const int level = customerTerms(source, t.ctm, host.fields.customer.trimmed()).level;
        const QString goodsNo = resolvedGoodsNo(source, g, code);
        if (const auto row = source.rows.first(from(g).where(g.goodno == goodsNo))) {
            const Decimal price = !s.rentalDealerPrices() || level < 1 || level > 5
                                      ? (*row)[g.listprice]
                                      : (*row)[g.dealerPrice(level)];
            int highest = 0;
            for (const Record& line : rental.lines)
                highest = std::max(highest, int(line[l.line_no].toInt()));
            const int serial = int(rental.header[rentalHeader().imaxno].toInt()) + 1;
            rental.header.set(rentalHeader().imaxno, serial);
            Record& line = rental.lines.append();
            line.set(l.line_no, highest + 1)
                .set(l.goodno, goodsNo)
                .set(l.goodname2, (*row)[g.goodname].trimmed());
            line.set(l.rentqty, 1).set(l.tradeqty, 1).set(l.saleprice, price).set(l.pkno, serial);
            line.set(l.unitp, (*row)[g.unitp]);
            at = rental.lines.size() - 1;
        } else {
            host.msgbox(noSuchGoods(false));
        }
        Decimal quantity, amount;
        for (const Record& line : rental.lines) {
            quantity += line[l.rentqty];
            amount += (line[l.rentqty] * line[l.saleprice]).rounded(d.amount);
        }
        showCounts(host, rental, quantity, amount, d.quantity);
        rental.header.set(rentalHeader().taxamount, amount);
        if (host.fields.invoiceKind.trimmed() == u"三聯")
            host.fields.tax = percent(amount, 5, d.amount);
        showLine(host, source, rental, at, {l.goodno, l.line_no, l.rentqty, l.saleprice}, amount,
                 DisplayMember::TileR);
    } catch (const SourceFailure&) {
        host.msgbox(say::noChannel);
        return;
    }
    if (s.rentalTileEditsLine())
        host.editLine();
}

} // namespace pdvex::touch
