#pragma once

#include "touch/display/display_host.h"
#include "touch/host/order_host.h"

#include <map>

/// What the ordering pads need of the screens that place them: the ordering screen with its pads, and the
/// option windows that it opens.
namespace pdvex::touch {

/// One member button of a pad: what every kind of touch button shows and carries. A kind of button is
/// the rule of its touch, not a widget of its own; the pad draws every key the same way.
struct Key {
    bool visible = false;
    QString caption;
    int foreColour = 0; ///< of the caption
    int backColour = 0;
    int noteColour = 0; ///< the disabled fore colour of the note and the price
    QString fontName;
    int fontSize = 0;
    bool sunken = false;

    QString menuNo;             ///< `ptsmenuno`
    int kindNo = 0;             ///< `ptskno`
    int goodsNo = 0;            ///< `ptsgno`: serial of the goods in its kind, or of the menu item
    QString goodsCode;          ///< `pgoodno`
    QString goodsName;          ///< `pgoodname`
    Decimal price;              ///< `pprice`, `paddprice`
    QString groupCode;          ///< `ptsgsno`
    int serial = 0;             ///< `ppkno`
    int mode = 0;               ///< `pmode` of an option item: 0 size, 1 seasoning, 2 set-meal item
    bool selected = false;      ///< `pselect`
    Decimal quantity;           ///< `pqty`
    QString tasteNo;            ///< `ptasteno`
    bool imageMark = false;     ///< `pimgmk`
    bool selectionMark = false; ///< `pselmk`

    // What the key's own refresh makes of these, for the pad to draw.
    QString priceText;    ///< `gprice`
    QString noteText;     ///< `gnote`
    bool checked = false; ///< the check box, or the selection mark
};

/// A pad: a container of numbered keys (1 to N; the N-th is never filled) and one pager `point1`.
struct Pad {
    QString prefix;        ///< the keys' names: prefix + number
    std::vector<Key> keys; ///< keys[0] is key 1
    bool pagerShown = false;
    int pagerMode = 0; ///< `ppmode`
    QString backCaption = "上頁", nextCaption = "下頁";

    explicit Pad(QString keyPrefix = {}, int count = 0) : prefix(std::move(keyPrefix)), keys(count) {}
    int size() const { return int(keys.size()); }
    Key& key(int number) { return keys[number - 1]; }
    const Key& key(int number) const { return keys[number - 1]; }
};

/// The pads of the screens by their container names.
namespace pads {
inline const QString menus = "menuctn"; ///< menus; sizes in the option window; tastes
inline const QString kinds = "kindctn"; ///< kinds; menus of the two-pad screen
inline const QString goods = "goodctn";
inline const QString seasoningGroups = "menuctno";
inline const QString seasoningItems = "menuctnoi";
inline const QString setMealGroups = "menuctnp";
inline const QString setMealItems = "menuctnpi";
} // namespace pads

/// A page count with its current page.
struct Paging {
    int pages = 0;
    int current = 0;
};

/// The choices of an option window, which the option buttons build and the goods button reads.
struct Choices {
    bool confirmed = false; ///< `lRet`
    QString smemo, smemon;  ///< the chosen size's serial in 10, and its name
    Decimal sizePrice;      ///< `lnSizeprice`
    QString omemo, omemon;  ///< seasonings
    Decimal oaddPrice;
    QString pmemo, pmemon; ///< set-meal items
    Decimal paddPrice;
};

/// The text boxes of an option window that the option buttons write.
struct OptionFields {
    QString text1;  ///< size name, or set-meal text
    Decimal price3; ///< size price, or set-meal add-price
    QString text2;  ///< seasoning text
    Decimal price4; ///< seasoning add-price
};

/// What a goods key opens its option windows with.
struct OptionCall {
    int kindNo = 0;
    int goodsNo = 0;
    QString menuNo;
    QString seasoningSource = "0"; ///< '0' the goods' own seasoning groups, '1' the kind's
};

/// What the flavour window answers.
struct FlavourAnswer {
    bool confirmed = false; ///< `lTastemark`
    QString memo, names;    ///< `lcTemp_memo`, `lcTemp_memon`
    Decimal addPrice;       ///< `lnTemp_oaddprice`
};

/// Number of pages of `rows` rows on a pad of `keys` keys, whose last key is the pager's place.
int pageCount(qint64 rows, int keys);
/// Rows (page − 1)·(keys − 1) + 1 to page·(keys − 1) of the query's order: the page is cut out of the first
/// page·(keys − 1) rows. Throws SourceFailure.
RowSet pageRows(const Source& source, Query query, int keys, int page);

enum class Turn { Back, Next };
/// Moves the current page one back or on, without wrapping around.
void turn(Paging& paging, Turn direction);

/// The ordering screen of a restaurant, with its option and quantity windows.
class PadHost : public virtual OrderHost, public virtual DisplayHost {
public:
    // The formset's properties. A pad's button count (`pmtotbtn`, `pktotbtn`, `pgtotbtn` and those of the
    // option pads) is the count that the host makes it with (addPad), and the pad's size().
    // Page counts with their current pages.
    Paging menuPages;           ///< `ptsmpage`, `ptsmpagen`; also the tastes
    Paging kindPages;           ///< `ptskpage`, `ptskpagen`
    Paging goodsPages;          ///< `ptsgpage`, `ptsgpagen`
    Paging seasoningGroupPages; ///< `ptsmpageo`, `ptsmpageon`
    Paging seasoningItemPages;  ///< `ptsmpageoi`, `ptsmpageoin`
    Paging setMealGroupPages;   ///< `ptsmpagep`, `ptsmpagepn`
    Paging setMealItemPages;    ///< `ptsmpagepi`, `ptsmpagepin`
    // Current keys.
    QString ptsmenuno;
    int ptskno = 0;
    int ptsgno = 0;
    QString ptsgsno;
    int ptsgxno = 0;
    QString podatatype = "0"; ///< '0' the goods' own seasoning groups, else the kind's

    Choices choices;
    OptionFields optionFields;
    QString tasteChoice; ///< `lcGnow_omemo`: the taste choice of the order line under the cursor
    // The option window of the flavour window: `pmemo`, `prem`, `paddprice`.
    QString flavourMemo, flavourNames;
    Decimal flavourAddPrice;

    Pad& pad(const QString& container);
    /// Makes a pad of `count` keys named prefix + number: its button count.
    Pad& addPad(const QString& container, const QString& prefix, int count);

    // The modal windows. Each answers through the values that its caller reads afterwards.
    /// `tsbomadd1`, `mtsbomadd1`: sizes and seasonings; sets `choices`.
    virtual void sizeAndSeasoningWindow(const OptionCall& call) = 0;
    /// `tsbomadd2`, `mtsbomadd2`: the items of a set meal; sets `choices`.
    virtual void setMealWindow(const OptionCall& call) = 0;
    /// `qtyadd`: the quantity of a press; 0 = cancelled.
    virtual Decimal quantityWindow() = 0;
    /// `tqtyadd`, `mtqtyadd`: the quantity of a set-meal item, from its present one.
    virtual Decimal itemQuantityWindow(const Decimal& present) = 0;
    /// `flavorform`.
    virtual FlavourAnswer flavourWindow(const QString& menuNo, int itemNo, const QString& memo,
                                        const QString& goodsName, const QString& names) = 0;
    /// `gettsmenui2`: the user ticks companions (`chkmark` 1) and may change `selqty`.
    virtual void companionWindow(RowSet& companions) = 0;
    /// `readweight`: the weight on the scale, 0 when there is none.
    virtual Decimal readWeight(const QString& code) = 0;
    /// `shape7`: the quantity keypad of the line under the cursor.
    virtual void pressKeypad() {}
    /// Redraws every control of the screen from these values.
    virtual void refresh() {}

private:
    std::map<QString, Pad> pads_;
};

} // namespace pdvex::touch
