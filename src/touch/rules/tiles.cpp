/*
 * Carries out a press on a screen tile: the goods are looked up, priced and put on the open sale,
 * the rental or the entry fields, or lent and taken back, and the sums and displays then follow. A
 * sale press goes from the code to the goods row, to a price, to a line, and last to totals, tax
 * and the line shown. The presses change host.order in place, so those on the sale keep a copy
 * that is put back when the source fails. Lines are told apart by serials from a counter in the
 * document's header. The price must be settled before the line is entered, and the tax before the
 * grand total is shown.
 */
#include "touch/rules/tiles.h"

#include "platform/values/dates.h"
#include "platform/values/text.h"
#include "touch/rules/common.h"
#include "touch/rules/customer_display.h"

#include <set>

namespace pdvex::touch {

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
    // With pictures on, the caption gives way to the name strip, as pshowname follows pshowpic. A
    // blank path or a missing file leaves the image hidden and the picture path empty.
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
    // A price of 0 hides the figure but not its background: with pshowpri on, priceBackShown is
    // then true and priceShown false.
    t.priceShown = t.pshowpri && !t.pprice.isZero();
    t.nameBackShown = t.nameShown = t.pshowname;
    // The main sales tile hides an empty tile last, after the switches have shown its members.
    if (t.kind == TileKind::Sales && blank)
        showAll(false);
}

namespace {

// A mark is on when its text is exactly "1", so a blank or another value is off. Marks that the
// code compares with "0" or "!" follow other rules and must not be moved to this test.
bool on(const Settings& s, char k, int pos) {
    return s.getnmark(k, pos) == u"1";
}

// Blank or non-numeric text gives 0, as toInt does. Callers that need at least one repeat raise
// the result to 1 themselves.
int twoDigits(const Settings& s, char k, int pos) {
    return s.getnmark(k, pos, 2).trimmed().toInt();
}

/// The goods row of a code, sought by its code and then by its barcode.
std::optional<Record> goodsOf(Source& source, const ShopGoods& g, const QString& code) {
    // Without this test an empty code could match goods that have no barcode.
    if (code.isEmpty())
        return std::nullopt;
    // The goods number wins when the same text is also the barcode of other goods.
    if (auto row = source.first(from(g).where(g.goodno == code)))
        return row;
    return source.first(from(g).where(g.gbarcode == code));
}

/// The goods number that a code names: its goods' number, or the code itself when no goods has it.
QString resolvedGoodsNo(Source& source, const ShopGoods& g, const QString& code) {
    // An unknown code comes back unchanged. The callers then read the goods row by the number
    // given here, find none, and reach their message for missing goods.
    const auto row = goodsOf(source, g, code);
    return row ? (*row)[g.goodno].trimmed() : code;
}

/// The price terms of the sale's customer: its dealer level, and its discount as a fraction (1 = none).
struct CustomerTerms {
    int level = 0;
    Decimal rate = 1;
};
// A customer that is not found keeps level 0 and rate 1, which means the list price without a
// discount. A stored discount of 0 also means none: 85 gives a rate of 0.85, while 0 leaves it at
// 1. The level is returned as stored, without a range check.
CustomerTerms customerTerms(Source& source, const ShopCustomers& c, const QString& customer) {
    CustomerTerms terms;
    if (const auto row = source.first(from(c).where(c.ctmno == customer))) {
        terms.level = int((*row)[c.outside].toInt());
        if (!(*row)[c.discrate].isZero())
            terms.rate = (*row)[c.discrate] * Decimal::parse(u"0.01").value();
    }
    return terms;
}

/// The goods' own discount as a fraction; 1 when it has none.
Decimal goodsRateOf(const ShopGoods& g, const Record& goods) {
    // A stored 0 has to become 1 here, since multiplying by it would wipe out the price.
    return goods[g.discrate].isZero() ? Decimal(1) : goods[g.discrate] * Decimal::parse(u"0.01").value();
}

/// The price of a dealer level: the list price at level 0, and none above the `highest` level priced.
Decimal dealerPrice(const ShopGoods& g, const Record& goods, int level, int highest) {
    // Levels count from 1 and the array from 0, so level 3 reads dealerPrices[2]; the level must
    // be 0 or more. Above `highest` the result is 0, which the callers replace with the list
    // price.
    return level == 0 ? goods[g.listprice] : level <= highest ? goods[g.dealerPrices[level - 1]] : Decimal();
}

/// The price rules 1 to 3 of a screen: the dealer price as it is, less the goods' discount, or less the
/// customer's. None for another rule.
std::optional<Decimal> ruledPrice(const QString& rule, const Decimal& dealer, const Decimal& goodsRate,
                                  const Decimal& customerRate, int decimals) {
    // With a dealer price of 120, a goods rate of 0.9 and a customer rate of 0.85, rules 1, 2 and
    // 3 give 120, 108 and 102. Rule 1 is passed on unrounded.
    if (rule == u"1")
        return dealer;
    if (rule == u"2")
        return (dealer * goodsRate).rounded(decimals);
    if (rule == u"3")
        return (dealer * customerRate).rounded(decimals);
    // An empty result keeps an unknown rule apart from a price of 0. The caller then takes the
    // list price, or tries rule 4 on the server sales tile.
    return std::nullopt;
}

/// The cost that a sale's line carries: the standard or the average cost, by position 328.
Decimal saleCost(const Settings& s, const ShopGoods& g, const Record& goods) {
    return s.getmark(328) == u"0" ? goods[g.scost] : goods[g.cost];
}

const QString kNoWeight = "S 讀取重量為0,請重試!";

QString noSuchGoods(bool english) {
    return english ? "S The absence of such goods, please re-enter" : "S 無此貨品,請重新輸入";
}

/// Whether the goods is stopped from sale today; says so when it is.
bool stoppedFromSale(TileHost& host, Source& source, const SaleStops& e, const QString& goodsNo) {
    // The first row found decides, and further stops of the same goods are not looked at. A gmark
    // other than 0 sets the stop aside; otherwise its first and last day both count as stopped.
    const auto stop = source.first(from(e).where(e.goodno == goodsNo));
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

/// The picture of the goods just touched, on a host that shows one: the goods' own, else the logo.
void showPhoto(TileHost& host, const ShopGoods& g, const Record& goods) {
    // A host without this member, or with a value other than 1, keeps the photo field it had.
    if (!host.nPshowipicx || *host.nPshowipicx != 1)
        return;
    const QString path = goods[g.photopath].trimmed();
    host.tileFields.photo = !path.isEmpty() && host.fileExists(path) ? path : "emplogo.bmp";
}

/// Whether a promotion row's dates and hours hold now, both ends included.
bool current(const SalesPromotions& p, const Record& row, const QDateTime& now) {
    const QDate today = now.date();
    if (today < row[p.begdate] || today > row[p.enddate])
        return false;
    // Two padded digits make text order the same as time order: 9 and 5 give "09:05", which sorts
    // before "10:00". The current time loses its seconds, so an end of 14:00 still holds at
    // 14:00:59.
    const auto hhmm = [](const Decimal& hour, const Decimal& minute) {
        return QString("%1:%2").arg(hour.toInt(), 2, 10, QChar('0')).arg(minute.toInt(), 2, 10, QChar('0'));
    };
    const QString time = now.time().toString("HH:mm");
    return time >= hhmm(row[p.beghour], row[p.begmin]) && time <= hhmm(row[p.endhour], row[p.endmin]);
}

// The first row that holds now is taken. The query sets no order, so overlapping promotions are
// not ranked, and weekdays are left for the caller to check.
std::optional<Record> currentPromotion(Source& source, const SalesPromotions& p, const QString& goods,
                                       const QDateTime& now) {
    for (const Record& row : source.select(from(p).where(p.goodno == goods)))
        if (current(p, row, now))
            return row;
    return std::nullopt;
}

// A promotion without a marked weekday is not tied to days, so callers test this before they rely
// on heldToday.
bool anyDay(const SalesPromotions& p, const Record& row) {
    for (const Number& day : p.days)
        if (row[day] == 1)
            return true;
    return false;
}

bool heldToday(const SalesPromotions& p, const Record& row, const QDate& today) {
    // dayOfWeek gives 1 for Monday up to 7 for Sunday, so the first entry of `days` has to be
    // Monday's.
    return row[p.days[today.dayOfWeek() - 1]] == 1;
}

/// The fields of a document's lines that the host's fields show.
struct LineFields {
    // These are references, not copies. The field tables must outlive the struct, because saleLine
    // hands it out after its own local name for the table is gone.
    const Text& goodno;
    const Number& lineNo;
    const Number& quantity;
    const Number& price;
};
LineFields saleLine() {
    const OrderLines& l = orderLines();
    return {l.goodno, l.line_no, l.tradeqty, l.saleprice};
}

// An unknown number gives an empty name, so a line whose goods are gone from the table can still
// be shown.
QString goodsName(Source& source, const QString& goodsNo) {
    const ShopGoods& g = shopTables(source).goods;
    const auto row = source.first(from(g).where(g.goodno == goodsNo));
    return row ? (*row)[g.goodname].trimmed() : QString();
}

/// Puts the touch's line under the cursor (the last line when the touch made none) and shows it on the
/// host's fields, the grid and, for a member that is switched on, the pole display. Gives what was shown.
std::optional<DisplayLine> showLine(TileHost& host, Source& source, Order& doc, int at, const LineFields& f,
                                    const Decimal& amount, std::optional<DisplayMember> pole) {
    // An index outside the lines falls back to the last line: with three lines, -1 selects index
    // 2. With no lines the cursor becomes -1.
    doc.current = at >= 0 && at < doc.lines.size() ? at : doc.lines.size() - 1;
    // The tax field is added as it stands, so a caller has to set it before it calls this.
    host.fields.grandTotal = host.fields.tax + amount;
    host.refreshGrid();
    const Record* line = doc.currentLine();
    // An empty document ends here with its grand total and grid already up to date. The fields of
    // the last goods keep their old content and nothing goes to the pole.
    if (!line)
        return std::nullopt;
    const QString name = goodsName(source, (*line)[f.goodno].trimmed());
    host.fields.lastGoods = cutToWidth(name, 12);
    host.tileFields.lineNo = QString::number((*line)[f.lineNo].toInt());
    host.fields.lastQuantity = (*line)[f.quantity];
    // The display gets the whole name, while the host's field holds it cut to a width of 12.
    const DisplayLine display{name, (*line)[f.quantity], (*line)[f.price], host.fields.grandTotal};
    if (pole)
        showOnPole(host, *pole, display);
    return display;
}

/// The taxable and the zero-rated amount of a sale, line by line from the goods' tax marks.
std::pair<Decimal, Decimal> invoiceAmounts(Source& source, const Order& doc, int amountDecimals) {
    const OrderLines& l = orderLines();
    const ShopGoods& g = shopTables(source).goods;
    Decimal taxable, zeroRated;
    for (const Record& line : doc.lines) {
        const Decimal lineAmount = (line[l.tradeqty] * line[l.saleprice]).rounded(amountDecimals);
        const auto row = source.first(from(g).where(g.goodno == line[l.goodno].trimmed()));
        // The row is tested first, so goods that cannot be found have no marks and their line
        // counts as fully taxable.
        const auto mark = [&](const Number& field) { return row && (*row)[field] == 1; };
        if (!mark(g.notaxmk))
            taxable += lineAmount;
        // The deduction is an amount per piece. Quantity 2 at price 100 with a stax of 5 adds 200
        // above and takes off 10 here, leaving 190.
        if (mark(g.staxmk) && !mark(g.shmark))
            taxable -= (line[l.tradeqty] * (*row)[g.stax]).rounded(amountDecimals);
        // A zero-rated line is added up separately and stays in the taxable sum. Callers that go
        // line by line subtract it before they work out the tax.
        if (mark(g.zmark))
            zeroRated += lineAmount;
    }
    return {taxable, zeroRated};
}

// The rate is in whole percent and the product is rounded once at the end: 1000 at rate 5 gives
// 50.
Decimal percent(const Decimal& amount, const Decimal& rate, int decimals) {
    return (amount * rate * Decimal::parse(u"0.01").value()).rounded(decimals);
}

/// Sets the sale's taxable and zero-rated amounts, line by line or the whole amount taxable, and gives them.
std::pair<Decimal, Decimal> setTaxAmounts(Source& source, Order& doc, const Decimal& amount, bool byLine,
                                          int amountDecimals) {
    const OrderHeader& h = orderHeader();
    const auto amounts = byLine ? invoiceAmounts(source, doc, amountDecimals) : std::pair{amount, Decimal()};
    // Both fields are written in either case, so a zero-rated amount from an earlier press does
    // not linger once the whole amount is taxable.
    doc.header.set(h.taxamount, amounts.first).set(h.taxamount0, amounts.second);
    return amounts;
}

/// The goods' line that a touch increases: the first of its lines that is not a component; -1 when none.
int lineOfGoods(const Order& doc, const QString& goodsNo, const QString& attached) {
    const OrderLines& l = orderLines();
    for (int i = 0; i < doc.lines.size(); ++i) {
        const Record& line = doc.lines[i];
        // Components carry the `attached` mark in okind. Skipping them keeps a press on goods that
        // are also part of a product from increasing the part's line.
        if (line[l.goodno].trimmed() == goodsNo && line[l.okind].trimmed() != attached)
            return i;
    }
    return -1;
}

/// Gives the component lines of the goods their share of its new quantity.
void scaleComponents(Order& doc, const QString& goodsNo, const QString& attached, const Decimal& quantity,
                     int quantityDecimals) {
    const OrderLines& l = orderLines();
    // gnote15 holds, as text, the quantity that one product takes. The share is worked out from
    // the new total and not added to the old one, so 2 per product at a quantity of 3 gives 6
    // however often this runs.
    for (Record& part : doc.lines)
        if (part[l.prodno].trimmed() == goodsNo && part[l.okind].trimmed() == attached)
            part.set(l.tradeqty,
                     (Decimal::leading(part[l.gnote15].trimmed()) * quantity).rounded(quantityDecimals));
}

/// Appends a goods line with its numbers, its goods, its quantity and its price.
Record& appendLine(Order& doc, int lineNo, int serial, const QString& goodsNo, const QString& name,
                   const Decimal& quantity, const Decimal& price) {
    const OrderLines& l = orderLines();
    Record& line = doc.lines.append();
    line.set(l.line_no, lineNo).set(l.goodno, goodsNo).set(l.goodname2, name);
    // Both price fields start equal: the sums read saleprice, while the limit price is compared
    // with saleprice2. The returned reference points into the document's lines, and the callers
    // finish with it before they append again.
    line.set(l.tradeqty, quantity).set(l.saleprice, price).set(l.saleprice2, price).set(l.pkno, serial);
    return line;
}

/// Appends a line for each component of an assembled product, at no price; `more` completes each.
void appendComponents(Source& source, const ShopTables& t, const Settings& s, Order& doc,
                      const QString& product,
                      const std::function<void(Record& line, const Record& part)>& more) {
    const OrderLines& l = orderLines();
    const Components& b = t.bitem;
    for (const Record& part : source.select(from(b).where(b.prodno == product).orderBy({b.line_no}))) {
        const QString partNo = part[b.goodno].trimmed();
        const auto row = source.first(from(t.goods).where(t.goods.goodno == partNo));
        // A component uses its serial as its line number too, unlike a goods line, whose number
        // the caller supplies.
        const int serial = takeLineSerial(doc);
        Record& line = doc.lines.append();
        line.set(l.line_no, serial).set(l.goodno, partNo).set(l.tradeqty, part[b.bomqty]).set(l.saleprice, 0);
        // A component without a goods row still gets its line, with cost 0 and an empty name.
        line.set(l.pkno, serial).set(l.cost, row ? saleCost(s, t.goods, *row) : Decimal()).set(l.okind, "附");
        line.set(l.goodname2, row ? (*row)[t.goods.goodname].trimmed() : QString());
        // This runs last, so the caller can add to or replace what was set above, with the
        // component's own row at hand.
        more(line, part);
    }
}

/// Runs a touch on the open sale. A server that fails it is said and leaves the sale as it was: false then.
bool keepingSale(TileHost& host, const std::function<void()>& touch) {
    // The copy includes the header, so a failed press also gives back the serials it took. Host
    // fields, the second screen and the pole are outside the copy. Exceptions of another kind pass
    // through without the sale being put back.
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

/// Shows the document's count of lines, its total quantity and its amount on the host's fields.
void showCounts(TileHost& host, const Order& doc, const Decimal& quantity, const Decimal& amount,
                int quantityDecimals) {
    host.fields.lineCount = doc.lines.size();
    // The quantity is rounded here, while the amount arrives already rounded by the callers.
    host.tileFields.totalQuantity = quantity.rounded(quantityDecimals);
    host.fields.amount = amount;
}

/// Counts the sale's lines and sums its quantity and amount into the host's fields.
Decimal countSale(TileHost& host, const Order& doc, const Decimals& d) {
    const OrderLines& l = orderLines();
    Decimal quantity, amount;
    for (const Record& line : doc.lines) {
        quantity += line[l.tradeqty];
        // Rounding comes before adding, so the total agrees with the line amounts. At 0 decimals,
        // two lines of 10.4 give 10 + 10 = 20, where rounding the sum would give 21.
        amount += (line[l.tradeqty] * line[l.saleprice]).rounded(d.amount);
    }
    showCounts(host, doc, quantity, amount, d.quantity);
    return amount;
}

// Position 173 must hold "0" itself; a blank there leaves the scale unused even when position 172
// is on.
bool scaleInUse(const Settings& s) {
    return on(s, '0', 172) && s.getnmark('0', 173) == u"0";
}

/// The quantity of goods sold by weight: the first reading of the scale less the tare, 0 when the scale
/// gave nothing or less than the tare. Goods not weighed take 1.
Decimal weighOnScale(TileHost& host, int weightMark, const Decimal& tare) {
    const Settings& s = host.settings;
    if (!scaleInUse(s) || weightMark != 1)
        return 1;
    // A setting of 0 or a blank still gives one reading.
    const int reads = std::max(1, twoDigits(s, '0', 177));
    for (int i = 0; i < reads; ++i) {
        const Decimal weight = host.readScale(twoDigits(s, '0', 174));
        // The first reading that is not 0 ends the loop, even when it is below the tare. Readings
        // of 0 and 0.05 with a tare of 0.10 give 0 after the second, without a third try.
        if (!weight.isZero()) {
            const Decimal net = weight - tare;
            return net > 0 ? net : Decimal(); // below the tare is no weight
        }
    }
    return 0;
}

/// The price of a quantity on the breaks: the first step up to which the quantity reaches, else the
/// highest step below it; `none` when no step is used.
std::optional<Decimal> breakPrice(const Record& row, const std::deque<Number>& maxqty,
                                  const std::deque<Number>& mprice, const Decimal& q) {
    // The steps must rise with the index, because the first one that fits is taken, and a limit of
    // 0 marks an unused step. With limits 10 and 50 at prices 9 and 8, a quantity of 5 costs 9 and
    // one of 20 costs 8.
    for (int k = 0; k < 10; ++k)
        if (!row[maxqty[k]].isZero() && row[maxqty[k]] >= q)
            return row[mprice[k]];
    // This pass is reached when the quantity is above the steps in use, and it searches downwards
    // to find the last of them. In the same example a quantity of 60 also costs 8.
    for (int k = 9; k >= 0; --k)
        if (!row[maxqty[k]].isZero() && row[maxqty[k]] < q)
            return row[mprice[k]];
    return std::nullopt;
}

// Holds the goods row with what run() settled about it. `weighed` and `tare` stay 0 unless run()
// finds the weighing mark on, and goods that are not weighed count as 1 piece.
struct Goods {
    Record row;
    Decimal cost;
    int weighed = 0;
    Decimal tare;
};

/// What a touch on a goods tile works with: the host, its settings, the source of its mode and its tables.
class TileTouch {
protected:
    TileTouch(TileHost& host, const Tile& tile)
        : host_(host),
          s_(host.settings),
          source_(host.source()),
          t_(shopTables(source_)),
          tile_(tile),
          d_(decimalsOf(s_)) {}

    // Members are initialised in the order they are declared here: source_ needs the host, t_
    // needs source_, and d_ needs s_. Moving t_ above source_ would use a reference that is not
    // yet bound.
    TileHost& host_;
    const Settings& s_;
    Source& source_;
    const ShopTables& t_;
    const Tile& tile_;
    const Decimals d_;
};

// One press on the sales tile. run() finds and prices the goods, enterLine() adds or increases the
// line, expand() adds components, promotions() may change the price or refuse the goods, and
// total() brings sums and displays up to date. An object serves a single press, since before_ is
// copied when it is built and takeBack() returns to that copy.
class GoodsTouch : TileTouch {
public:
    GoodsTouch(TileHost& host, const Tile& tile) : TileTouch(host, tile), before_(host.order) {}

    void run();

private:
    bool secondScreenLines() const { return on(s_, '6', 208) && on(s_, '6', 308); }

    // `preset` is a result: true means that a dealer level, a discount or a customer's own price
    // set the price. promotions() then guards it with the limit price and leaves out the quantity
    // offer.
    Decimal price(const Record& goods, const QString& customer, bool& preset);
    Decimal weigh(const Goods& goods);
    /// Adds or increases the line of the goods; -1 when the scale gave nothing.
    int enterLine(const Goods& goods, const Decimal& price, const QString& remark, bool& added);
    void warnStock(const Goods& goods, const Decimal& quantity);
    void expand(const Goods& goods);
    bool promotions(const Goods& goods, int line, const Decimal& base, bool preset);
    void takeBack();
    void total(int line);

    const Order before_;
};

// The rule in position 133 decides. Rules 1 to 3 calculate as ruledPrice does but also report
// `preset`; rule 4 looks for the customer's agreed price and rule 5 for the price of the
// customer's latest sale. Another rule leaves the list price with `preset` false.
Decimal GoodsTouch::price(const Record& goods, const QString& customer, bool& preset) {
    const ShopGoods& g = t_.goods;
    const auto [level, customerRate] = [&] {
        CustomerTerms terms = customerTerms(source_, t_.ctm, customer);
        // The level is brought into 0 to 9 before dealerPrice uses it as an index. Level 0 means
        // the list price, and position 274 at "0" turns the levels off.
        if (s_.getmark(274) == u"0" || terms.level < 0 || terms.level > 9)
            terms.level = 0;
        return terms;
    }();
    const Decimal list = goods[g.listprice];
    const Decimal dealer = dealerPrice(g, goods, level, 9);
    const Decimal goodsRate = goodsRateOf(g, goods);
    const QString rule = s_.getnmark('3', 133);
    const QString goodsNo = goods[g.goodno].trimmed();
    Decimal price = list;
    preset = false;
    // Goods with a negative price in a kind that starts with 折扣 are discount entries. They keep
    // their list price under every rule, so -50 stays -50 and no customer rate reduces it.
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
        // 0 means that nothing is found yet. The first row of this customer whose end date is
        // empty or not past is taken, and the end date itself still counts.
        price = 0;
        const CustomerPrices& c = t_.cgitem;
        const QDate today = host_.now().date();
        for (const Record& row : source_.select(from(c).where(c.goodno == goodsNo && c.ctmno == customer)))
            if (row[c.edate].isNull() || row[c.edate] >= today) {
                price = row[c.saleprice];
                preset = true;
                break;
            }
    } else if (rule == u"5") {
        // The newest row is sought by hand, as the query sets no order. Of several sales on the
        // same date the first one read stays, since a later date is needed to replace it.
        price = 0;
        const SavedSales& o = t_.opitem;
        std::optional<Record> latest;
        for (const Record& row : source_.select(from(o).where(o.goodno == goodsNo && o.ctmno == customer)))
            if (!latest || row[o.tradedate] > (*latest)[o.tradedate])
                latest = row;
        if (latest) {
            price = (*latest)[o.saleprice];
            preset = true;
        }
    }
    // Whichever rule ran, 0 is taken to mean no price, so goods without a dealer price or an
    // agreed price are sold at the list price.
    if (price.isZero())
        price = list;
    return price;
}

Decimal GoodsTouch::weigh(const Goods& goods) {
    return weighOnScale(host_, goods.weighed, goods.tare);
}

void GoodsTouch::warnStock(const Goods& goods, const Decimal& quantity) {
    if (!on(s_, '9', 397))
        return;
    // `quantity` is that of the whole line and not of this press alone. A stock of 10 with a line
    // of 7 leaves 3, which is below a safety stock of 5 and brings the warning; the sale goes on
    // either way.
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
    // With this mark on, goods already on the sale have their line increased instead of getting a
    // second one. The new price is not written here; run() and promotions() decide it afterwards.
    if (on(s_, '9', 393))
        if (const int i = lineOfGoods(order, goodsNo, "附"); i >= 0) {
            const Decimal quantity = weigh(goods);
            // Goods that are not weighed give 1, so 0 can come only from the scale. Leaving before
            // the line is changed keeps its old quantity.
            if (quantity.isZero()) {
                host_.msgbox(kNoWeight);
                return -1;
            }
            const Decimal now = order.lines[i][l.tradeqty] + quantity;
            order.lines[i].set(l.tradeqty, now);
            warnStock(goods, now);
            scaleComponents(order, goodsNo, "附", now, d_.quantity);
            // The lines are sent again as a whole, because scaling may have changed component rows
            // besides this one.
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
    // The number and the serial are taken once the weight is accepted, so a refused weighing uses
    // up neither.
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
    // The setting, the goods' own mark and a list head for the product are needed together. If one
    // is absent, the sale keeps the product's line alone.
    if (!on(s_, '7', 84) || goods.row[t_.goods.cobmk] != 1 ||
        !source_.first(from(t_.bom).where(t_.bom.prodno == product)))
        return;
    const OrderLines& l = orderLines();
    appendComponents(source_, t_, s_, host_.order, product, [&](Record& line, const Record& part) {
        // prodno ties the part to its product, and gnote15 keeps the quantity for one product.
        // scaleComponents needs both when a later press increases the product.
        line.set(l.prodno, product).set(l.gnote15, rightAligned(part[t_.bitem.bomqty], 13, d_.quantity));
        if (secondScreenLines())
            appendSecondScreenRow(host_, line);
    });
}

/// The lowest price and the timed and quantity promotions of the touch's line. False when the goods may
/// not be sold now.
bool GoodsTouch::promotions(const Goods& goods, int at, const Decimal& base, bool preset) {
    const OrderLines& l = orderLines();
    const ShopGoods& g = t_.goods;
    const SalesPromotions& p1 = t_.promotion1;
    const SalesPromotions& p2 = t_.promotion2;
    const QString goodsNo = goods.row[g.goodno].trimmed();
    const Decimal floor = goods.row[g.limitprice];
    const QDateTime now = host_.now();
    // With this setting at "0" a preset price loses its standing: a timed promotion replaces it
    // outright, the limit price is not applied, and the quantity offer is open to it.
    if (s_.getnmark('a', 241) == u"0")
        preset = false;
    // The two price fields change together, since the sums read one and the limit price check
    // reads the other.
    const auto setPrice = [&](const Decimal& price) {
        host_.order.lines[at].set(l.saleprice, price).set(l.saleprice2, price);
    };
    // The limit price guards preset prices only; an ordinary list price below it stays as it is.
    const auto applyFloor = [&] {
        if (preset && host_.order.lines[at][l.saleprice2] < floor)
            setPrice(floor);
    };
    bool timeLimited = false;
    if (!on(s_, '9', 299) && !on(s_, '9', 300))
        applyFloor();
    if (on(s_, '9', 299)) {
        if (const auto row = currentPromotion(source_, p1, goodsNo, now)) {
            // A promotion with no weekday marked and day10 at 0 holds daily; otherwise today's
            // weekday must be marked. If it does not hold, day10 at 1 means that the goods may be
            // sold on promotion days alone, and the press is refused further down.
            const bool unrestricted = !anyDay(p1, *row) && (*row)[p1.day10] == 0;
            const bool holds = unrestricted || heldToday(p1, *row, now.date());
            const Decimal promPrice = (*row)[p1.promprice], promDis = (*row)[p1.promdis];
            if (!holds) {
                timeLimited = (*row)[p1.day10] == 1;
            } else if (!promPrice.isZero() || !promDis.isZero()) {
                // A percentage is taken from the price of this touch, so a line is discounted once.
                const Decimal candidate =
                    !promPrice.isZero()
                        ? promPrice
                        : (base * promDis * Decimal::parse(u"0.01").value()).rounded(d_.price);
                Record& line = host_.order.lines[at];
                // An ordinary price gives way to the promotion even when that is higher. A preset
                // price is replaced only by a lower one.
                if (!preset) {
                    setPrice(candidate);
                    line.set(l.okind, "促");
                } else if (base > candidate) {
                    // The limit price stops the reduction: base 90, promotion 80 and limit 85 set
                    // 85. The line is then left without the 促 mark, as it does not have the
                    // promotion's price.
                    if (candidate < floor) {
                        setPrice(floor);
                    } else {
                        setPrice(candidate);
                        line.set(l.okind, "促");
                    }
                } else {
                    setPrice(base < floor ? floor : base);
                }
            }
        } else {
            applyFloor();
        }
    }
    // The touched row is sent before the quantity offer, which adds a row of its own for its
    // add-on.
    if (secondScreenLines())
        updateSecondScreenRow(host_, host_.order.lines[at]);
    if (on(s_, '9', 300) && !timeLimited && !preset) {
        const auto row = currentPromotion(source_, p2, goodsNo, now);
        if (row && (!anyDay(p2, *row) || heldToday(p2, *row, now.date()))) {
            Decimal counted;
            // The goods are counted over their lines. Components, 折 and 促 lines are left out, and
            // so are lines with "Y" in gnote15, which an accepted offer has already used.
            for (const Record& line : host_.order.lines) {
                const QString kind = line[l.okind].trimmed();
                if (line[l.goodno].trimmed() == goodsNo && kind != u"附" && kind != u"折" && kind != u"促" &&
                    line[l.gnote15].trimmed() != u"Y")
                    counted += line[l.tradeqty].rounded(d_.quantity);
            }
            const Decimal threshold = (*row)[p2.tradeqty];
            // A threshold of 0 means that the row makes no offer. With a threshold of 3, the offer
            // appears once 3 pieces are counted.
            if (threshold > 0 && threshold <= counted) {
                const QString addOnNo = (*row)[p2.goodno2].trimmed();
                const auto addOn = source_.first(from(g).where(g.goodno == addOnNo));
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
                offer.maxQuantity =
                    counted.isZero() ? Decimal() : (threshold / counted).truncated() * offer.addQuantity;
                // These are the values the window starts from. If it closes without setting `ok`,
                // the sale stays as it is.
                offer.ok = false;
                offer.quantity = 1;
                host_.addOnWindow(offer);
                if (offer.ok && offer.quantity > 0) {
                    // Marking the goods' lines as used makes the next press count towards the
                    // threshold from new lines instead of offering again for the same pieces.
                    for (Record& line : host_.order.lines)
                        if (line[l.goodno].trimmed() == goodsNo)
                            line.set(l.gnote15, "Y");
                    // A fixed price goes before the percentage. Without one, a list price of 50 at
                    // 80 percent gives 40.
                    const Decimal price =
                        offer.promPrice > 0
                            ? offer.promPrice
                            : (offer.promDiscount * Decimal::parse(u"0.01").value() * offer.listPrice)
                                  .rounded(d_.price);
                    // The sale holds at least the touched line here, so there is a last line to
                    // count on from.
                    const int lineNo =
                        int(host_.order.lines[host_.order.lines.size() - 1][l.line_no].toInt()) + 1;
                    const int serial = takeLineSerial(host_.order);
                    Record& line = appendLine(host_.order, lineNo, serial, addOnNo, offer.goodsName,
                                              offer.quantity, price);
                    // The 促 mark and the "Y" each keep the add-on out of later counts, which
                    // matters when it is the same goods as the main line.
                    line.set(l.cost, addOn ? (*addOn)[g.cost] : Decimal())
                        .set(l.okind, "促")
                        .set(l.gnote15, "Y");
                    if (secondScreenLines())
                        appendSecondScreenRow(host_, line);
                }
            }
        }
    }
    // The refusal waits until here so that everything the press did is taken back in one step. The
    // false result tells run() that its line index no longer holds.
    if (timeLimited) {
        host_.msgbox("S 此商品為限時促銷");
        takeBack();
        return false;
    }
    return true;
}

/// Takes back what this touch did to the sale: a line it made goes with its components, a line it
/// increased returns to its quantity. The serial counter keeps what it gave out.
void GoodsTouch::takeBack() {
    const OrderLines& l = orderLines();
    // The serials of the earlier lines show which lines this press made; a line that was merely
    // increased keeps its serial and is not in danger of being deleted.
    std::set<qint64> kept;
    for (const Record& line : before_.lines)
        kept.insert(line[l.pkno].toInt());
    const bool shown = secondScreenLines();
    // This must run before the sale is put back, while the new lines and their serials can still
    // be listed.
    for (const Record& line : host_.order.lines)
        if (const qint64 serial = line[l.pkno].toInt(); !kept.contains(serial) && shown)
            markSecondScreenRowDeleted(host_, int(serial));
    const Record header = host_.order.header;
    host_.order = before_;
    // The counter moves on from its value after the press. Otherwise the next line would take the
    // serial of a row just marked as deleted on the second screen.
    host_.order.header.set(orderHeader().imaxno, header[orderHeader().imaxno]);
    if (shown)
        for (const Record& line : host_.order.lines)
            updateSecondScreenRow(host_, line);
}

void GoodsTouch::total(int at) {
    const OrderHeader& h = orderHeader();
    Order& order = host_.order;
    const Decimal amount = countSale(host_, order, d_);
    const bool byLine = s_.getnmark('5', 394) == u"!";
    const auto [taxable, zeroRated] = setTaxAmounts(source_, order, amount, byLine, d_.amount);
    // Another invoice kind leaves the tax field as it was. Line by line, a taxable 1000 with 200
    // zero-rated at a rate of 5 gives 40; for the whole amount the rate is fixed at 5.
    if (host_.fields.invoiceKind.trimmed() == u"三聯")
        host_.fields.tax = byLine ? percent(taxable - zeroRated, order.header[h.taxrate], d_.amount)
                                  : percent(amount, 5, d_.amount);
    const auto shown = showLine(host_, source_, order, at, saleLine(), amount, DisplayMember::Tile);
    // An empty sale shows no line, so nothing is written. Unlike a mark tested with on(), a blank
    // setting counts as on here.
    if (shown && s_.getnmark('6', 208) != u"0")
        writeSecondScreenSummary(host_, shown->name, *shown, int(host_.tileFields.totalQuantity.toInt()));
}

void GoodsTouch::run() {
    const ShopGoods& g = t_.goods;
    const OrderLines& l = orderLines();
    const QString code = tile_.pgoodno.trimmed();
    const QString customer = padded(host_.fields.customer.trimmed(), 10).trimmed();

    // Which goods the code names: a composite barcode, a goods code or a barcode.
    QString goodsNo = code, remark;
    bool composite = false;
    Decimal barcodePrice;
    if (s_.getnmark('5', 206) == u"1") {
        // The setting at `pos` holds a start counted from 1, and the one two positions on holds
        // the length. Start 3 and length 5 cut "12345" out of "2812345099".
        const auto cut = [&](int pos) {
            return code.mid(twoDigits(s_, '5', pos) - 1, twoDigits(s_, '5', pos + 2));
        };
        remark = cut(215);
        // The code counts as composite only when its goods part names goods. Otherwise the whole
        // code is looked up below as an ordinary number or barcode, though the remark part is
        // kept.
        if (const auto row = goodsOf(source_, g, cut(207).trimmed())) {
            goodsNo = (*row)[g.goodno].trimmed();
            barcodePrice = Decimal::leading(cut(211).trimmed());
            composite = true;
        }
    }
    if (!composite)
        goodsNo = resolvedGoodsNo(source_, g, code);

    // A stop looks at the goods the code resolved to, so that its barcode does not escape it.
    if (stoppedFromSale(host_, source_, t_.endsales, goodsNo))
        return;
    const auto row = source_.first(from(g).where(g.goodno == goodsNo));
    // -1 stands for no line of this press, and total() then shows the last line of the sale.
    int at = -1;
    if (!row) {
        host_.msgbox(noSuchGoods(false));
    } else {
        Goods goods{*row, saleCost(s_, g, *row)};
        if (on(s_, '0', 172)) {
            goods.weighed = int((*row)[g.weightmk].toInt());
            goods.tare = (*row)[g.wgw];
        }
        bool preset = false;
        // A price carried in the barcode goes before the customer's price. `preset` stays false
        // for it, so promotions treat it as an ordinary price.
        Decimal unitPrice = composite ? barcodePrice : price(*row, customer, preset);
        if (unitPrice.isZero())
            unitPrice = (*row)[g.listprice];
        showPhoto(host_, g, *row);
        bool added = false;
        at = enterLine(goods, unitPrice, remark, added);
        if (at >= 0) {
            // `base` is the price from which promotions() takes a percentage, so it has to be the
            // price before a promotion.
            Decimal base = unitPrice;
            // Quantity steps look at the whole line and not at this press. Their price overwrites
            // the one just entered, a preset one included, and without steps the list price is
            // used.
            if (on(s_, '9', 392)) {
                const Decimal q = host_.order.lines[at][l.tradeqty];
                base = breakPrice(*row, g.maxqty, g.mprice, q).value_or((*row)[g.listprice]);
                host_.order.lines[at].set(l.saleprice, base).set(l.saleprice2, base).set(l.discrate, 100);
            } else if (!added) {
                // An increased line goes on from the price it already carries, unless a promotion
                // had lowered it.
                base = host_.order.lines[at][l.saleprice2];
                if (host_.order.lines[at][l.okind].trimmed() == u"促")
                    base = unitPrice; // a line already promoted is priced again from its own price
            }
            if ((*row)[g.pgmark] == 1) {
                // packageGoods takes no argument, so the cursor is put on the line first.
                host_.order.current = at;
                host_.packageGoods();
            }
            // Components are added for a new line only, as enterLine has already scaled those of
            // an increased one. They come before the promotions so that takeBack() removes them
            // with their product.
            if (added)
                expand(goods);
            if (!promotions(goods, at, base, preset))
                at = -1;
        }
    }
    // This also runs when no line was made, so the sums and the display match the sale as it now
    // stands.
    total(at);
    if (on(s_, '7', 255))
        host_.editLine();
}

} // namespace

void touchGoodsTile(TileHost& host, const Tile& tile) {
    // The touch is built inside the guarded call, so a source that fails during construction is
    // caught as well. The result is dropped because the message has already been shown.
    if (!tile.pgoodno.trimmed().isEmpty())
        keepingSale(host, [&] { GoodsTouch(host, tile).run(); });
}

// The server-capable goods tile.

namespace {

// Takes the same path as GoodsTouch in fewer steps and with its own setting positions: it has no
// composite barcodes, sale stops or promotions. english_ changes the messages, but also the
// component mark and the invoice kind that are compared with stored text.
class TwinGoodsTouch : TileTouch {
public:
    TwinGoodsTouch(TileHost& host, const Tile& tile) : TileTouch(host, tile), english_(s_.english()) {}

    void run();

private:
    int enter(const Record& goods, const Decimal& price);

    const bool english_;
};

// Gives the index of the line that was added or increased, or -1 when the scale gave no weight.
// `price` is used for a new line; an increased one keeps its own.
int TwinGoodsTouch::enter(const Record& goods, const Decimal& price) {
    const OrderLines& l = orderLines();
    const ShopGoods& g = t_.goods;
    Order& order = host_.order;
    const QString goodsNo = goods[g.goodno].trimmed();
    const QString attached = english_ ? "Attach" : "附";
    const int weighed = on(s_, '0', 172) ? int(goods[g.weightmk].toInt()) : 0;
    const Decimal tare = on(s_, '0', 172) ? goods[g.gw] : Decimal();
    if (on(s_, '6', 34))
        if (const int i = lineOfGoods(order, goodsNo, attached); i >= 0) {
            const Decimal quantity = weighOnScale(host_, weighed, tare);
            if (quantity.isZero()) {
                host_.msgbox(kNoWeight);
                return -1;
            }
            const Decimal now = order.lines[i][l.tradeqty] + quantity;
            order.lines[i].set(l.tradeqty, now);
            // The components follow the new total of the line, not the quantity of this press.
            scaleComponents(order, goodsNo, attached, now, d_.quantity);
            return i;
        }
    const Decimal quantity = weighOnScale(host_, weighed, tare);
    if (quantity.isZero() && scaleInUse(s_)) {
        host_.msgbox(kNoWeight);
        return -1;
    }
    const int lineNo = nextLineNumber(order);
    const int serial = takeLineSerial(order);
    // Composed goods are entered by a form, which is given the serial already taken. The line is
    // afterwards wherever the cursor stands, and the quantity and price worked out here are not
    // passed on.
    if (goods[g.bommark] == 1 && s_.getmark(399) == u"!") {
        host_.composedGoodsForm(serial);
        return order.current;
    }
    const Decimal cost = on(s_, '6', 40) ? goods[g.scost] : goods[g.cost];
    Record& line = appendLine(order, lineNo, serial, goodsNo, goods[g.goodname].trimmed(), quantity, price);
    line.set(l.cost, cost).set(l.stax, goods[g.stax]);
    // The five rates are copied from the goods' shares only when both marks are on.
    if (on(s_, '5', 293) && on(s_, '5', 400)) {
        const Number* rates[] = {&l.rate1, &l.rate2, &l.rate3, &l.rate4, &l.rate5};
        for (int k = 0; k < 5; ++k)
            line.set(*rates[k], goods[g.shares[k]]);
    }
    return order.lines.size() - 1;
}

void TwinGoodsTouch::run() {
    const ShopGoods& g = t_.goods;
    const OrderLines& l = orderLines();
    const QString code = tile_.pgoodno.trimmed();
    CustomerTerms terms = customerTerms(source_, t_.ctm, host_.fields.customer.trimmed());
    // Five dealer prices are used here. A level outside 0 to 5 falls back to the list price
    // instead of reaching the array.
    if (terms.level < 0 || terms.level > 5)
        terms.level = 0;
    const QString goodsNo = resolvedGoodsNo(source_, g, code);
    const auto row = source_.first(from(g).where(g.goodno == goodsNo));
    int at = -1;
    if (!row) {
        host_.msgbox(noSuchGoods(english_));
    } else {
        const Decimal list = (*row)[g.listprice];
        Decimal price = ruledPrice(s_.getnmark('6', 32), dealerPrice(g, *row, terms.level, 5),
                                   goodsRateOf(g, *row), terms.rate, d_.price)
                            .value_or(list);
        // A rule that yields 0, as with an empty dealer price, ends at the list price.
        if (price.isZero())
            price = list;
        at = enter(*row, price);
        if (at >= 0 && on(s_, '5', 123) && source_.isServer() && (*row)[g.peoplemk] == 1) {
            const Decimal people = host_.peopleForm();
            // The index is checked after the form has closed, since it may come from the cursor
            // and the lines may have changed meanwhile.
            if (at < host_.order.lines.size())
                host_.order.lines[at].set(l.peopleqty, people);
        }
    }
    Order& order = host_.order;
    const Decimal amount = countSale(host_, order, d_);
    const bool byLine = on(s_, '6', 41);
    const auto [taxable, zeroRated] = setTaxAmounts(source_, order, amount, byLine, d_.amount);
    // The kind is compared in the language of the screen, so the wording in the field must match
    // that language for the tax to be worked out.
    if (host_.fields.invoiceKind.trimmed() == (english_ ? u"Plus_tax" : u"三聯"))
        host_.fields.tax = percent(byLine ? taxable - zeroRated : amount, 5, d_.amount);
    const auto shown = showLine(host_, source_, order, at, saleLine(), amount, DisplayMember::TileP);
    if (shown && on(s_, '6', 84) && s_.getnmark('6', 85) == u"0") {
        writeSecondScreenSummary(host_, shown->name, *shown, int(host_.tileFields.totalQuantity.toInt()));
        // The rows name each line by its goods, whatever name the line carries.
        RowSet named = order.lines;
        for (Record& line : named)
            line.set(l.goodname2, goodsName(source_, line[l.goodno].trimmed()));
        resynchroniseSecondScreen(host_, named);
    }
    if (on(s_, '6', 33))
        host_.editLine();
}

} // namespace

// False means that the source failed. An empty tile and goods that were not found both count as
// handled.
bool touchTwinGoodsTile(TileHost& host, const Tile& tile) {
    return tile.pgoodno.trimmed().isEmpty() || keepingSale(host, [&] { TwinGoodsTouch(host, tile).run(); });
}

// Fills the entry fields from the goods and makes no line. The local tables are used in either
// mode, and an unknown code leaves the former goods in the fields.
void touchEntryTile(TileHost& host, const Tile& tile) {
    const QString code = tile.pgoodno.trimmed();
    if (code.isEmpty())
        return;
    const Settings& s = host.settings;
    Source& source = host.sources.current(false);
    const ShopGoods& g = shopTables(source).goods;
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
            if (s.getnmark('2', 1) == u"1") {
                quantity = 0;
                const int reads = std::max(1, twoDigits(s, '0', 5));
                // Reading stops at the first weight that is not 0. After the last try the quantity
                // stays 0, and it is still written to the field once the message has been shown.
                for (int i = 0; i < reads && quantity.isZero(); ++i)
                    quantity = host.readScale(twoDigits(s, '2', 2));
                if (quantity.isZero())
                    host.msgbox("S 讀取重量為0,請重試!");
            }
            e.quantity = quantity;
        }
    } catch (const SourceFailure&) {
        host.msgbox(say::noChannel);
    }
    // This runs after an unknown code or a failed source too, so the next code can be entered at
    // once.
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
    Source& source = host.sources.current(false);
    const ShopTables& t = shopTables(source);
    const ShopGoods& g = t.goods;
    const RentalLines& l = rentalLines();
    Order& rental = host.rental;
    int at = -1;
    try {
        const int level = customerTerms(source, t.ctm, host.fields.customer.trimmed()).level;
        const QString goodsNo = resolvedGoodsNo(source, g, code);
        if (const auto row = source.first(from(g).where(g.goodno == goodsNo))) {
            // Levels 1 to 5 read their dealer price. Another level, or position 336 at "0", takes
            // the list price.
            const Decimal price = s.getmark(336) == u"0" || level < 1 || level > 5
                                      ? (*row)[g.listprice]
                                      : (*row)[g.dealerPrices[level - 1]];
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
        // The rental fields are passed in place of the sale's, so the quantity shown is rentqty.
        // After unknown goods the index is -1 and the last line is shown.
        showLine(host, source, rental, at, {l.goodno, l.line_no, l.rentqty, l.saleprice}, amount,
                 DisplayMember::TileR);
    } catch (const SourceFailure&) {
        host.msgbox(say::noChannel);
        // Leaving here keeps the line editor from opening after a failure.
        return;
    }
    if (s.getnmark('6', 264) == u"1")
        host.editLine();
}

// The points and timed-goods tiles.

void refreshTextTile(TextTile& tile, TileHost& host) {
    const Decimals d = decimalsOf(host.settings);
    tile.caption = tile.pgoodname;
    // Points are shown with the quantity decimals, the other kind as a whole number. A value of 0
    // becomes an empty text, so the tile shows no figure.
    if (tile.kind == TextTile::Kind::Points)
        tile.unitText =
            tile.ppoint.isZero() ? QString() : tile.ppoint.rounded(d.quantity).toString(d.quantity);
    else
        tile.unitText = tile.ptunitqty.isZero() ? QString() : tile.ptunitqty.rounded(0).toString(0);
    tile.priceText = tile.pprice.isZero() ? QString() : tile.pprice.rounded(d.price).toString(d.price);
    tile.shown = !tile.pgoodno.trimmed().isEmpty();
    const int size = twoDigits(host.settings, '3', 91);
    // A blank or 0 setting gives a size of 12.
    host.tileFields.parentFontSize = size == 0 ? 12 : size;
}

bool touchTextTile(TileHost& host, const TextTile& tile) {
    const QString code = tile.pgoodno.trimmed();
    if (code.isEmpty())
        return true;
    const bool points = tile.kind == TextTile::Kind::Points;
    const Settings& s = host.settings;
    const Decimals d = decimalsOf(s);
    const OrderLines& l = orderLines();
    Order& order = host.order;
    return keepingSale(host, [&] {
        // Points goods are read from the local tables in either mode, timed goods from the source
        // of the mode.
        Source& source = points ? host.sources.current(false) : host.source();
        const ShopGoods& g = shopTables(source).goods;
        // The tile must carry the goods number itself; a barcode is not tried here.
        const auto row = source.first(from(g).where(g.goodno == code));
        if (row && (*row)[g.stopmark] == 1) {
            host.msgbox("S 此品項目前停用狀態,請選擇其它品項");
            // Returning before a line is made leaves the sale and the totals as they were. The
            // press still counts as handled, so the result is true.
            return;
        }
        int at = -1;
        if (!row) {
            host.msgbox(noSuchGoods(false));
        } else {
            const Decimal price = (*row)[g.listprice];
            const Decimal cost = s.getnmark('2', 267) == u"1" ? (*row)[g.scost] : (*row)[g.cost];
            Decimal perUnit = (*row)[points ? g.pointqty : g.tunitqty];
            if (points) {
                const int type = int((*row)[g.pointtype].toInt());
                // The type sets the sign: for a pointqty of 10, type 1 gives 0, type 3 gives -10
                // and another type gives 10.
                perUnit = type == 1 ? Decimal() : type == 3 ? -perUnit : perUnit;
            }
            const int lineNo = nextLineNumber(order);
            const int serial = takeLineSerial(order);
            Record& line = appendLine(order, lineNo, serial, code, (*row)[g.goodname].trimmed(), 1, price);
            line.set(l.cost, cost).set(points ? l.pointqty : l.tunitqty, perUnit);
            at = order.lines.size() - 1;
        }
        Decimal units, amount;
        for (const Record& line : order.lines) {
            // The total shown is in points or time units and not in pieces: quantity 2 at 30 each
            // adds 60.
            units += (line[l.tradeqty] * line[points ? l.pointqty : l.tunitqty]).rounded(d.quantity);
            amount += (line[l.tradeqty] * line[l.saleprice]).rounded(d.amount);
        }
        showCounts(host, order, units, amount, d.quantity);
        if (!points)
            host.tileFields.hours =
                "(" + (host.tileFields.totalQuantity / 60).rounded(2).toString(2).trimmed() + ")";
        if (host.fields.invoiceKind.trimmed() == u"三聯")
            host.fields.tax = percent(amount, order.header[orderHeader().taxrate], d.amount);
        showLine(host, source, order, at, saleLine(), amount, DisplayMember::TileMP);
    });
}

// The lending tiles.

void refreshLendingTile(LendingTile& t) {
    t.codeText = t.pgoodno;
    t.nameText = t.pgoodname;
    t.memberText = t.pctmno.trimmed() + "/" + t.pctmname.trimmed();
    t.dateValue = t.pbedate;
    t.dateLabel = t.kind == LendingTile::Kind::Expected ? "預計歸還:" : "有效止日:";
    const QStringList rgb = t.prgb.split(',');
    // A missing or unreadable part counts as 0: "200,100" gives 200, 100 and 0.
    const auto part = [&](int i) { return i < rgb.size() ? rgb[i].trimmed().toInt() : 0; };
    t.backColour = colourOf(part(0), part(1), part(2));
    t.goodsShown = true;
    // A true pgstatus means that the goods are in and can be lent, so the member is shown only
    // while they are out.
    t.opaque = t.pgstatus;
    t.memberShown = !t.pgstatus;
    // This has to follow the status flags because it overrides them. An empty tile loses its goods
    // texts only in this mode.
    if (t.pshow) {
        t.opaque = false;
        t.memberShown = false;
        if (t.pgoodno.trimmed().isEmpty())
            t.goodsShown = false;
    }
}

// Lends the goods when they are in and takes them back when they are out. False means an empty
// tile or a failed source; a form closed without a change still gives true.
bool touchLendingTile(TileHost& host, LendingTile& t, const std::function<void()>& refreshAll) {
    if (t.pgoodno.trimmed().isEmpty())
        return false;
    const bool server = t.kind == LendingTile::Kind::Server;
    const QString goodsNo = t.pgoodno.trimmed();
    try {
        Source& source = host.sources.current(server);
        const ShopTables& tables = shopTables(source);
        const ShopGoods& g = tables.goods;
        if (t.pgstatus) {
            // The form answers through lChkmark. Setting it to the present state first means that
            // a form which leaves it alone changes nothing.
            host.lChkmark = t.pgstatus;
            host.lendingForm(goodsNo, t.pctmno);
            t.pgstatus = host.lChkmark;
            if (!t.pgstatus) {
                // The row is read again after the form to pick up the borrower, the trade number
                // and the date that belong to the loan.
                if (const auto row = source.first(from(g).where(g.goodno == goodsNo))) {
                    t.pctmno = (*row)[g.ctmno].trimmed();
                    t.ptradeno = (*row)[g.btradeno].trimmed();
                    t.pbedate = (*row)[g.bedate];
                    t.pgoodname = (*row)[g.goodname].trimmed();
                } else {
                    t.pbedate = QDate();
                }
                // The borrower's name comes from the members table on the server and from the
                // customers table otherwise. A number that is not found clears the name, so the
                // previous borrower's does not remain.
                if (server) {
                    const Members& m = tables.me_meb;
                    const auto member = source.first(from(m).where(m.ctmno == t.pctmno));
                    t.pctmname = member ? (*member)[m.ctmname].trimmed() : QString();
                } else {
                    const ShopCustomers& c = tables.ctm;
                    const auto member = source.first(from(c).where(c.ctmno == t.pctmno));
                    t.pctmname = member ? (*member)[c.ctmname].trimmed() : QString();
                }
            }
            // A given callback takes the place of refreshing this tile alone. The return path
            // below does not use it.
            if (refreshAll)
                refreshAll();
            else
                refreshLendingTile(t);
            return true;
        }
        host.lChkmark = t.pgstatus;
        host.returnForm(goodsNo, t.pctmno, t.ptradeno);
        t.pgstatus = host.lChkmark;
        if (t.pgstatus) {
            t.pctmno.clear();
            t.pctmname.clear();
            t.ptradeno.clear();
            // A plain tile loses its name together with its goods, a server tile reads the name
            // again, and the remaining kind keeps it.
            if (t.kind == LendingTile::Kind::Plain)
                t.pgoodname.clear();
            else if (server)
                t.pgoodname = goodsName(source, goodsNo);
        }
        refreshLendingTile(t);
        return true;
    } catch (const SourceFailure&) {
        host.msgbox(say::noChannel);
        return false;
    }
}

// The sales tile with process options.

namespace {

// Gives the index of the goods' line, or -1 when none was made. `cancelled` tells an abandoned
// form from goods that were not found, as both give -1, and `processProduct` lets the caller leave
// out the line editor.
int processTouch(TileHost& host, Source& source, const QString& code, bool& processProduct, bool& cancelled) {
    const Settings& s = host.settings;
    const Decimals d = decimalsOf(s);
    const ShopTables& t = shopTables(source);
    const ShopGoods& g = t.goods;
    const OrderLines& l = orderLines();
    const bool english = s.english();
    const QString attached = english ? "Attach" : "附";
    Order& order = host.order;
    const CustomerTerms terms = customerTerms(source, t.ctm, host.fields.customer.trimmed());
    const QString goodsNo = resolvedGoodsNo(source, g, code);
    const auto row = source.first(from(g).where(g.goodno == goodsNo));
    processProduct = false;
    cancelled = false;
    if (!row) {
        host.msgbox(noSuchGoods(english));
        return -1;
    }
    const Decimal list = (*row)[g.listprice];
    Decimal price = ruledPrice(s.getnmark('6', 352), dealerPrice(g, *row, terms.level, 5),
                               goodsRateOf(g, *row), terms.rate, d.price)
                        .value_or(list);
    if (price.isZero())
        price = list;
    // This must not be replaced by saleCost: position 328 selects scost at "1" here and at "0"
    // there.
    const Decimal cost = s.getmark(328) == u"1" ? (*row)[g.scost] : (*row)[g.cost];
    const int highest = nextLineNumber(order) - 1;
    // Goods without process steps are entered directly, one piece for each press, and no scale is
    // read.
    if ((*row)[g.prmark].isZero()) {
        processProduct = false;
        if (on(s, '6', 333))
            if (const int i = lineOfGoods(order, goodsNo, attached); i >= 0) {
                const Decimal now = order.lines[i][l.tradeqty] + 1;
                order.lines[i].set(l.tradeqty, now);
                scaleComponents(order, goodsNo, attached, now, d.quantity);
                return i;
            }
        const int serial = takeLineSerial(order);
        // One block number is taken for the press and written to bpkno, which keeps a product and
        // its step lines together.
        const int block = takePressSerial(order);
        Record& line =
            appendLine(order, highest + 1, serial, goodsNo, (*row)[g.goodname].trimmed(), 1, price);
        line.set(l.cost, cost).set(l.stax, (*row)[g.stax]).set(l.bpkno, block);
        return order.lines.size() - 1;
    }
    processProduct = true;
    // The steps are the local tables' also on the server.
    Source& local = host.sources.current(false);
    const ShopTables& lt = shopTables(local);
    ProcessOptions options;
    const ProcessOptions::Columns& c = ProcessOptions::columns();
    for (const Record& step : local.select(from(lt.prbitem).where(lt.prbitem.goodno == goodsNo))) {
        const auto process =
            local.first(from(lt.makei).where(lt.makei.mkno == step[lt.prbitem.mkno].trimmed()));
        // A step whose process is not found stays in the list with an empty name, so it can still
        // be chosen.
        options.steps.append()
            .set(c.goodno, step[lt.prbitem.goodno])
            .set(c.mkno, step[lt.prbitem.mkno])
            .set(c.pkno, step[lt.prbitem.pkno])
            .set(c.mkname, process ? (*process)[lt.makei.mkname] : QString());
    }
    host.processOptionsForm(s.getnmark('7', 26) == u"0" ? "prbom1" : "prbom1k", options);
    // An abandoned form leaves before a serial is taken or a line made, so there is nothing to
    // undo.
    if (options.confirmed == 0) {
        cancelled = true;
        return -1;
    }
    options.steps.removeIf([&](const Record& step) { return step[c.chomk] != 1; });
    QString list1;
    // The list names the chosen steps by their pkno with a comma after each: steps 3 and 7 give
    // "3,7,".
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
    // The index is taken before the step lines are added, so it points at the product and not at
    // its last step.
    const int at = order.lines.size() - 1;
    int lineNo = highest + 1;
    for (const Record& step : options.steps) {
        serial = takeLineSerial(order);
        Record& line = order.lines.append();
        line.set(l.line_no, ++lineNo).set(l.goodname2, "-" + step[c.mkname].trimmed());
        // A step line repeats the product's quantity at price 0, so it adds nothing to the amount.
        // Its 附 mark keeps it out of the total quantity in touchProcessTile.
        line.set(l.tradeqty, options.processQuantity)
            .set(l.saleprice, 0)
            .set(l.saleprice2, 0)
            .set(l.pkno, serial);
        line.set(l.rem, step[c.mkspec].trimmed())
            .set(l.pklist1, list1)
            .set(l.okind, "附")
            .set(l.bpkno, block);
    }
    // The whole sale is renumbered from 1, which closes gaps left by removed lines. The order of
    // the lines does not change, so `at` still holds.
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
        Source& source = host.source();
        bool processProduct = false, cancelled = false;
        const int at = processTouch(host, source, code, processProduct, cancelled);
        // The totals and displays are left alone after a cancelled form, since the sale has not
        // changed.
        if (cancelled)
            return;
        Decimal quantity, amount;
        for (const Record& line : order.lines) {
            // Components and step lines do not count as pieces: a product of quantity 2 with three
            // steps adds 2, not 8.
            if (line[l.okind].trimmed() != u"附")
                quantity += line[l.tradeqty];
            amount += (line[l.tradeqty] * line[l.saleprice]).rounded(d.amount);
        }
        showCounts(host, order, quantity, amount, d.quantity);
        const bool byLine = on(s, '6', 351);
        const auto [taxable, zeroRated] = setTaxAmounts(source, order, amount, byLine, d.amount);
        if (host.fields.invoiceKind.trimmed() == (s.english() ? u"Plus_tax" : u"三聯"))
            host.fields.tax =
                percent(byLine ? taxable - zeroRated : amount, order.header[h.taxrate], d.amount);
        showLine(host, source, order, at, saleLine(), amount, DisplayMember::TilePR);
        // The editor opens for goods without process steps only, as the options form has already
        // asked for quantity and price.
        if (!processProduct && on(s, '6', 377))
            host.editLine();
    });
}

// The server sales tile.

namespace {

/// A server that failed while the tax was summed: the tile says it in its own words.
struct TaxSumFailure {};

// Makes a new line on each press that finds goods, and never increases an old one. The amount is
// summed from gamount, so whatever changes a price here must set gamount too. False means that a
// sale stop refused the goods.
bool serverSalesTouch(TileHost& host, Source& source, const QString& code) {
    const Settings& s = host.settings;
    const Decimals d = decimalsOf(s);
    const ShopTables& t = shopTables(source);
    const ShopGoods& g = t.goods;
    const OrderLines& l = orderLines();
    Order& order = host.order;
    const QString customer = host.fields.customer.trimmed();

    const QString goodsNo = resolvedGoodsNo(source, g, code);
    // The stop is looked up for the goods the code resolved to, so that its barcode does not escape it.
    if (stoppedFromSale(host, source, t.endsales, goodsNo))
        return false;
    const int highest = nextLineNumber(order) - 1;
    CustomerTerms terms = customerTerms(source, t.ctm, customer);
    if (s.getmark(274) == u"0")
        terms.level = 0;
    const auto row = source.first(from(g).where(g.goodno == goodsNo));
    int at = -1;
    if (!row) {
        host.msgbox(noSuchGoods(false));
    } else {
        const Decimal list = (*row)[g.listprice];
        const QString rule = s.getnmark('4', 79);
        Decimal price = list;
        if (const auto ruled = ruledPrice(rule, dealerPrice(g, *row, terms.level, 5), goodsRateOf(g, *row),
                                          terms.rate, d.price)) {
            price = *ruled;
        } else if (rule == u"4") {
            price = 0;
            const CustomerPrices& c = t.cgitem;
            // One agreed price is looked at. If it has expired, the price stays 0 and the list
            // price is taken below.
            if (const auto listed = source.first(from(c).where(c.goodno == goodsNo && c.ctmno == customer)))
                if ((*listed)[c.edate].isNull() || (*listed)[c.edate] >= host.now().date())
                    price = (*listed)[c.saleprice];
        }
        if (price.isZero())
            price = list;
        showPhoto(host, g, *row);
        const int serial = takeLineSerial(order);
        Record& line =
            appendLine(order, highest + 1, serial, goodsNo, (*row)[g.goodname].trimmed(), 1, price);
        line.set(l.cost, saleCost(s, g, *row))
            .set(l.gamount, price.rounded(d.amount))
            .set(l.stax, (*row)[g.stax]);
        at = order.lines.size() - 1;
        // The price steps are in a table of their own here. They replace the ruled price, and
        // goods without a row in that table keep it.
        if (on(s, '9', 338))
            if (const auto breaks = source.first(from(t.goods2).where(t.goods2.goodno == goodsNo))) {
                Record& current = order.lines[at];
                const Decimal stepPrice =
                    breakPrice(*breaks, t.goods2.maxqty, t.goods2.mprice, current[l.tradeqty]).value_or(list);
                current.set(l.saleprice, stepPrice).set(l.saleprice2, stepPrice).set(l.discrate, 100);
                // Without this the total would still use the price from before the steps.
                current.set(l.gamount, (current[l.tradeqty] * stepPrice).rounded(d.amount));
            }
        if ((*row)[g.cobmk] == 1 && source.first(from(t.bom).where(t.bom.prodno == goodsNo)))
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
    const bool byLine = s.getnmark('3', 386) == u"!";
    Decimal taxable, zeroRated;
    try {
        std::tie(taxable, zeroRated) = setTaxAmounts(source, order, amount, byLine, d.amount);
    } catch (const SourceFailure&) {
        // The type is changed so that the caller can show its other message; the sale is put back
        // in both cases.
        throw TaxSumFailure{};
    }
    if (host.fields.invoiceKind.trimmed() == u"三聯")
        host.fields.tax = percent(byLine ? taxable - zeroRated : amount, 5, d.amount);
    if (at >= 0) {
        showLine(host, source, order, at, saleLine(), amount, DisplayMember::TileS);
    } else {
        // No line is current after goods that were not found.
        order.current = -1;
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
    // keepingSale is not used here because two kinds of failure need two messages. The copy is
    // taken outside the try block so that both handlers can reach it.
    const Order before = host.order;
    try {
        // A screen without a server takes the same way out as a server that fails.
        if (!host.sources.server)
            throw SourceFailure("the screen has no server");
        if (serverSalesTouch(host, *host.sources.server, code) && host.settings.getnmark('4', 81) == u"1")
            host.editLine();
        return true;
    } catch (const SourceFailure&) {
        host.order = before;
        host.msgbox(say::noChannel);
    } catch (const TaxSumFailure&) {
        host.order = before;
        host.msgbox("S 通道無法建立，請重新進入系統。");
    }
    // Both failures end here with the sale as it was before the press.
    return false;
}

} // namespace pdvex::touch
