/*
 * Prints mailing labels for customers and suppliers and labels for goods. Each dialog collects its
 * criteria, selects rows and passes them to the shared base, which has the user confirm them,
 * repeats each row by its copies and builds the print job for the chosen paper. A derived
 * constructor must end by calling setCriteria, which adds the paper choice that the job later
 * reads.
 */
#include "framework/messages.h"
#include "lots_labels/rules/cut_copy.h"
#include "lots_labels/rules/labels.h"
#include "lots_labels/screens/confirm_grid.h"
#include "lots_labels/screens/goods_range.h"
#include "lots_labels/screens/screens.h"
#include "masters/rules/party_user_fields.h"
#include "output/adjust/adjustments.h"
#include "output/print/print_dialog.h"
#include "schema/parties.h"

namespace pdvex {
namespace {

using namespace db;

/// A print dialog for labels. Its papers are the layouts that its adjustment window offers.
class LabelDialog : public PrintDialog {
protected:
    // The name must be the form of an entry in adjustments(), because the search result is
    // dereferenced at once. The papers are a reference to that entry's list and not a copy.
    LabelDialog(const Opening& opening, const QString& name, const QString& caption)
        : PrintDialog(opening, name, caption),
          papers_(std::ranges::find(adjustments(), name, &Adjustment::form)->layouts) {}

    // Appends the paper choice behind the caller's criteria. The captions keep the order of
    // papers_, which paperFile() relies on to find the file of the chosen one.
    void setCriteria(Items criteria) {
        QStringList captions;
        for (const LayoutChoice& paper : papers_)
            captions << paper.label();
        criteria.push_back(
            field(paper_, "紙張格式").options(captions, Entry::Look::RadioColumn).initially(1));
        setContent(Column(criteria), Kind::Labels);
    }

    /// Lets the user confirm the rows. Nothing when no label is left.
    std::optional<PrintJob> labelsOf(const RowSet& rows, const Field& copies, ConfirmGrid grid,
                                     const Scope& variables = {}) {
        // Set here so that every label dialog repeats its rows alike: a row with 3 copies gives
        // three labels. It holds `copies` by reference, which is enough as confirmLabels returns
        // before this method does.
        grid.finish = [&](const RowSet& confirmed) { return onePerCopy(confirmed, copies); };
        std::optional<RowSet> labels = confirmLabels(bench(), grid, rows);
        if (!labels || labels->empty())
            return std::nullopt;
        // The report's name is the file name without folder and extension: "rpt\abc.lbx" gives
        // "abc". The name ends at its first dot, so "a.b.lbx" would give "a".
        return PrintJob{paperFile().section(u'\\', -1).section(u'.', 0, 0), {std::move(*labels), variables}};
    }

    // Options count from 1 and the vector from 0, so paper 1 is element 0. A value outside the
    // list makes at() throw.
    const QString& paperFile() { return papers_.at(record()[paper_] - 1).file; }

    // An address that can be typed, given as a shorthand that is expanded on leaving, or completed
    // from the address window by a right click. The handlers capture the fields by copy, since
    // they run long after this call.
    Entry addressColumn(const Text& code, const Text& address, const QString& caption, const QString& tip) {
        return field(address, caption)
            .width(44)
            .tip(tip)
            .onLeave([this, code](Record& row) { expandAddress(store(), code, row); })
            .onRightClick([this, address](Record& row) {
                // The choice is appended to what is already there. When nothing is chosen, the
                // address is merely trimmed.
                setCut(row, address, row[address].trimmed() + bench().choose("getaddr").value_or(QString()));
            });
    }

private:
    const std::vector<LayoutChoice>& papers_;
    const Integer paper_{"paper"};
};

class CustomerLabels : public LabelDialog {
public:
    explicit CustomerLabels(const Opening& opening) : LabelDialog(opening, "plabelc", "客戶郵寄標籤列印") {
        codes_.searchWith("ctmsfmt");
        codes_.forBoth([](Entry& end) { end.tip("按滑鼠二下可瀏覽資料,按滑鼠右鍵可查詢客戶資料"); });
        Items criteria{
            codes_,
            field(ctm.ctmkname, "類別").dropDown([this] { return kinds(); }),
            field(ctm.addressc, "地        址").width(44),
        };
        // Hidden fields are added too, because job() reads every user field from the record
        // whether it is shown or not.
        for (const UserField& own : customerUserFields())
            criteria.push_back(field(own.field(), own.caption(settings())).visible(own.isShown(settings())));
        criteria.push_back(field(address_, "地址選擇")
                               .options({"公司地址", "發票地址", "送貨一  ", "送貨二", "送貨三"})
                               .initially(1));
        setCriteria(criteria);
    }

private:
    // The name is both the value and the caption, as the choice is stored in ctm.ctmkname and not
    // as a number.
    std::vector<Option> kinds() const {
        std::vector<Option> options(1); // a blank, for all
        for (const Record& row : store().select(from(ctmkind.ctmkindn)))
            options.push_back({row[ctmkind.ctmkname], row[ctmkind.ctmkname]});
        return options;
    }

    // Carries the criteria into a CustomerChoice, then lets labelsOf do the rest. Nothing is
    // returned when the user cancels or leaves no label, so the page range is set only on a job
    // that exists.
    std::optional<PrintJob> job() override {
        CustomerChoice choice{.codes = codes_.in(*this),
                              .kind = record()[ctm.ctmkname],
                              .addressPart = record()[ctm.addressc],
                              .address = record()[address_]};
        for (const UserField& own : customerUserFields())
            choice.userFields.emplace_back(own.field(), record().value(own.field()).text());

        // In these rows ctm.credit holds the number of copies: it is shown as the print count and
        // passed to labelsOf as the copies field.
        const Entries columns{
            field(ctm.ctmno, "客 戶 代 號").upperCase(),
            field(ctm.ctmname, "  客       戶       名       稱").width(30),
            field(ctm.credit, "列印次數").width(8),
            addressColumn(ctm.ctmno, ctm.addressc, " 地             址",
                          "#1公司地址 #2發票地址 #3送貨地址1 #4貨送地址2 #5送貨地址3"),
            field(ctm.attention, "連絡人").width(14),
        };
        std::optional<PrintJob> job =
            labelsOf(customersToLabel(store(), settings(), choice), ctm.credit,
                     {"plabbroc", "客戶標籤列印", columns, ctm.ctmno, true}, senderVariables(settings()));
        if (job)
            job->takesPageRange = paperFile().endsWith(".frx"); // only the bulk-mail list
        return job;
    }

    CodeRange codes_{ctm.ctmno, "客戶代號 從", "seekctm"};
    const Integer address_{"addresskind"};
};

class SupplierLabels : public LabelDialog {
public:
    explicit SupplierLabels(const Opening& opening) : LabelDialog(opening, "plabels", "廠商郵寄標籤列印") {
        setCriteria({codes_});
    }

private:
    // An empty selection still opens the grid, where rows can be added by hand. As with customers,
    // the credit column holds the copies.
    std::optional<PrintJob> job() override {
        const Entries columns{
            field(sup.supno, "廠商代號"),
            field(sup.supname, "廠商名稱").width(30),
            field(sup.credit, "列印數量").width(8),
            field(sup.attention, "聯絡人").width(14),
            addressColumn(sup.supno, sup.addressc, "地    址", "#1公司地址 #2發票地址 #3工廠地址"),
        };
        return labelsOf(suppliersToLabel(store(), codes_.in(*this)), sup.credit,
                        {"plabbros", "廠商標籤列印", columns, sup.supno, true});
    }

    const CodeRange codes_{sup.supno, "廠商代號 從", "seeksup"};
};

class GoodsLabels : public LabelDialog {
public:
    explicit GoodsLabels(const Opening& opening) : LabelDialog(opening, "plabelg", "貨品標籤列印") {
        setCriteria({codes_, field(format_, "列印格式").options({"印名稱", "僅規格"}).initially(1)});
    }

private:
    std::optional<PrintJob> job() override {
        const RowSet rows = goodsToLabel(store(), codes_.in(*this));
        // Unlike the mailing labels, goods without a match end here with a message and never reach
        // the grid.
        if (rows.empty()) {
            msgbox(kNothingFound);
            return std::nullopt;
        }
        const Entries columns{
            field(goodsLabelCopies(), "列印數量").mask(settings().amountMask()).width(9),
            field(goods.goodno, "貨品代號"),
            field(goods.goodname, "貨品名稱").width(28),
            field(goods.spec, "貨品規格").width(28),
            field(goods.unit, "單位"),
            field(goods.listprice, "標準售價").mask(settings().priceMask()),
        };
        // The grid's last member is left at its default, so the copy button is hidden. The print
        // format goes to the layout as the variable lnType, 1 for the name and 2 for the
        // specification only.
        return labelsOf(rows, goodsLabelCopies(), {"plabbrog", "貨品標籤列印", columns, goods.goodno},
                        {{"lnType", record()[format_]}});
    }

    const CodeRange codes_ = searchableGoods(kQueryGoods);
    const Integer format_{"format"};
};

} // namespace

// Each name must equal the one its constructor passes on, under which LabelDialog also looks up
// the papers.
void registerLabelPrints(Registry& registry) {
    registry.addScreen<CustomerLabels>("plabelc");
    registry.addScreen<SupplierLabels>("plabels");
    registry.addScreen<GoodsLabels>("plabelg");
}

} // namespace pdvex
