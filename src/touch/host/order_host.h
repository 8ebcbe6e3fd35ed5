#pragma once

#include "touch/host/host.h"

/// What the controls that add lines to an open order or sale need of the screen that holds it.
namespace pdvex::touch {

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

/// A screen that holds an order or a sale open with its grid: the ordering screen, a shop's sales screens.
class OrderHost : public virtual Host {
public:
    Order order;
    OrderFields fields;

    /// `getitemg`: the add-on of a quantity promotion; sets `ok` and `quantity`.
    virtual void addOnWindow(AddOnOffer& offer) = 0;

    // The order grid `xbrowse1`.
    int activeRow = 1, activeColumn = 1; ///< `pactiverow`, `pactivecol`
    virtual void refreshGrid() {}
    /// The focus to column 1 or 2 of the grid.
    virtual void focusGrid(int column) { (void)column; }
};

} // namespace pdvex::touch
