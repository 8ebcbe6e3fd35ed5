#pragma once

#include "core/settings.h"
#include "platform/store/row_set.h"
#include "touch/source/source.h"

#include <QDateTime>

#include <map>
#include <optional>

/// What the ordering controls need of the screen that places them. The host program's ordering screen,
/// option windows and table map implement Host; the controls meet it only through these names.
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

/// The properties of the host's formset that the controls read and write.
struct Formset {
    // Button counts of the pads.
    int pmtotbtn = 0, pktotbtn = 0, pgtotbtn = 0;
    int pmtotbtns = 0, pmtotbtno = 0, pmtotbtnoi = 0, pmtotbtnp = 0, pmtotbtnpi = 0;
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
    bool psqlquery = false;   ///< server mode
    int pdispport = 1;        ///< the pole display's port number
    // The table map.
    int pcmdtype = 0;
    QString pnowareano;
    QString ppklist;
    int poldpkno = 0;
    QString poldtableno, poldtradeno;
    QString paddtableno;
    int paddtablepk = 0;
    int pprepkno = 0;
    bool ptablesize = false, ptablemove = false;
    bool paddmode = false, paddlock = false;
};

/// The host's variables for the look of the buttons, and its globals.
struct Looks {
    QString fontMark; ///< `lcFont_Default_mark`: '1' = colours and fonts from the menu rows
    QString fontText; ///< `lcFont_Default_String`
    QString fontName = "Noto Sans CJK TC"; ///< `lcFont_Default_name`
    int fontSize = 12;                     ///< `lnFont_Default_size`
    int menuColour = 0;                    ///< `lnTmbtn_default_color`
    int kindColour = 0;                    ///< `lnTkbtn_default_color`
    int goodsColour = 0;                   ///< `lnTgbtn_default_color`
    int optionColour = 0;                  ///< `lnTsmbtn_default_color`
    int reservedColour = 0;                ///< `_xSavecolor`
    int usedColour = 0;                    ///< `_xUseColor`
    int paidColour = 0;                    ///< `_xPayColor`
    int emptyColour = 0;                   ///< `_xEmptyColor`
};

struct Globals {
    bool mobile = false;         ///< `_xMobilemark`
    QString schno;               ///< `_xSchno`
    QString attachName = "附";   ///< `_xAttachname`, in English mode
    QString service = "服務費";  ///< `_xService`
    QString discountName = "折"; ///< `_xDiscountname`
    QString nowUser;             ///< `_xnowuser`
    QString runId;               ///< `_xsysrunid`
    QString computerName;        ///< the workstation's network identification
};

/// The order that the ordering screen holds open: `outp_v` and its lines `opitem_v`, with the line under
/// the cursor.
struct Order {
    Order();
    /// A document of other cursors, such as a rental's.
    Order(const Table& headerTable, const Table& lineTable);
    Record header;
    RowSet lines;
    int current = -1; ///< index into lines; -1 when there is none

    Record* currentLine() { return current >= 0 && current < lines.size() ? &lines[current] : nullptr; }
    void goLast() { current = lines.size() - 1; }
};

/// The text boxes of the ordering screen that the controls fill.
struct OrderFields {
    QString lastGoods;     ///< `stextbox1`
    Decimal lastQuantity;  ///< `stextbox10`
    int lineCount = 0;     ///< `stextbox8`
    Decimal totalQuantity; ///< `stextbox5`
    Decimal amount;        ///< `getkey6`
    Decimal discount;      ///< `stextbox4`
    Decimal tax;           ///< `getkey7`: typed by the user unless the invoice kind adds tax
    QString invoiceKind;   ///< `getkey11`
    Decimal grandTotal;    ///< `stextbox3`
    QString customer;      ///< `fgetkey2`
    QString lockMode;      ///< `stextbox1` of the table map: "鎖定處理" toggles pay locks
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

/// What the add-on window of a quantity promotion is shown and answers.
struct AddOnOffer {
    QString mainGoodsName;      ///< `lcMgoodname2`
    QString goodsNo, goodsName; ///< `lcRet_goodno`, `lcRet_goodname`
    Decimal listPrice;          ///< `lnRet_listprice`
    Decimal cost;               ///< `lnRet_gcost`
    Decimal promPrice, promDiscount;
    Decimal reachQuantity, addQuantity, countedQuantity; ///< `lnSelqty`, `lnSelqty2`, `lnTot_tsqty`
    Decimal maxQuantity;                                 ///< `lnMaxqty`
    bool ok = false;                                     ///< `lnRet_ok`
    Decimal quantity = 1;                                ///< `lnRet_gqty`
};

/// What the verification form leaves.
struct Verification {
    QString salesNo; ///< `cUserno`
    QString schno;   ///< `cSchno`
};

/// The serial devices of the host screen. A port that cannot be opened or written never ends a press.
class SerialPorts;

/// A button of the table map, as the table-map classes set it.
struct TableButton {
    enum class Outline { None, Layout, Pick, Member };

    bool visible = true;
    // Properties.
    int ppkno = 0;
    int prunmode = 0; ///< 0 service mode, 1 or more layout mode
    QString pnowtableno;
    int pusetime = 0;
    QString pbtableno;
    int ptablebind = 0;
    QString pnowcond;
    // Place and look.
    Decimal top, left, width, height;
    int curvature = 0;
    int colour = 0; ///< of the table's body
    QString caption;
    QString fontName;
    int fontSize = 0;
    bool compact = false; ///< only the number and the opening time
    // Member texts and marks.
    QString intime, people, state; ///< `tbintime`, `tbinpno`, `tbnowcond`
    QString lockText;              ///< `tbnowlock`, the host's
    Decimal barWidth;
    bool firstLight = false, secondLight = false, printLight = false;
    Outline outline = Outline::None;
    int stateTextColour = 0; ///< the lighter button's state text
};

/// The screens of the host as the controls see them.
class Host {
public:
    virtual ~Host() = default;

    Settings settings = firstSettings();
    Formset formset;
    Looks looks;
    Globals globals;
    Order order;
    OrderFields fields;
    Choices choices;
    OptionFields optionFields;
    QString tasteChoice; ///< `lcGnow_omemo`: the taste choice of the order line under the cursor
    // The option window of the flavour window: `pmemo`, `prem`, `paddprice`.
    QString flavourMemo, flavourNames;
    Decimal flavourAddPrice;
    Sources sources;

    Source& source() { return sources.current(formset.psqlquery); }
    Pad& pad(const QString& container);
    /// Makes a pad of `count` keys named prefix + number.
    Pad& addPad(const QString& container, const QString& prefix, int count);

    /// `msgbox`: the first character is the kind ('S', 'W', 'Y', ...). Gives 6 for Yes and 7 for No.
    virtual int msgbox(const QString& text) = 0;
    /// The time of the touch.
    virtual QDateTime now() const { return QDateTime::currentDateTime(); }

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
    /// `getitemg`: sets `ok` and `quantity`.
    virtual void addOnWindow(AddOnOffer& offer) = 0;
    /// `gettsmenui2`: the user ticks companions (`chkmark` 1) and may change `selqty`.
    virtual void companionWindow(RowSet& companions) = 0;
    /// `class2` (form 2) or `class3` (form 3).
    virtual Verification verificationForm(int form) = 0;
    /// `output4`: the ordering screen of a table, modal.
    virtual void orderingScreen(const QString& tableNo, const QString& time, const QString& area,
                                const QString& salesNo, bool addMode) = 0;
    /// `sptable`: lays out the pieces of a split in `pieces`; false = abandoned.
    virtual bool splitEditor(const QString& tableNo, const QString& area, int motherKey, RowSet& pieces) = 0;

    /// `readweight`: the weight on the scale, 0 when there is none.
    virtual Decimal readWeight(const QString& code) = 0;
    /// Starts the customer second-screen program without waiting for it.
    virtual void startSecondScreen() = 0;
    /// The folder of the second screen's two tables.
    virtual QString secondScreenFolder() const = 0;
    /// The pole display's and the price display's ports; null when the screen has none.
    virtual SerialPorts* serialPorts() { return nullptr; }

    // The order grid `xbrowse1` and the keypad.
    int activeRow = 1, activeColumn = 1; ///< `pactiverow`, `pactivecol`
    virtual void refreshGrid() {}
    /// The focus to column 1 or 2 of the grid.
    virtual void focusGrid(int column) { (void)column; }
    /// `shape7`: the quantity keypad of the line under the cursor.
    virtual void pressKeypad() {}
    /// Redraws every control of the screen from these values.
    virtual void refresh() {}

    // The table map: its buttons in `tablectn` by `pkno`, the host's cursor `tstable_v` and the fields that
    // layout mode fills (`getkey2` to `getkey11`).
    std::map<int, TableButton> tableButtons;
    RowSet tableView;
    QStringList layoutFields;
    /// The timer `timer1` of the table map.
    bool timerRunning = true;

private:
    std::map<QString, Pad> pads_;
};

} // namespace pdvex::touch
