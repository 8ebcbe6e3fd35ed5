/*
 * Provides the shared steps of a sale by tile: finding goods, choosing price and cost, weighing,
 * adding lines and bringing totals to the screen. Callers wrap a touch in keepingSale, which puts
 * the order back when the source fails. Lines are added with appendLine or appendComponents,
 * counted with countSale or showCounts, and then presented by showLine, which expects the tax to
 * be set already. The price rules work on records that were read before, while the lookups go to
 * the Source and may throw SourceFailure.
 */
#include "touch/tiles/tile_rules.h"

#include "platform/values/dates.h"
#include "platform/values/text.h"

namespace pdvex::touch::tile {

// Tries the goods number first and the barcode second, so a code that is one item's number and
// another's barcode finds the former. An empty code is answered without a query.
std::optional<Record> goodsOf(const Source& source, const HostGoods& g, const QString& code) {
    if (code.isEmpty())
        return std::nullopt;
    if (auto row = source.rows.first(from(g).where(g.goodno == code)))
        return row;
    return source.rows.first(from(g).where(g.gbarcode == code));
}

// An unknown code comes back unchanged, so the result alone does not prove that the goods exist.
QString resolvedGoodsNo(const Source& source, const HostGoods& g, const QString& code) {
    const auto row = goodsOf(source, g, code);
    return row ? (*row)[g.goodno].trimmed() : code;
}

CustomerTerms customerTerms(const Source& source, const db::Ctm& c, const QString& customer) {
    CustomerTerms terms;
    if (const auto row = source.rows.first(from(c).where(c.ctmno == customer))) {
        terms.level = int((*row)[c.outside].toInt());
        // The rate is stored as a percentage: 90 becomes 0.90. Zero means no discount is recorded
        // and leaves the default rate of CustomerTerms, as does an unknown customer.
        if (!(*row)[c.discrate].isZero())
            terms.rate = (*row)[c.discrate] * Decimal::parse(u"0.01").value();
    }
    return terms;
}

// Zero stands for no discount and gives 1, not a price of nothing; 85 gives 0.85.
Decimal goodsRateOf(const HostGoods& g, const Record& goods) {
    return goods[g.discrate].isZero() ? Decimal(1) : goods[g.discrate] * Decimal::parse(u"0.01").value();
}

// Levels of 0 and below take the list price, 1 to highest the matching dealer price, and a level
// above highest gives zero.
Decimal dealerPrice(const HostGoods& g, const Record& goods, int level, int highest) {
    return level <= 0 ? goods[g.listprice] : level <= highest ? goods[g.dealerPrice(level)] : Decimal();
}

// With a dealer price of 200, a goods rate of 0.85 and a customer rate of 0.9, rule 1 gives 200,
// rule 2 gives 170 and rule 3 gives 180. Rule 1 is not rounded. Any other rule gives no price, and
// the caller has to decide.
std::optional<Decimal> ruledPrice(const QString& rule, const Decimal& dealer, const Decimal& goodsRate,
                                  const Decimal& customerRate, int decimals) {
    if (rule == u"1")
        return dealer;
    if (rule == u"2")
        return (dealer * goodsRate).rounded(decimals);
    if (rule == u"3")
        return (dealer * customerRate).rounded(decimals);
    return std::nullopt;
}

Decimal saleCost(const Settings& s, const HostGoods& g, const Record& goods) {
    return s.lineCostMark() == u"0" ? goods[g.scost] : goods[g.cost];
}

QString noSuchGoods(bool english) {
    return english ? "S The absence of such goods, please re-enter" : "S 無此貨品,請重新輸入";
}

// Returns true only after telling the operator, so the caller need not show a message of its own.
// Both end days are included: a stop from the 1st to the 5th still holds on the 5th. A non-zero
// gmark disables it.
bool stoppedFromSale(TileHost& host, const Source& source, const SaleStops& e, const QString& goodsNo) {
    const auto stop = source.rows.first(from(e).where(e.goodno == goodsNo));
    if (!stop)
        return false;
    const QDate today = host.now().date();
    // An empty day is below every day: a stop without a first day holds up to its last day, one without a
    // last day never holds.
    if ((*stop)[e.gmark] != 0 || today < (*stop)[e.besdate] || today > (*stop)[e.eesdate])
        return false;
    const DateForm form = host.settings.dateForm();
    host.msgbox("S 此商品目前於" + formatDate((*stop)[e.besdate], form) + "~" +
                formatDate((*stop)[e.eesdate], form) + "停賣狀態,請選擇其它商品");
    return true;
}

void showPhoto(TileHost& host, const HostGoods& g, const Record& goods) {
    // Without the variable, or with a value other than 1, the picture already shown stays; a
    // missing file, by contrast, is replaced by the stock picture.
    if (!host.nPshowipicx || *host.nPshowipicx != 1)
        return;
    const QString path = goods[g.photopath].trimmed();
    host.tileFields.photo = !path.isEmpty() && host.fileExists(path) ? path : "emplogo.bmp";
}

LineFields saleLine() {
    const OrderLines& l = orderLines();
    return {l.goodno, l.line_no, l.tradeqty, l.saleprice};
}

QString goodsName(const Source& source, const QString& goodsNo) {
    const HostGoods& g = shopTables(source).goods;
    const auto row = source.rows.first(from(g).where(g.goodno == goodsNo));
    return row ? (*row)[g.goodname].trimmed() : QString();
}

std::optional<DisplayLine> showLine(TileHost& host, const Source& source, Order& doc, int at,
                                    const LineFields& f, const Decimal& amount,
                                    std::optional<DisplayMember> pole) {
    // An index out of range selects the last line, and an empty document gets -1.
    doc.current = at >= 0 && at < doc.lines.size() ? at : doc.lines.size() - 1;
    // Total and grid are updated before the check for a line, so they are refreshed even when the
    // document has none.
    host.fields.grandTotal = host.fields.tax + amount;
    host.refreshGrid();
    const Record* line = doc.currentLine();
    if (!line)
        return std::nullopt;
    const QString name = goodsName(source, (*line)[f.goodno].trimmed());
    host.fields.lastGoods = cutToWidth(name, 12);
    host.tileFields.lineNo = QString::number((*line)[f.lineNo].toInt());
    host.fields.lastQuantity = (*line)[f.quantity];
    const DisplayLine display{name, (*line)[f.quantity], (*line)[f.price], host.fields.grandTotal};
    if (pole)
        showOnPole(host, *pole, display);
    return display;
}

std::pair<Decimal, Decimal> invoiceAmounts(const Source& source, const Order& doc, int amountDecimals) {
    const OrderLines& l = orderLines();
    const HostGoods& g = shopTables(source).goods;
    Decimal taxable, zeroRated;
    for (const Record& line : doc.lines) {
        const Decimal lineAmount = (line[l.tradeqty] * line[l.saleprice]).rounded(amountDecimals);
        const auto row = source.rows.first(from(g).where(g.goodno == line[l.goodno].trimmed()));
        // Goods without a row carry no marks and are therefore fully taxable. The test of row in
        // here also guards the later read of stax.
        const auto mark = [&](const Number& field) { return row && (*row)[field] == 1; };
        if (!mark(g.notaxmk))
            taxable += lineAmount;
        // Takes the stax share out of the taxable sum: 3 pieces at 100 with a stax of 10 add 300
        // and subtract 30, leaving 270.
        if (mark(g.staxmk) && !mark(g.shmark))
            taxable -= (line[l.tradeqty] * (*row)[g.stax]).rounded(amountDecimals);
        if (mark(g.zmark))
            zeroRated += lineAmount;
    }
    return {taxable, zeroRated};
}

Decimal percent(const Decimal& amount, const Decimal& rate, int decimals) {
    return (amount * rate * Decimal::parse(u"0.01").value()).rounded(decimals);
}

// Without byLine the whole amount is taxable and the zero-rated part is 0. Both figures are stored
// in the header as well as returned.
std::pair<Decimal, Decimal> setTaxAmounts(const Source& source, Order& doc, const Decimal& amount,
                                          bool byLine, int amountDecimals) {
    const OrderHeader& h = orderHeader();
    const auto amounts = byLine ? invoiceAmounts(source, doc, amountDecimals) : std::pair{amount, Decimal()};
    doc.header.set(h.taxamount, amounts.first).set(h.taxamount0, amounts.second);
    return amounts;
}

// Lines whose okind equals attached are passed over, so goods that are present only as a component
// of another product give -1.
int lineOfGoods(const Order& doc, const QString& goodsNo, const QString& attached) {
    const OrderLines& l = orderLines();
    for (int i = 0; i < doc.lines.size(); ++i) {
        const Record& line = doc.lines[i];
        if (line[l.goodno].trimmed() == goodsNo && line[l.okind].trimmed() != attached)
            return i;
    }
    return -1;
}

// Works from the per-unit figure kept in gnote15, not from the present quantity, so repeated
// changes do not compound: a note of 2 gives 6 for a quantity of 3, and then 8 for 4.
void scaleComponents(Order& doc, const QString& goodsNo, const QString& attached, const Decimal& quantity,
                     int quantityDecimals) {
    const OrderLines& l = orderLines();
    for (Record& part : doc.lines)
        if (part[l.prodno].trimmed() == goodsNo && part[l.okind].trimmed() == attached)
            part.set(l.tradeqty,
                     (Decimal::leading(part[l.gnote15].trimmed()) * quantity).rounded(quantityDecimals));
}

Record& appendLine(Order& doc, int lineNo, int serial, const QString& goodsNo, const QString& name,
                   const Decimal& quantity, const Decimal& price) {
    const OrderLines& l = orderLines();
    Record& line = doc.lines.append();
    line.set(l.line_no, lineNo).set(l.goodno, goodsNo).set(l.goodname2, name);
    line.set(l.tradeqty, quantity).set(l.saleprice, price).set(l.saleprice2, price).set(l.pkno, serial);
    return line;
}

// Each component gets the quantity for one product and a price of 0, so it adds nothing to the
// amount unless more changes that. prodno and gnote15 are not set here; a caller that will use
// scaleComponents must fill them in more.
void appendComponents(const Source& source, const ShopTables& t, const Settings& s, Order& doc,
                      const QString& product,
                      const std::function<void(Record& line, const Record& part)>& more) {
    const OrderLines& l = orderLines();
    const db::Bitem& b = t.bitem;
    for (const Record& part : source.rows.select(from(b).where(b.prodno == product).orderBy({b.line_no}))) {
        const QString partNo = part[b.goodno].trimmed();
        const auto row = source.rows.first(from(t.goods).where(t.goods.goodno == partNo));
        const int serial = takeLineSerial(doc);
        Record& line = doc.lines.append();
        line.set(l.line_no, serial).set(l.goodno, partNo).set(l.tradeqty, part[b.bomqty]).set(l.saleprice, 0);
        line.set(l.pkno, serial).set(l.cost, row ? saleCost(s, t.goods, *row) : Decimal()).set(l.okind, "附");
        line.set(l.goodname2, row ? (*row)[t.goods.goodname].trimmed() : QString());
        more(line, part);
    }
}

bool keepingSale(TileHost& host, const std::function<void()>& touch) {
    // The copy has to be taken before touch runs. It covers host.order alone, and other exceptions
    // pass through without restoring it.
    const Order before = host.order;
    try {
        touch();
        return true;
    } catch (const SourceFailure&) {
        host.order = before;
        host.msgbox(say::noChannel);
        return false;
    }
}

void showCounts(TileHost& host, const Order& doc, const Decimal& quantity, const Decimal& amount,
                int quantityDecimals) {
    host.fields.lineCount = doc.lines.size();
    host.tileFields.totalQuantity = quantity.rounded(quantityDecimals);
    host.fields.amount = amount;
}

Decimal countSale(TileHost& host, const Order& doc, const Decimals& d) {
    const OrderLines& l = orderLines();
    Decimal quantity, amount;
    for (const Record& line : doc.lines) {
        quantity += line[l.tradeqty];
        // Rounding per line keeps the total equal to the sum of the line amounts: with no
        // decimals, two lines of 1.4 count as 1 + 1 = 2, not 2.8 rounded to 3.
        amount += (line[l.tradeqty] * line[l.saleprice]).rounded(d.amount);
    }
    showCounts(host, doc, quantity, amount, d.quantity);
    return amount;
}

bool scaleInUse(const Settings& s) {
    return s.weighOnScale();
}

// Gives 1 for goods that are not weighed and 0 when no weight was obtained, so callers can tell
// the two apart. A zero reading is tried again up to scaleReads times; the first non-zero one
// decides, and 0.75 with a tare of 0.05 gives 0.70.
Decimal weighOnScale(TileHost& host, int weightMark, const Decimal& tare) {
    const Settings& s = host.settings;
    if (!scaleInUse(s) || weightMark != 1)
        return 1;
    const int reads = s.scaleReads();
    for (int i = 0; i < reads; ++i) {
        const Decimal weight = host.readScale(s.tileScaleNumber());
        if (!weight.isZero()) {
            const Decimal net = weight - tare;
            return net > 0 ? net : Decimal(); // below the tare is no weight
        }
    }
    return 0;
}

// Expects ten steps with rising limits, where a limit of 0 marks an unused step. With limits 10
// and 50, a quantity of 10 takes the first price and 11 the second.
std::optional<Decimal> breakPrice(const Record& row, const std::deque<Number>& maxqty,
                                  const std::deque<Number>& mprice, const Decimal& q) {
    for (int k = 0; k < 10; ++k)
        if (!row[maxqty[k]].isZero() && row[maxqty[k]] >= q)
            return row[mprice[k]];
    // Reached only when q exceeds every used limit, so the last used step applies: 60 takes the
    // price of limit 50. No used step at all gives no price.
    for (int k = 9; k >= 0; --k)
        if (!row[maxqty[k]].isZero() && row[maxqty[k]] < q)
            return row[mprice[k]];
    return std::nullopt;
}

} // namespace pdvex::touch::tile
