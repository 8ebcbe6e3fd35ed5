#pragma once

#include "touch/display/display_host.h"
#include "touch/host/order_host.h"
#include "touch/source/shop_tables.h"

/// What the sales tiles need of the screen that places them: the sales, rental, entry and lending screens
/// of a shop's program. It is the ordering controls' host with the sales screen's own fields, forms and
/// tables; the tiles meet it only through these names.
namespace pdvex::touch {

/// The steps that the process-option form offers for one product, and what the form answers.
struct ProcessOptions {
    ProcessOptions();
    struct Columns : Table {
        Columns() : Table({}, "prbom") {}
        Text goodno{this, "goodno", 20};
        Text mkno{this, "mkno", 10};
        Number pkno{this, "pkno", 5};
        Text mkspec{this, "mkspec", 250};
        Text mkname{this, "mkname", 40};
        Number chomk{this, "chomk", 1}; ///< 1 = chosen
        Number saleprice{this, "saleprice", 14, 4};
        Text mkspec2{this, "mkspec2", 250};
        Text pklist2{this, "pklist2", 250};
        Text pklist3{this, "pklist3", 250};
    };
    static const Columns& columns();

    RowSet steps;
    int confirmed = 0;    ///< the cancel mark: non-zero = confirmed
    Decimal quantity = 1; ///< given
    Decimal price;        ///< given
    Decimal processQuantity, processPrice;
    QString list1, list2, list3;
};

/// The fields of the sales document that the tiles write beyond the ordering controls' lines.
struct TileFields {
    QString lineNo;         ///< `stextbox2`: the current line's number
    Decimal totalQuantity;  ///< `stextbox9`: quantity, points or minutes
    QString hours;          ///< `stextbox11`: the total time in hours
    QString photo;          ///< `gphoto.image3`: the picture file shown
    int parentFontSize = 0; ///< `slabel1` of the tiles' parent
};

/// The goods fields of an entry screen, which its tile fills.
struct EntryFields {
    QString goodsNo;     ///< `fgetkey2`
    QString spec;        ///< `getkey1`
    QString unit;        ///< `getkey3`
    QString goodsName;   ///< `getkey4`
    QString weightUnit;  ///< `getkey5`
    Decimal quantity;    ///< `getkey6`
    Decimal count;       ///< `getkey7`
    Decimal weightPrice; ///< `getkey8`
    QString codeBox;     ///< `stextbox4`, where the focus returns
    QString kind;        ///< `stextbox5`
};

/// The host of the sales tiles.
class TileHost : public virtual OrderHost, public virtual DisplayHost {
public:
    bool pshowpic = false, pshowpri = false; ///< formset properties
    std::optional<Decimal> nPshowipicx;      ///< the host's variable, when it has one
    TileFields tileFields;
    EntryFields entry;
    Order rental{rentalHeader(), rentalLines()};
    bool lChkmark = false; ///< the lending forms' outcome

    /// `readweight`(`kvmscomqty`, number): the weight read, 0 when none.
    virtual Decimal readScale(int number) = 0;
    /// `form1.shape48`: the host's handling of package goods, on the current line.
    virtual void packageGoods() = 0;
    /// `form1.shape9`: the host's edit of the current line's quantity and price.
    virtual void editLine() = 0;
    /// `bomadd`: enters the lines of a composed goods; the line serial `lnPkno` is already taken.
    virtual void composedGoodsForm(int serial) = 0;
    /// `peopleadd`(0, 0, 0): the number of people, 0 when none.
    virtual Decimal peopleForm() = 0;
    /// `borrowadd`(goods, member): sets `lChkmark` false after a lending.
    virtual void lendingForm(const QString& goodsNo, const QString& member) = 0;
    /// `retboradd`(goods, member, document): sets `lChkmark` true after a return.
    virtual void returnForm(const QString& goodsNo, const QString& member, const QString& document) = 0;
    /// `prbom1` or `prbom1k`: the operator picks the process steps of a product.
    virtual void processOptionsForm(const QString& form, ProcessOptions& options) = 0;
    /// The focus to the entry screen's code box.
    virtual void focusCodeBox() {}
    /// Whether a file exists; the host's pictures are files of its own machine.
    virtual bool fileExists(const QString& path) const;
};

} // namespace pdvex::touch
