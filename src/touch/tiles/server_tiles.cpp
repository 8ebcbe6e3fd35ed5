/*
 * Turns a touch on one of three kinds of goods tile into order lines, then brings totals, tax and
 * displays up to date. Each path resolves the tile's code to a goods number, finds its row,
 * settles a price and adds a line or raises one. It then sums the whole order again, since tax and
 * total depend on all lines. A line index of -1 means that no line came of the touch. The first
 * two tiles work inside keepingSale; the server tile keeps its own copy of the order and puts it
 * back when the server fails.
 */
#include "touch/tiles/tile_rules.h"

namespace pdvex::touch {

using namespace tile;

// The server-capable goods tile.

namespace {

// One object serves one touch: run finds the goods and the price, enter changes the order, and run
// then does the sums and displays from the index that enter returns.
class TwinGoodsTouch : TileTouch {
public:
    TwinGoodsTouch(TileHost& host, const Tile& tile) : TileTouch(host, tile), english_(s_.english()) {}

    void run();

private:
    int enter(const Record& goods, const Decimal& price);

    const bool english_;
};

// Returns the index of the line raised or appended, -1 when the weighing gave nothing, or the
// order's current line when the composed goods form took over.
int TwinGoodsTouch::enter(const Record& goods, const Decimal& price) {
    const OrderLines& l = orderLines();
    const HostGoods& g = t_.goods;
    Order& order = host_.order;
    const QString goodsNo = goods[g.goodno].trimmed();
    const QString attached = english_ ? "Attach" : "附";
    // With the scale off both the weighing mark and the tare are zero, whatever the goods row
    // says.
    const int weighed = s_.scaleOn() ? int(goods[g.weightmk].toInt()) : 0;
    const Decimal tare = s_.scaleOn() ? goods[g.gw] : Decimal();
    if (s_.twinTileAddsToLine())
        if (const int i = lineOfGoods(order, goodsNo, attached); i >= 0) {
            const Decimal quantity = weighOnScale(host_, weighed, tare);
            if (quantity.isZero()) {
                host_.msgbox(kNoWeight);
                return -1;
            }
            // The components are scaled to the new total and not to the added part: 2 on the line
            // and 1 more pass 3 to scaleComponents.
            const Decimal now = order.lines[i][l.tradeqty] + quantity;
            order.lines[i].set(l.tradeqty, now);
            scaleComponents(order, goodsNo, attached, now, d_.quantity);
            return i;
        }
    const Decimal quantity = weighOnScale(host_, weighed, tare);
    // A zero quantity is refused here only while the scale is in use, unlike the path above, which
    // refuses any zero.
    if (quantity.isZero() && scaleInUse(s_)) {
        host_.msgbox(kNoWeight);
        return -1;
    }
    const int lineNo = nextLineNumber(order);
    const int serial = takeLineSerial(order);
    // The form receives the serial just taken and this method appends no line itself, so the cost,
    // tax mark and commission shares below are not set on this path.
    if (goods[g.bommark] == 1 && s_.composedGoodsFormOn()) {
        host_.composedGoodsForm(serial);
        return order.current;
    }
    const Decimal cost = s_.twinTileStandardCost() ? goods[g.scost] : goods[g.cost];
    Record& line = appendLine(order, lineNo, serial, goodsNo, goods[g.goodname].trimmed(), quantity, price);
    line.set(l.cost, cost).set(l.stax, goods[g.stax]);
    if (s_.commissionSharesOn()) {
        // Rates and shares pair up by position, so rate1 takes shares[0] and rate5 takes
        // shares[4]; the order of this array matters.
        const Number* rates[] = {&l.rate1, &l.rate2, &l.rate3, &l.rate4, &l.rate5};
        for (int k = 0; k < 5; ++k)
            line.set(*rates[k], goods[g.shares[k]]);
    }
    return order.lines.size() - 1;
}

void TwinGoodsTouch::run() {
    const HostGoods& g = t_.goods;
    const OrderLines& l = orderLines();
    const QString code = tile_.pgoodno.trimmed();
    // A level outside 0 to 5 counts as 0, so a customer with level 7 is priced as level 0.
    CustomerTerms terms = customerTerms(source_, t_.ctm, host_.fields.customer.trimmed());
    if (terms.level < 0 || terms.level > 5)
        terms.level = 0;
    const QString goodsNo = resolvedGoodsNo(source_, g, code);
    const auto row = source_.rows.first(from(g).where(g.goodno == goodsNo));
    int at = -1;
    if (!row) {
        host_.msgbox(noSuchGoods(english_));
    } else {
        // The list price steps in twice: when the rule yields no price, and when the price it
        // yields is zero. A list price of 80 and a ruled price of 0 give 80.
        const Decimal list = (*row)[g.listprice];
        Decimal price = ruledPrice(s_.twinTilePriceRule(), dealerPrice(g, *row, terms.level, 5),
                                   goodsRateOf(g, *row), terms.rate, d_.price)
                            .value_or(list);
        if (price.isZero())
            price = list;
        at = enter(*row, price);
        // The diners are asked for only after a line exists, on the server, and for goods marked
        // for it. The index is tested again because it may be the order's current line and not one
        // just appended.
        if (at >= 0 && s_.peopleAsked() && source_.isServer() && (*row)[g.peoplemk] == 1) {
            const Decimal people = host_.peopleForm();
            if (at < host_.order.lines.size())
                host_.order.lines[at].set(l.peopleqty, people);
        }
    }
    Order& order = host_.order;
    // The sums also run when the goods were not found or not weighed, so the totals shown match
    // the lines in the order.
    const Decimal amount = countSale(host_, order, d_);
    const bool byLine = s_.twinTileTaxByLine();
    const auto [taxable, zeroRated] = setTaxAmounts(source_, order, amount, byLine, d_.amount);
    // By line, the base is the taxable sum less the zero-rated one: 300 and 100 leave 200.
    // Otherwise it is the whole amount. For other invoice kinds this step leaves the tax field
    // alone.
    if (host_.fields.invoiceKind.trimmed() == (english_ ? u"Plus_tax" : u"三聯"))
        host_.fields.tax = percent(byLine ? taxable - zeroRated : amount, 5, d_.amount);
    const auto shown = showLine(host_, source_, order, at, saleLine(), amount, DisplayMember::TileP);
    if (shown && s_.twinTileSecondScreen()) {
        writeSecondScreenSummary(host_, shown->name, *shown, int(host_.tileFields.totalQuantity.toInt()));
        // The rows name each line by its goods, whatever name the line carries.
        RowSet named = order.lines;
        for (Record& line : named)
            line.set(l.goodname2, goodsName(source_, line[l.goodno].trimmed()));
        resynchroniseSecondScreen(host_, named);
    }
    if (s_.twinTileEditsLine())
        host_.editLine();
}

} // namespace

bool touchTwinGoodsTile(TileHost& host, const Tile& tile) {
    // A tile without goods counts as handled and never reaches keepingSale.
    return tile.pgoodno.trimmed().isEmpty() || keepingSale(host, [&] { TwinGoodsTouch(host, tile).run(); });
}

// The sales tile with process options.

namespace {

// Returns the index of the goods' line, or -1. With -1 the cancelled flag tells the two cases
// apart: set, the options form was left unconfirmed; clear, the goods were not found.
int processTouch(TileHost& host, const Source& source, const QString& code, bool& processProduct,
                 bool& cancelled) {
    const Settings& s = host.settings;
    const Decimals d = decimalsOf(s);
    const ShopTables& t = shopTables(source);
    const HostGoods& g = t.goods;
    const OrderLines& l = orderLines();
    const bool english = s.english();
    const QString attached = english ? "Attach" : "附";
    Order& order = host.order;
    const CustomerTerms terms = customerTerms(source, t.ctm, host.fields.customer.trimmed());
    const QString goodsNo = resolvedGoodsNo(source, g, code);
    const auto row = source.rows.first(from(g).where(g.goodno == goodsNo));
    // Both flags are set before the first return, so the caller can read them on every path.
    processProduct = false;
    cancelled = false;
    if (!row) {
        host.msgbox(noSuchGoods(english));
        return -1;
    }
    const Decimal list = (*row)[g.listprice];
    Decimal price = ruledPrice(s.processTilePriceRule(), dealerPrice(g, *row, terms.level, 5),
                               goodsRateOf(g, *row), terms.rate, d.price)
                        .value_or(list);
    if (price.isZero())
        price = list;
    const Decimal cost = s.lineCostMark() == u"1" ? (*row)[g.scost] : (*row)[g.cost];
    // Taken before anything is appended: the product gets highest + 1 and its steps count on from
    // there.
    const int highest = nextLineNumber(order) - 1;
    // Goods without the process mark are sold singly: one more on an existing line if the setting
    // allows it, or else a new line of quantity 1.
    if ((*row)[g.prmark].isZero()) {
        processProduct = false;
        if (s.processTileAddsToLine())
            if (const int i = lineOfGoods(order, goodsNo, attached); i >= 0) {
                const Decimal now = order.lines[i][l.tradeqty] + 1;
                order.lines[i].set(l.tradeqty, now);
                scaleComponents(order, goodsNo, attached, now, d.quantity);
                return i;
            }
        const int serial = takeLineSerial(order);
        // The line serial belongs to one line, while the press serial in bpkno is shared by all
        // lines that one touch appends.
        const int block = takePressSerial(order);
        Record& line =
            appendLine(order, highest + 1, serial, goodsNo, (*row)[g.goodname].trimmed(), 1, price);
        line.set(l.cost, cost).set(l.stax, (*row)[g.stax]).set(l.bpkno, block);
        return order.lines.size() - 1;
    }
    processProduct = true;
    // The steps are the local tables' also on the server.
    const Source local = host.sources.current(false);
    const ShopTables& lt = shopTables(local);
    ProcessOptions options;
    const ProcessOptions::Columns& c = ProcessOptions::columns();
    // A step whose process is not found stays in the list with an empty name.
    for (const Record& step : local.rows.select(from(lt.prbitem).where(lt.prbitem.goodno == goodsNo))) {
        const auto process =
            local.rows.first(from(lt.makei).where(lt.makei.mkno == step[lt.prbitem.mkno].trimmed()));
        options.steps.append()
            .set(c.goodno, step[lt.prbitem.goodno])
            .set(c.mkno, step[lt.prbitem.mkno])
            .set(c.pkno, step[lt.prbitem.pkno])
            .set(c.mkname, process ? (*process)[lt.makei.mkname] : QString());
    }
    host.processOptionsForm(s.processOptionsShort() ? "prbom1" : "prbom1k", options);
    // No serial has been taken and no line appended yet, so leaving the form keeps the order as it
    // was.
    if (options.confirmed == 0) {
        cancelled = true;
        return -1;
    }
    options.steps.removeIf([&](const Record& step) { return step[c.chomk] != 1; });
    // The keys of the chosen steps, each followed by a comma: 3 and 7 give "3,7,", and no chosen
    // step gives an empty list.
    QString list1;
    for (const Record& step : options.steps)
        list1 += QString::number(step[c.pkno].toInt()) + ",";
    int serial = takeLineSerial(order);
    const int block = takePressSerial(order);
    Record& product = appendLine(order, highest + 1, serial, goodsNo, (*row)[g.goodname].trimmed(),
                                 options.processQuantity, options.processPrice);
    product.set(l.cost, cost).set(l.stax, (*row)[g.stax]);
    product.set(l.pklist1, list1)
        .set(l.pklist2, options.list2)
        .set(l.pklist3, options.list3)
        .set(l.bpkno, block);
    // Noted before the steps are appended, so that the caller shows the product's line and not its
    // last step.
    const int at = order.lines.size() - 1;
    int lineNo = highest + 1;
    for (const Record& step : options.steps) {
        serial = takeLineSerial(order);
        Record& line = order.lines.append();
        line.set(l.line_no, ++lineNo).set(l.goodname2, "-" + step[c.mkname].trimmed());
        // A step takes the product's quantity at price zero, so it adds nothing to the amount. Its
        // kind set below keeps it out of the count in touchProcessTile: a product of 2 with two
        // steps counts as 2, not 6.
        line.set(l.tradeqty, options.processQuantity)
            .set(l.saleprice, 0)
            .set(l.saleprice2, 0)
            .set(l.pkno, serial);
        line.set(l.rem, step[c.mkspec].trimmed())
            .set(l.pklist1, list1)
            .set(l.okind, "附")
            .set(l.bpkno, block);
    }
    int n = 0;
    for (Record& line : order.lines)
        line.set(l.line_no, ++n);
    return at;
}

} // namespace

bool touchProcessTile(TileHost& host, const Tile& tile) {
    const QString code = tile.pgoodno.trimmed();
    if (code.isEmpty())
        return true;
    const Settings& s = host.settings;
    const Decimals d = decimalsOf(s);
    const OrderLines& l = orderLines();
    const OrderHeader& h = orderHeader();
    Order& order = host.order;
    return keepingSale(host, [&] {
        const Source source = host.source();
        bool processProduct = false, cancelled = false;
        const int at = processTouch(host, source, code, processProduct, cancelled);
        // Leaves only the inner function, before any total, tax or display is touched.
        if (cancelled)
            return;
        Decimal quantity, amount;
        // Each line is rounded before it is added: with no decimals, two lines of 10.4 make 20,
        // where rounding the sum would give 21.
        for (const Record& line : order.lines) {
            if (line[l.okind].trimmed() != u"附")
                quantity += line[l.tradeqty];
            amount += (line[l.tradeqty] * line[l.saleprice]).rounded(d.amount);
        }
        showCounts(host, order, quantity, amount, d.quantity);
        const bool byLine = s.processTileTaxByLine();
        const auto [taxable, zeroRated] = setTaxAmounts(source, order, amount, byLine, d.amount);
        // The rate comes from the order's header here, while the other two tiles use a fixed 5.
        if (host.fields.invoiceKind.trimmed() == (s.english() ? u"Plus_tax" : u"三聯"))
            host.fields.tax =
                percent(byLine ? taxable - zeroRated : amount, order.header[h.taxrate], d.amount);
        showLine(host, source, order, at, saleLine(), amount, DisplayMember::TilePR);
        // A process product has already been through its options form, so only plain goods go on
        // to the line editor.
        if (!processProduct && s.processTileEditsLine())
            host.editLine();
    });
}

// The server sales tile.

namespace {

/// A server that failed while the tax was summed: the tile says it in its own words.
struct TaxSumFailure {};

// Returns false only for goods stopped from sale, before the order is changed. Goods that were not
// found still return true, after the totals have been shown again.
bool serverSalesTouch(TileHost& host, const Source& source, const QString& code) {
    const Settings& s = host.settings;
    const Decimals d = decimalsOf(s);
    const ShopTables& t = shopTables(source);
    const HostGoods& g = t.goods;
    const OrderLines& l = orderLines();
    Order& order = host.order;
    const QString customer = host.fields.customer.trimmed();

    const QString goodsNo = resolvedGoodsNo(source, g, code);
    // The stop is looked up for the goods the code resolved to, so that its barcode does not escape it.
    if (stoppedFromSale(host, source, t.endsales, goodsNo))
        return false;
    const int highest = nextLineNumber(order) - 1;
    CustomerTerms terms = customerTerms(source, t.ctm, customer);
    // Switching dealer levels off resets only the level; the customer's rate still goes into the
    // price rule.
    if (!s.tileDealerLevelsOn())
        terms.level = 0;
    const auto row = source.rows.first(from(g).where(g.goodno == goodsNo));
    int at = -1;
    if (!row) {
        host.msgbox(noSuchGoods(false));
    } else {
        const Decimal list = (*row)[g.listprice];
        const QString rule = s.salesTilePriceRule();
        Decimal price = list;
        if (const auto ruled = ruledPrice(rule, dealerPrice(g, *row, terms.level, 5), goodsRateOf(g, *row),
                                          terms.rate, d.price)) {
            // Rule "4" is looked at only when ruledPrice gives no value.
            price = *ruled;
        } else if (rule == u"4") {
            // Zero serves as "no customer price" and falls through to the list price below. A row
            // without an end date holds without limit, and one that ends today still holds. With a
            // list price of 100 and a customer price of 90 that ended yesterday, the price is 0
            // here and 100 after the test.
            price = 0;
            const CustomerPrices& c = t.cgitem;
            if (const auto listed =
                    source.rows.first(from(c).where(c.goodno == goodsNo && c.ctmno == customer)))
                if ((*listed)[c.edate].isNull() || (*listed)[c.edate] >= host.now().date())
                    price = (*listed)[c.saleprice];
        }
        if (price.isZero())
            price = list;
        showPhoto(host, g, *row);
        const int serial = takeLineSerial(order);
        // This tile appends a new line at each touch and does not look for one with the same
        // goods.
        Record& line =
            appendLine(order, highest + 1, serial, goodsNo, (*row)[g.goodname].trimmed(), 1, price);
        line.set(l.cost, saleCost(s, g, *row))
            .set(l.gamount, price.rounded(d.amount))
            .set(l.stax, (*row)[g.stax]);
        at = order.lines.size() - 1;
        if (s.quantityBreaksOn())
            if (const auto breaks = source.rows.first(from(t.goods2).where(t.goods2.goodno == goodsNo))) {
                Record& current = order.lines[at];
                // A break row replaces the ruled price even when no step fits: ruled 90 and list
                // 100 then give 100. The stored amount has to follow, because the totals below add
                // up gamount and not price times quantity.
                const Decimal stepPrice =
                    breakPrice(*breaks, t.goods2.maxqty, t.goods2.mprice, current[l.tradeqty]).value_or(list);
                current.set(l.saleprice, stepPrice).set(l.saleprice2, stepPrice).set(l.discrate, 100);
                current.set(l.gamount, (current[l.tradeqty] * stepPrice).rounded(d.amount));
            }
        // The mark alone is not enough; a component row must exist as well. Parts get an amount of
        // zero so that the goods are not charged twice, and the index was noted before them, so
        // the main line is the one shown.
        if ((*row)[g.cobmk] == 1 && source.rows.first(from(t.bom).where(t.bom.prodno == goodsNo)))
            appendComponents(source, t, s, order, goodsNo,
                             [&](Record& part, const Record&) { part.set(l.gamount, 0); });
    }
    Decimal quantity, amount;
    for (const Record& line : order.lines) {
        quantity += line[l.tradeqty];
        amount += line[l.gamount];
    }
    amount = amount.rounded(d.amount);
    showCounts(host, order, quantity, amount, d.quantity);
    const bool byLine = s.salesTileTaxByLine();
    Decimal taxable, zeroRated;
    // Only a failure in the tax step changes its type here, which lets the caller tell it from
    // other server failures and show its own message.
    try {
        std::tie(taxable, zeroRated) = setTaxAmounts(source, order, amount, byLine, d.amount);
    } catch (const SourceFailure&) {
        throw TaxSumFailure{};
    }
    if (host.fields.invoiceKind.trimmed() == u"三聯")
        host.fields.tax = percent(byLine ? taxable - zeroRated : amount, 5, d.amount);
    if (at >= 0) {
        showLine(host, source, order, at, saleLine(), amount, DisplayMember::TileS);
    } else {
        // No line is current after goods that were not found.
        order.current = -1;
        // The tax field must be settled by now, as the total is built from it directly.
        host.fields.grandTotal = host.fields.tax + amount;
        host.refreshGrid();
        host.fields.lastGoods.clear();
        host.tileFields.lineNo = "0";
        host.fields.lastQuantity = 0;
        showOnPole(host, DisplayMember::TileS, {QString(), 0, 0, host.fields.grandTotal});
    }
    return true;
}

} // namespace

bool touchServerSalesTile(TileHost& host, const Tile& tile) {
    const QString code = tile.pgoodno.trimmed();
    if (code.isEmpty())
        return true;
    // Copied before any server work, so that both handlers below can put back lines, header and
    // current line together.
    const Order before = host.order;
    try {
        // Stopped goods skip the editor, yet the touch still returns true. The editor runs inside
        // the try block, so a server failure there also restores the order.
        if (serverSalesTouch(host, host.sources.current(true), code) && host.settings.salesTileEditsLine())
            host.editLine();
        return true;
    } catch (const SourceFailure&) {
        host.order = before;
        host.msgbox(say::noChannel);
    } catch (const TaxSumFailure&) {
        host.order = before;
        host.msgbox("S 通道無法建立，請重新進入系統。");
    }
    // Reached only after one of the two failures.
    return false;
}

} // namespace pdvex::touch
