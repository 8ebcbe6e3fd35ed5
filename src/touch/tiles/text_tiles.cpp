/*
 * Fills the captions of goods and lending tiles and carries out a touch on them. Touching a text
 * tile looks up its goods, appends a line to host.order under keepingSale, recounts the whole
 * order and hands the result to showLine. Touching a lending tile opens the lending or the return
 * form according to pgstatus, takes the outcome back through host.lChkmark and updates the tile
 * before redrawing. In both paths a SourceFailure ends in a message and a false result.
 */
#include "touch/tiles/tile_rules.h"

namespace pdvex::touch {

using namespace tile;

// The points and timed-goods tiles.

void refreshTextTile(TextTile& tile, TileHost& host) {
    const Decimals d = decimalsOf(host.settings);
    tile.caption = tile.pgoodname;
    // A zero figure gives an empty text instead of a printed 0; the price below follows the same
    // rule.
    if (tile.kind == TextTile::Kind::Points)
        tile.unitText =
            tile.ppoint.isZero() ? QString() : tile.ppoint.rounded(d.quantity).toString(d.quantity);
    else
        tile.unitText = tile.ptunitqty.isZero() ? QString() : tile.ptunitqty.rounded(0).toString(0);
    tile.priceText = tile.pprice.isZero() ? QString() : tile.pprice.rounded(d.price).toString(d.price);
    tile.shown = !tile.pgoodno.trimmed().isEmpty();
    // The size belongs to the tiles' parent, so each refreshed tile writes the same field; 0 falls
    // back to 12.
    const int size = host.settings.tileParentFontSize();
    host.tileFields.parentFontSize = size == 0 ? 12 : size;
}

bool touchTextTile(TileHost& host, const TextTile& tile) {
    const QString code = tile.pgoodno.trimmed();
    // A tile without goods counts as handled; false is kept for a source that failed.
    if (code.isEmpty())
        return true;
    const bool points = tile.kind == TextTile::Kind::Points;
    const Settings& s = host.settings;
    const Decimals d = decimalsOf(s);
    const OrderLines& l = orderLines();
    Order& order = host.order;
    return keepingSale(host, [&] {
        const Source source = points ? host.sources.current(false) : host.source();
        const HostGoods& g = shopTables(source).goods;
        const auto row = source.rows.first(from(g).where(g.goodno == code));
        // Stopped goods leave the lambda before anything is added or counted, yet the touch still
        // returns true, because keepingSale turns only a SourceFailure into false.
        if (row && (*row)[g.stopmark] == 1) {
            host.msgbox("S 此品項目前停用狀態,請選擇其它品項");
            return;
        }
        // With -1, showLine falls back to the last line, so after unknown goods the counts are
        // still refreshed over the unchanged order.
        int at = -1;
        if (!row) {
            host.msgbox(noSuchGoods(false));
        } else {
            const Decimal price = (*row)[g.listprice];
            const Decimal cost = s.textTileStandardCost() ? (*row)[g.scost] : (*row)[g.cost];
            Decimal perUnit = (*row)[points ? g.pointqty : g.tunitqty];
            if (points) {
                const int type = int((*row)[g.pointtype].toInt());
                // With a pointqty of 50, type 1 stores 0, type 3 stores -50 and other types store
                // 50.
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
            units += (line[l.tradeqty] * line[points ? l.pointqty : l.tunitqty]).rounded(d.quantity);
            amount += (line[l.tradeqty] * line[l.saleprice]).rounded(d.amount);
        }
        showCounts(host, order, units, amount, d.quantity);
        // Reads the total that showCounts has just stored, so it must come after that call; 180
        // minutes become 3 hours.
        if (!points)
            host.tileFields.hours =
                "(" + (host.tileFields.totalQuantity / 60).rounded(2).toString(2).trimmed() + ")";
        // Must run before showLine, which adds the tax to the amount for the grand total. An
        // amount of 1000 at a rate of 5 gives a tax of 50; for other invoice kinds the field keeps
        // its value.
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
    // A missing or non-numeric part becomes 0, so "255,128" yields 255, 128, 0.
    const auto part = [&](int i) { return i < rgb.size() ? rgb[i].trimmed().toInt() : 0; };
    t.backColour = colourOf(part(0), part(1), part(2));
    t.goodsShown = true;
    t.opaque = t.pgstatus;
    t.memberShown = !t.pgstatus;
    // pshow overrides the flags set from pgstatus, so this block has to come after them.
    if (t.pshow) {
        t.opaque = false;
        t.memberShown = false;
        if (t.pgoodno.trimmed().isEmpty())
            t.goodsShown = false;
    }
}

bool touchLendingTile(TileHost& host, LendingTile& t, const std::function<void()>& refreshAll) {
    if (t.pgoodno.trimmed().isEmpty())
        return false;
    const bool server = t.kind == LendingTile::Kind::Server;
    const QString goodsNo = t.pgoodno.trimmed();
    try {
        const Source source = host.sources.current(server);
        const ShopTables& tables = shopTables(source);
        const HostGoods& g = tables.goods;
        if (t.pgstatus) {
            // The mark starts equal to the current state, so a form that leaves it alone changes
            // nothing.
            host.lChkmark = t.pgstatus;
            host.lendingForm(goodsNo, t.pctmno);
            t.pgstatus = host.lChkmark;
            if (!t.pgstatus) {
                // The borrower, document and date come from the goods row. The member name is
                // looked up afterwards because it needs the new pctmno, and ptradeno is what
                // returnForm later receives.
                if (const auto row = source.rows.first(from(g).where(g.goodno == goodsNo))) {
                    t.pctmno = (*row)[g.ctmno].trimmed();
                    t.ptradeno = (*row)[g.btradeno].trimmed();
                    t.pbedate = (*row)[g.bedate];
                    t.pgoodname = (*row)[g.goodname].trimmed();
                } else {
                    t.pbedate = QDate();
                }
                if (server) {
                    const Members& m = tables.me_meb;
                    const auto member = source.rows.first(from(m).where(m.ctmno == t.pctmno));
                    t.pctmname = member ? (*member)[m.ctmname].trimmed() : QString();
                } else {
                    const db::Ctm& c = tables.ctm;
                    const auto member = source.rows.first(from(c).where(c.ctmno == t.pctmno));
                    t.pctmname = member ? (*member)[c.ctmname].trimmed() : QString();
                }
            }
            if (refreshAll)
                refreshAll();
            else
                refreshLendingTile(t);
            return true;
        }
        host.lChkmark = t.pgstatus;
        host.returnForm(goodsNo, t.pctmno, t.ptradeno);
        t.pgstatus = host.lChkmark;
        // Once the goods are back, the loan's member and document no longer apply. A Plain tile
        // also drops its goods name, a Server tile reads it again and an Expected tile keeps it.
        if (t.pgstatus) {
            t.pctmno.clear();
            t.pctmname.clear();
            t.ptradeno.clear();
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

} // namespace pdvex::touch
