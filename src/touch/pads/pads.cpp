/*
 * Fills the pads of the ordering screens, the option windows and the tastes from the menu tables,
 * and pages through them. A selection copies the touched key's codes into the host's current keys,
 * clears the pads that depend on them, counts the new rows and shows page 1. It also stores a
 * pager mode on the pad, by which turnPage later finds the page pair, the query and the fill. The
 * state lives in the PadHost, whose pads must have been added before they are named here. A source
 * failure ends in a message and false.
 */
#include "touch/pads/pads.h"

namespace pdvex::touch {
namespace {

/// Runs a touch; a server that fails it is reported, and the touch gives false.
bool reporting(PadHost& host, const std::function<void()>& touch) {
    // Only SourceFailure is caught. What the touch had already written to the host, such as new
    // current keys or cleared pads, is not rolled back.
    try {
        touch();
        return true;
    } catch (const SourceFailure&) {
        host.msgbox(say::noChannel);
        return false;
    }
}

void resetLook(const PadHost& host, Key& key, int backColour) {
    // The note colour is not touched here; the clearing functions start from a fresh Key, in which
    // it is 0.
    key.foreColour = 0;
    key.fontName = host.looks.fontName;
    key.fontSize = host.looks.fontSize;
    key.backColour = backColour;
}

/// The clearing of a pad before a fill: hidden keys without caption or keys.
void clearKeys(PadHost& host, const QString& container, int backColour, bool keepGoodsNames = false) {
    Pad& pad = host.pad(container);
    pad.pagerShown = false;
    for (Key& key : pad.keys) {
        // Copied before the reset below wipes them. Only selectMenu asks to keep them, for its
        // goods pad.
        const QString code = key.goodsCode, name = key.goodsName;
        key = Key{};
        if (keepGoodsNames) {
            key.goodsCode = code;
            key.goodsName = name;
        }
        resetLook(host, key, backColour);
    }
}

/// The appearance of the three-pad screen, from the menu rows when `lcFont_Default_mark` is '1'.
void threePadLook(const PadHost& host, Key& key, int colour, int backColour, const QString& fontText,
                  int defaultBack) {
    // Under any other mark the key keeps the look that its clearing gave it.
    if (host.looks.fontMark != u"1")
        return;
    // A colour of 0 means that the row names none. The note colour then stays 0 and PadView draws
    // the note and the price in its own grey.
    if (colour != 0)
        key.foreColour = key.noteColour = colour;
    key.backColour = backColour != 0 ? backColour : defaultBack;
    applyFontText(fontText.trimmed().isEmpty() ? host.looks.fontText : fontText, key.fontName, key.fontSize);
}

/// The appearance of the two-pad screen and of the tastes, by positions 136 to 138 of string 8.
void twoPadLook(const PadHost& host, Key& key, bool rowsHaveFont, int colour, int backColour,
                QString fontText, int defaultBack) {
    const Settings& s = host.settings;
    if (!rowsHaveFont)
        colour = backColour = 0, fontText.clear();
    // The first setting drops both colours and the font. The second drops the caption colour
    // together with the font, the third only the background. Dropped values become 0 or empty, so
    // the fallbacks below treat them like a row that names no look.
    if (s.menuLooksIgnored() || s.menuForeColoursIgnored())
        colour = 0, fontText.clear();
    if (s.menuLooksIgnored() || s.menuBackColoursIgnored())
        backColour = 0;
    if (colour != 0)
        key.foreColour = key.noteColour = colour;
    applyFontText(fontText.trimmed().isEmpty() ? host.looks.fontText : fontText, key.fontName, key.fontSize);
    key.backColour = backColour != 0 ? backColour : defaultBack;
}

/// The appearance of an option item, by position 55 of string 6.
void itemLook(const PadHost& host, Key& key, const Record& row, const GroupItems& t) {
    // The plain option look comes first, so that with the setting off the row's own colours and
    // font have no effect.
    resetLook(host, key, host.looks.optionColour);
    if (!host.settings.optionItemLooksOwn())
        return;
    const int back = int(row[t.bbackcolor].toInt());
    key.backColour = back != 0 ? back : host.looks.optionColour;
    applyFontText(row[t.gfontname], key.fontName, key.fontSize);
    // Only the caption takes this colour. The note colour stays as it is, so the add-price and the
    // quantity do not follow it.
    if (const int colour = int(row[t.gfontcolor].toInt()); colour != 0)
        key.foreColour = colour;
}

int asInt(const Decimal& number) {
    return int(number.toInt());
}

struct KindLook {
    int colour = 0;
    QString font;
};

KindLook kindLook(const Source& source, const QString& menu, int kind) {
    const MenuKinds& k = source.tables().tsmmk;
    // A kind without a row gives colour 0 and an empty font, which fillGoodsKey passes over in
    // favour of the host's defaults.
    const auto row = source.rows.first(from(k).where(k.tsmno == menu.trimmed() && k.pkno == kind));
    return row ? KindLook{asInt((*row)[k.tskcolor]), (*row)[k.tskfont]} : KindLook{};
}

// The rows that each pad shows, in their order.

Query menuRows(const Tables& t) {
    // Each of these queries fixes an order because pages are cut by position: pageRows reads again
    // from the first row and drops the earlier pages. Page 1 and the later pages of a pad must
    // therefore use the same query, or goods would be repeated or left out between them.
    return from(t.tsmenu).orderBy({t.tsmenu.tsmno});
}
Query lightMenuRows(const Source& source) {
    const Menus& m = source.tables().tsmenu;
    // Only a source that is not a server sorts by the index column first, with the menu number
    // deciding between equal ones. lightGoodsRows makes the same distinction for the goods.
    if (source.isServer())
        return from(m).where(m.showmk == 1).orderBy({m.tsmno});
    return from(m).where(m.showmk == 1).orderBy({m.tindex, m.tsmno});
}
Query kindRows(const Tables& t, const QString& menu) {
    return from(t.tsmmk).where(t.tsmmk.tsmno == menu.trimmed()).orderBy({t.tsmmk.line_no});
}
Query goodsRows(const Tables& t, const QString& menu, int kind) {
    const MenuGoods& g = t.tsmmg;
    return from(g).where(g.tsmno == menu.trimmed() && g.kpkno == kind).orderBy({g.line_no});
}
Query lightGoodsRows(const Source& source, const QString& menu) {
    const MenuItems& i = source.tables().tsmenui;
    if (source.isServer())
        return from(i).where(i.tsmno == menu.trimmed()).orderBy({i.goodname});
    return from(i).where(i.tsmno == menu.trimmed()).orderBy({i.tiindex, i.goodname});
}
Query seasoningGroupRows(const PadHost& host, const Tables& t) {
    // The goods' own groups hang on menu, kind and goods, the kind's groups on menu and kind
    // alone. The two come from different tables, so a reader of the rows must find the group code
    // by column name, as optionPad does.
    if (host.podatatype == u"0")
        return from(t.tsmmgt)
            .where(t.tsmmgt.tsmno == host.ptsmenuno.trimmed() && t.tsmmgt.kpkno == host.ptskno &&
                   t.tsmmgt.gpkno == host.ptsgno)
            .orderBy({t.tsmmgt.line_no});
    return from(t.tsmmkt)
        .where(t.tsmmkt.tsmno == host.ptsmenuno.trimmed() && t.tsmmkt.kpkno == host.ptskno)
        .orderBy({t.tsmmkt.line_no});
}
Query setMealGroupRows(const PadHost& host, const Tables& t) {
    return from(t.tsmmgp)
        .where(t.tsmmgp.tsmno == host.ptsmenuno.trimmed() && t.tsmmgp.kpkno == host.ptskno &&
               t.tsmmgp.gpkno == host.ptsgno)
        .orderBy({t.tsmmgp.line_no});
}
Query itemRows(const GroupItems& items, const QString& group) {
    return groupItems(items, group);
}

// Filling one key from one row, for each kind of pad.

void fillMenuKey(PadHost& host, Key& key, const Record& row, const Menus& m, bool light) {
    key.caption = row[m.tsmname];
    key.menuNo = row[m.tsmno];
    // The two-pad screen shows its menus on the kinds pad, hence the kind colour as their default
    // background.
    if (light)
        twoPadLook(host, key, true, asInt(row[m.tsmcolor]), asInt(row[m.tsmbcolor]), row[m.tsmfont],
                   host.looks.kindColour);
    else
        threePadLook(host, key, asInt(row[m.tsmcolor]), asInt(row[m.tsmbcolor]), row[m.tsmfont],
                     host.looks.menuColour);
}

void fillKindKey(PadHost& host, Key& key, const Record& row, const MenuKinds& k) {
    key.caption = row[k.mkdname];
    // The key carries its menu as well as its kind, because selectKind sets both current keys from
    // it.
    key.menuNo = row[k.tsmno];
    key.kindNo = asInt(row[k.pkno]);
    threePadLook(host, key, asInt(row[k.tskcolor]), asInt(row[k.tskbcolor]), row[k.tskfont],
                 host.looks.kindColour);
}

/// A goods key of the three-pad screen, priced from the goods master like every fill of it.
void fillGoodsKey(PadHost& host, const Source& source, Key& key, const Record& row, const MenuGoods& g,
                  const KindLook& kind) {
    key.caption = key.goodsName = row[g.goodname2];
    key.goodsCode = row[g.goodno];
    key.menuNo = row[g.tsmno];
    key.kindNo = asInt(row[g.kpkno]);
    key.goodsNo = asInt(row[g.pkno]);
    if (host.looks.fontMark == u"1") {
        // The goods' own colour goes before the kind's. With 255 on the kind, a goods row with 0
        // is drawn in 255 and one with 128 in 128; when both are 0 the cleared look stays.
        int colour = kind.colour;
        if (const int own = asInt(row[g.tsgcolor]); own != 0)
            colour = own;
        if (colour != 0)
            key.foreColour = key.noteColour = colour;
        // The font falls back in three steps: the goods, the kind, then the host's default.
        QString font = row[g.tsgfont].trimmed();
        if (font.isEmpty())
            font = kind.font.trimmed();
        applyFontText(font.isEmpty() ? host.looks.fontText : font, key.fontName, key.fontSize);
        // The background has no such middle step: a goods row without one takes the screen's goods
        // colour, not the kind's.
        const int back = asInt(row[g.tsgbcolor]);
        key.backColour = back != 0 ? back : host.looks.goodsColour;
    }
    // Only the number is set here. The text to draw is made by refreshGoodsKeys, which therefore
    // has to run after every fill of the goods pad.
    key.price = keyPrice(source, row[g.goodno], row[g.listprice]);
}

void fillLightGoodsKey(PadHost& host, Key& key, const Record& row, const MenuItems& i) {
    key.caption = key.goodsName = row[i.goodname];
    key.menuNo = row[i.tsmno];
    key.goodsNo = asInt(row[i.pkno]);
    // The price comes straight from the menu item's row, without keyPrice. The goods code stays
    // empty on these keys; they carry the menu number and the item's serial.
    key.price = row[i.saleprice];
    twoPadLook(host, key, true, asInt(row[i.tsgcolor]), asInt(row[i.tsgbcolor]), row[i.tsgfont],
               host.looks.goodsColour);
}

/// Whether the choice string holds the key; for a set-meal item also the quantity after it.
std::optional<Decimal> chosen(const QString& choices, const QString& key, bool withQuantity) {
    if (choices.trimmed().isEmpty())
        return std::nullopt;
    const int at = choices.indexOf(key);
    if (at < 0)
        return std::nullopt;
    // For a seasoning only the presence counts; the 0 merely makes the result non-empty, and
    // fillItemKey does not store it.
    if (!withQuantity)
        return Decimal(0);
    // The quantity is the five characters that start 30 places after the beginning of the match:
    // for a match at 0, positions 30 to 34. Text that is not a number counts as 0, but the item is
    // still chosen.
    return Decimal::parse(choices.mid(at + 30, 5).trimmed()).value_or(Decimal());
}

void fillItemKey(PadHost& host, Key& key, const Record& row, const GroupItems& t, const QString& group,
                 bool setMeal) {
    // The serial has to be set before the choice key is built from it further down.
    key.serial = asInt(row[t.pkno]);
    itemLook(host, key, row, t);
    key.caption = setMeal ? row[t.pkgoodname] : row[t.tstname];
    key.price = row[t.addprice];
    key.mode = setMeal ? 2 : 1;
    key.groupCode = group;
    // Clearing a page wipes the keys' selection, so the choice string is what remembers it.
    // Looking each item up here brings its mark back when the user returns to a page.
    const auto mark =
        chosen(setMeal ? host.choices.pmemo : host.choices.omemo, choiceKey(group, key.serial), setMeal);
    key.selected = mark.has_value();
    if (setMeal)
        key.quantity = mark.value_or(Decimal());
    // Comes last, since it derives the texts and the check mark from the price, mode, quantity and
    // selection set above.
    refreshOptionKey(host, key);
}

/// Shows the rows on the pad's keys 1, 2, …, at most N − 1 of them; the pager shows when any does.
void show(PadHost& host, const QString& container, const RowSet& rows,
          const std::function<void(Key&, const Record&)>& fill, bool pagerWithRows) {
    // Keys beyond the last row are not touched, so the pad must have been cleared before for them
    // to be hidden.
    Pad& pad = host.pad(container);
    int number = 0;
    for (const Record& row : rows) {
        // The last key is left to the pager: a pad of 10 keys shows 9 rows and stops at the tenth.
        // A pad of one key shows none.
        if (++number > pad.size() - 1)
            break;
        Key& key = pad.key(number);
        // Set inside the loop, so that a page without rows leaves the pager hidden.
        if (pagerWithRows)
            pad.pagerShown = true;
        key.visible = true;
        fill(key, row);
    }
}

/// Shows page 1 of a pad from the rows read for it, with its pager while it has more than one page.
void showFirstPage(PadHost& host, const QString& container, int pagerMode, const RowSet& read, int pages,
                   const std::function<void(Key&, const Record&)>& fill) {
    Pad& pad = host.pad(container);
    // turnPage chooses query and fill by this number, so it must agree with orderingPad and
    // optionPad: on the three-pad screen 2 is the kinds and 3 the goods, on the two-pad screen 2
    // is the goods, and in an option window 3 is the items.
    pad.pagerMode = pagerMode;
    show(host, container, read, fill, false);
    pad.pagerShown = pages > 1;
}

/// Fills page 1 of the three-pad screen's goods pad with the goods of the current kind, `count` of them.
void showKindGoods(PadHost& host, const Source& source, qint64 count) {
    const Tables& t = source.tables();
    const int goods = host.pad(pads::goods).size();
    // The caller passes the count because selectMenu counts every goods row of the kind and
    // selectKind only those with a name. 25 rows on 10 keys make 3 pages.
    host.goodsPages = {pageCount(count, goods), 1};
    const KindLook look = kindLook(source, host.ptsmenuno, host.ptskno);
    const RowSet read = source.rows.select(goodsRows(t, host.ptsmenuno, host.ptskno).limit(goods - 1));
    // The first goods of the page becomes the current one; without rows the current goods number
    // stays as it was.
    if (!read.empty())
        host.ptsgno = asInt(read[0][t.tsmmg.pkno]);
    showFirstPage(host, pads::goods, 3, read, host.goodsPages.pages,
                  [&](Key& k, const Record& row) { fillGoodsKey(host, source, k, row, t.tsmmg, look); });
    refreshGoodsKeys(host, false);
}

} // namespace

QString goodsPriceText(const PadHost& host, const Decimal& price) {
    // A price of zero gives no text, and the key then shows its caption alone.
    if (price.isZero())
        return {};
    const Settings& s = host.settings;
    // With one decimal in the price mask, 12.5 becomes "NT$12.5". An own prefix replaces only the
    // NT; the dollar sign stays.
    const QString prefix = s.ownCurrencyPrefix() ? s.currencyPrefix() : QString("NT");
    return prefix + "$" + price.rounded(s.priceMask().decimals).toString(s.priceMask().decimals);
}

QString lightGoodsPriceText(const PadHost& host, const Decimal& price) {
    if (price.isZero())
        return {};
    const Settings& s = host.settings;
    // On this screen an own prefix only takes the NT away, so 12.5 with one decimal reads "$12.5".
    return (s.ownCurrencyPrefix() ? QString() : QString("NT")) + "$" +
           price.rounded(s.priceMask().decimals).toString(s.priceMask().decimals);
}

QString addPriceText(const PadHost& host, const Decimal& price) {
    if (price.isZero())
        return {};
    return "+" +
           price.rounded(host.settings.priceMask().decimals).toString(host.settings.priceMask().decimals);
}

void refreshOptionKey(const PadHost& host, Key& key) {
    // A size shows a full price with its currency. Seasonings and set-meal items show what they
    // add, so 10 without decimals reads "+10".
    key.priceText = key.mode == 0 ? goodsPriceText(host, key.price) : addPriceText(host, key.price);
    const int qd = host.settings.quantityMask().decimals;
    // A quantity of 2 without decimals reads "X2"; zero, as on every seasoning key filled here,
    // leaves the note empty.
    key.noteText = key.quantity.isZero() ? QString() : "X" + key.quantity.rounded(qd).toString(qd);
    key.checked = key.selected;
}

void refreshGoodsKeys(PadHost& host, bool light) {
    for (Key& key : host.pad(pads::goods).keys) {
        key.priceText = light ? lightGoodsPriceText(host, key.price) : goodsPriceText(host, key.price);
        // The two-pad screen's keys show their marker picture, and speak in Arial on an English screen.
        if (light) {
            // The three-pad screen does not come here, so its keys keep the check state they have.
            key.checked = key.imageMark;
            if (host.settings.english())
                key.fontName = "Arial";
        }
    }
    // The kinds pad holds the menus of the two-pad screen. Arial replaces the font that the fill
    // chose, so this too has to run after the fill.
    if (light && host.settings.english())
        for (Key& key : host.pad(pads::kinds).keys)
            key.fontName = "Arial";
}

void setPagerCaptions(PadHost& host, Pager pager, const QString& container) {
    Pad& pad = host.pad(container);
    // Only the two-pad screen and the tastes change language; the other pagers keep the Chinese
    // captions on an English screen. PadView recognises the English ones by their first letters
    // "Pg" and draws them in bold Arial.
    const bool english = host.settings.english() && (pager == Pager::TwoPad || pager == Pager::Tastes);
    pad.backCaption = english ? "PgUp" : "上頁";
    pad.nextCaption = english ? "PgDn" : "下頁";
}

bool selectMenu(PadHost& host, int number) {
    // The number counts from 1 up to the pad's size. The key is copied, so its values hold
    // whatever the touch does to the pads.
    const Key key = host.pad(pads::menus).key(number);
    return reporting(host, [&] {
        const Source source = host.source();
        const Tables& t = source.tables();
        // Set first, because the counts and queries below read the current menu from the host.
        host.ptsmenuno = key.menuNo;
        clearKeys(host, pads::kinds, host.looks.kindColour);
        clearKeys(host, pads::goods, host.looks.goodsColour, true);
        const int kinds = host.pad(pads::kinds).size();
        host.kindPages = {
            pageCount(source.rows.count(t.tsmmk, t.tsmmk.tsmno == host.ptsmenuno.trimmed()), kinds), 1};
        const RowSet kindRowsRead = source.rows.select(kindRows(t, host.ptsmenuno).limit(kinds - 1));
        // The first kind becomes the current one before its goods are counted and shown, as both
        // of those steps read it.
        if (!kindRowsRead.empty())
            host.ptskno = asInt(kindRowsRead[0][t.tsmmk.pkno]);
        showFirstPage(host, pads::kinds, 2, kindRowsRead, host.kindPages.pages,
                      [&](Key& k, const Record& row) { fillKindKey(host, k, row, t.tsmmk); });
        showKindGoods(host, source,
                      source.rows.count(t.tsmmg, t.tsmmg.tsmno == host.ptsmenuno.trimmed() &&
                                                     t.tsmmg.kpkno == host.ptskno));
        host.refresh();
    });
}

bool selectLightMenu(PadHost& host, int number) {
    // The touched menu key is on the kinds pad, where this screen keeps its menus; the pad itself
    // is not cleared or refilled.
    const Key key = host.pad(pads::kinds).key(number);
    return reporting(host, [&] {
        const Source source = host.source();
        const Tables& t = source.tables();
        host.ptsmenuno = key.menuNo;
        clearKeys(host, pads::goods, host.looks.goodsColour);
        const int goods = host.pad(pads::goods).size();
        host.goodsPages.pages =
            pageCount(source.rows.count(t.tsmenui, t.tsmenui.tsmno == host.ptsmenuno.trimmed()), goods);
        const RowSet read = source.rows.select(lightGoodsRows(source, host.ptsmenuno).limit(goods - 1));
        if (!read.empty())
            host.ptsgno = asInt(read[0][t.tsmenui.pkno]);
        showFirstPage(host, pads::goods, 2, read, host.goodsPages.pages,
                      [&](Key& k, const Record& row) { fillLightGoodsKey(host, k, row, t.tsmenui); });
        // Page 1 is what was just shown. Without this the next turn would go on from the page
        // reached in the former menu.
        host.goodsPages.current = 1;
        refreshGoodsKeys(host, true);
        host.refresh();
    });
}

bool selectKind(PadHost& host, int number) {
    const Key key = host.pad(pads::kinds).key(number);
    return reporting(host, [&] {
        const Source source = host.source();
        const Tables& t = source.tables();
        // The menu is taken from the key along with the kind, so the two always belong together in
        // the goods query.
        host.ptsmenuno = key.menuNo;
        host.ptskno = key.kindNo;
        clearKeys(host, pads::goods, host.looks.goodsColour);
        // Only the goods with a name count for the pages of a kind.
        showKindGoods(host, source,
                      source.rows.count(t.tsmmg, t.tsmmg.tsmno == host.ptsmenuno.trimmed() &&
                                                     t.tsmmg.kpkno == host.ptskno &&
                                                     t.tsmmg.goodname2 != QString()));
        host.refresh();
    });
}

bool selectGroup(PadHost& host, int number, bool setMeal) {
    const QString groupPad = setMeal ? pads::setMealGroups : pads::seasoningGroups;
    const QString itemPad = setMeal ? pads::setMealItems : pads::seasoningItems;
    const Key key = host.pad(groupPad).key(number);
    return reporting(host, [&] {
        const Source source = host.source();
        // Seasoning and set-meal items have tables of one type, so a single path serves both and
        // only the name column differs.
        const GroupItems& items = setMeal ? source.tables().tststgi : source.tables().tststm;
        host.ptsgsno = key.groupCode;
        // The padded code also goes into the choice keys. optionPad must pad it to the same 20
        // places, or items chosen on page 1 would not be found again after a page turn.
        const QString group = padded(host.ptsgsno, 20);
        clearKeys(host, itemPad, host.looks.optionColour);
        const int n = host.pad(itemPad).size();
        const Text& name = setMeal ? items.pkgoodname : items.tstname;
        Paging& paging = setMeal ? host.setMealItemPages : host.seasoningItemPages;
        paging = {
            pageCount(source.rows.count(items, items.gtstno == group.trimmed() && name != QString()), n), 1};
        const RowSet read = source.rows.select(itemRows(items, group).limit(n - 1));
        if (!read.empty())
            host.ptsgxno = asInt(read[0][items.pkno]);
        // The pager shows only with a key to page.
        showFirstPage(host, itemPad, 3, read, read.empty() ? 0 : paging.pages,
                      [&](Key& k, const Record& row) { fillItemKey(host, k, row, items, group, setMeal); });
        host.refresh();
    });
}

namespace {

/// What a pager pages: the page pair, the colour of a cleared key, its rows and how a key is filled.
struct PagedPad {
    // Points into the host, so that turning it changes the host's own page pair. The two functions
    // below read the host's current keys when they are called, not when this is built.
    Paging* paging = nullptr;
    int backColour = 0;
    bool keepLookOnBack = false; ///< the group pads' back button keeps the colours and fonts
    std::function<Query(const Source&)> rows;
    std::function<void(const Source&, Key&, const Record&)> fill;
};

/// The menu, kind or goods pad of the three-pad screen, or the menu or goods pad of the two-pad screen, by
/// the pager's mode.
std::optional<PagedPad> orderingPad(PadHost& host, bool light, int mode) {
    // The functions built here run after this one has returned, so they hold a pointer to the host
    // and copies of the flags.
    PadHost* h = &host;
    // The two-pad screen pages its menus with the kind page pair, which leaves the menu pair to
    // the tastes there.
    if (mode == 1)
        return PagedPad{light ? &host.kindPages : &host.menuPages,
                        light ? host.looks.kindColour : host.looks.menuColour, false,
                        [light](const Source& s) { return light ? lightMenuRows(s) : menuRows(s.tables()); },
                        [h, light](const Source& s, Key& k, const Record& row) {
                            fillMenuKey(*h, k, row, s.tables().tsmenu, light);
                        }};
    if (!light && mode == 2)
        return PagedPad{
            &host.kindPages, host.looks.kindColour, false,
            [h](const Source& s) { return kindRows(s.tables(), h->ptsmenuno); },
            [h](const Source& s, Key& k, const Record& row) { fillKindKey(*h, k, row, s.tables().tsmmk); }};
    // Goods are mode 2 on the two-pad screen, which has no pad of kinds of its own, and mode 3 on
    // the other. Any other number has nothing to page.
    if (mode != (light ? 2 : 3))
        return std::nullopt;
    if (light)
        return PagedPad{&host.goodsPages, host.looks.goodsColour, false,
                        [h](const Source& s) { return lightGoodsRows(s, h->ptsmenuno); },
                        [h](const Source& s, Key& k, const Record& row) {
                            fillLightGoodsKey(*h, k, row, s.tables().tsmenui);
                        }};
    return PagedPad{&host.goodsPages, host.looks.goodsColour, false,
                    [h](const Source& s) { return goodsRows(s.tables(), h->ptsmenuno, h->ptskno); },
                    [h](const Source& s, Key& k, const Record& row) {
                        fillGoodsKey(*h, s, k, row, s.tables().tsmmg, kindLook(s, h->ptsmenuno, h->ptskno));
                    }};
}

/// The group or item pad of the seasoning or set-meal window, by the pager's mode.
std::optional<PagedPad> optionPad(PadHost& host, bool setMeal, int mode) {
    PadHost* h = &host;
    if (mode == 2)
        return PagedPad{
            setMeal ? &host.setMealGroupPages : &host.seasoningGroupPages, host.looks.kindColour, true,
            [h, setMeal](const Source& s) {
                return setMeal ? setMealGroupRows(*h, s.tables()) : seasoningGroupRows(*h, s.tables());
            },
            [setMeal](const Source& s, Key& k, const Record& row) {
                const Tables& t = s.tables();
                if (setMeal) {
                    k.caption = row[t.tsmmgp.pkname];
                    k.groupCode = row[t.tsmmgp.gtstno];
                } else {
                    // The row may come from the goods' groups or from the kind's groups, so the
                    // column is looked up by its name.
                    const QString code = row.at(row.shape().find(QString("gtstno"))).text();
                    const auto named = s.rows.first(from(t.tstst).where(t.tstst.gtstno == code));
                    // A seasoning group's name lies in a table of its own, while a set-meal row
                    // brings its name along. A code without a name row still gives a visible key,
                    // with an empty caption but a usable group code.
                    k.caption = named ? (*named)[t.tstst.gtstname] : QString();
                    k.groupCode = code;
                }
                k.price = 0;
            }};
    if (mode == 3)
        return PagedPad{setMeal ? &host.setMealItemPages : &host.seasoningItemPages, host.looks.optionColour,
                        false,
                        [h, setMeal](const Source& s) {
                            return itemRows(setMeal ? s.tables().tststgi : s.tables().tststm, h->ptsgsno);
                        },
                        [h, setMeal](const Source& s, Key& k, const Record& row) {
                            fillItemKey(*h, k, row, setMeal ? s.tables().tststgi : s.tables().tststm,
                                        padded(h->ptsgsno, 20), setMeal);
                        }};
    return std::nullopt;
}

/// The taste pad, with the tastes of the order line under the cursor ticked.
PagedPad tastePad(PadHost& host) {
    PadHost* h = &host;
    // The tastes share the menu page pair and are the only pad of their pager, so no mode is asked
    // for.
    return {&host.menuPages, host.looks.menuColour, false,
            [](const Source& s) { return from(s.tables().taste).orderBy({s.tables().taste.tasteno}); },
            [h](const Source& s, Key& k, const Record& row) {
                const Tastes& t = s.tables().taste;
                twoPadLook(*h, k, true, asInt(row[t.tstcolor]), asInt(row[t.tstbcolor]), row[t.tstfont],
                           h->looks.menuColour);
                // Set after the look, which would otherwise put its own font back.
                if (h->settings.english())
                    k.fontName = "Arial";
                k.caption = row[t.taname];
                k.tasteNo = row[t.tasteno];
                k.price = row[t.taprice];
                // The comma in front and the padding to 10 places make the match cover a whole
                // number: taste 1 is not found in the entry of taste 11.
                k.selected = !h->tasteChoice.trimmed().isEmpty() &&
                             h->tasteChoice.contains("," + padded(k.tasteNo, 10));
                k.priceText = addPriceText(*h, k.price);
                k.checked = k.selected && k.selectionMark;
                k.sunken = k.selected;
            }};
}

std::optional<PagedPad> pagedPad(PadHost& host, Pager pager, int mode) {
    switch (pager) {
    case Pager::ThreePad:
    case Pager::TwoPad:
        return orderingPad(host, pager == Pager::TwoPad, mode);
    case Pager::Seasonings:
    case Pager::SetMeals:
        return optionPad(host, pager == Pager::SetMeals, mode);
    case Pager::Tastes:
        return tastePad(host);
    }
    return std::nullopt;
}

/// Clears every key for the new page; the goods pad of the three-pad screen also forgets its goods.
void clearForPage(PadHost& host, Pad& pad, const PagedPad& paged, bool keepLook, bool forgetGoods) {
    pad.pagerShown = false;
    for (Key& key : pad.keys) {
        Key cleared;
        if (keepLook) {
            // Only the caption's look is carried over; the codes, the price, the selection and the
            // note colour start afresh.
            cleared.foreColour = key.foreColour, cleared.backColour = key.backColour;
            cleared.fontName = key.fontName, cleared.fontSize = key.fontSize;
        } else {
            resetLook(host, cleared, paged.backColour);
        }
        if (forgetGoods)
            cleared.goodsCode.clear();
        key = cleared;
    }
}

} // namespace

bool turnPage(PadHost& host, Pager pager, const QString& container, Turn direction) {
    Pad& pad = host.pad(container);
    const int mode = pad.pagerMode;
    const std::optional<PagedPad> paged = pagedPad(host, pager, mode);
    // A mode without a pad is not a failure: the screen is redrawn and the touch counts as done.
    if (!paged) {
        host.refresh();
        return true;
    }
    const bool ordering = pager == Pager::ThreePad || pager == Pager::TwoPad;
    const bool light = pager == Pager::TwoPad;
    // The description is built before this point, since the clearing takes its background colour.
    // A group pad keeps its look only on the way back; on the way forward its keys return to the
    // default.
    clearForPage(host, pad, *paged, paged->keepLookOnBack && direction == Turn::Back,
                 pager == Pager::ThreePad && mode == 3);
    // The page moves before the read, which takes the new number. At the first or last page it
    // stays where it is, and the same rows are read and shown again.
    turn(*paged->paging, direction);
    return reporting(host, [&] {
        const Source source = host.source();
        // With 25 rows on 10 keys, page 3 reads up to 27 rows, drops 18 and fills 7 keys; the
        // other keys stay hidden from the clearing.
        show(
            host, container, pageRows(source, paged->rows(source), pad.size(), paged->paging->current),
            [&](Key& k, const Record& row) { paged->fill(source, k, row); }, true);
        // The ordering screens' pagers show only while their pad has more than one page; the option and
        // taste pagers whenever their page shows a row.
        if (ordering)
            pad.pagerShown = pad.pagerShown && paged->paging->pages > 1;
        // The refresh of the formset redraws the goods keys, and on the two-pad screen its menu keys too.
        if (container == pads::goods || light)
            refreshGoodsKeys(host, light);
        host.refresh();
        // Runs only after a successful read, as a source failure leaves the function before it.
        // The other pagers do not touch the order grid.
        if (light) {
            host.refreshGrid();
            host.focusGrid(1);
            host.focusGrid(2);
            ++host.activeRow;
        }
    });
}

} // namespace pdvex::touch
