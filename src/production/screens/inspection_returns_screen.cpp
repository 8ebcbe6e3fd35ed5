/*
 * Lets a user enter, search, browse and print the documents by which inspected goods go back to a
 * supplier. The screen edits a header and its lines on one draft and gives the framework a posting
 * function that yields nothing. Searching and browsing each hand back an optional text for the
 * form to act on. Printing starts from a header record and adds the supplier's details to the
 * feed. The registration at the end joins these parts through text identifiers, which the entries
 * and the screen repeat.
 */
#include "framework/common_entries.h"
#include "framework/posting_form.h"
#include "framework/query_dialog.h"
#include "output/print/job/document_feed.h"
#include "output/print/print_dialog.h"
#include "production/rules/inspection_returns.h"
#include "production/screens/screens.h"
#include "schema/goods.h"
#include "schema/inspection_returns.h"
#include "schema/parties.h"

namespace pdvex {
namespace {

using namespace db;

// Reads a supplier's field through the supplier number on the return, so the name and telephone
// shown always belong to that number and are not fields of the return.
Entry ofSupplier(const Field& shownField, const QString& caption) {
    return shown(shownField, caption).lookUp(sup.supno, chkinp.supno);
}

Entry source() {
    return shown(chkinp.datatype, "資料來源").options({"一般", "加工"});
}

// The caller passes the source column in because the two uses differ: the search results show the
// bare code with a legend in the caption, and the picker shows the option labels.
Entries listColumns(const Entry& sourceColumn) {
    return {shown(chkinp.tradeno, "驗退單號"), shown(chkinp.datadate, "日    期"),
            shown(chkinp.supno, "廠商代號"), ofSupplier(sup.supname, "廠商名稱").width(28), sourceColumn};
}

std::optional<QString> searchReturns(Workbench& bench) {
    return ask(bench,
               DocumentQuery{
                   .name = "chkinpfmt",
                   .caption = "驗退單查詢處理",
                   .number = key(chkinp.tradeno, "驗退單號", "seekchkinp").onlyWarns(),
                   .date = chkinp.datadate,
                   .periodCaption = "查詢驗退日期範圍",
                   .filters = {key(chkinp.supno, "廠商代號", "seeksup"), ofSupplier(sup.supname, "廠商名稱")},
                   .rows = from(chkinp).require(sup.supno, chkinp.supno),
                   .results = {"lookchkinp", "驗退單瀏覽",
                               listColumns(shown(chkinp.datatype, "資料來源:1/一般,2/加工"))},
                   .okCaption = "查詢"});
}

std::optional<QString> browseReturns(Workbench& bench) {
    Entries columns{shown(chkinp.tradeno, "驗退單號"), shown(chkinp.datadate, "日期"),
                    shown(chkinp.supno, "廠商代號"), ofSupplier(sup.supname, "廠商名稱").width(28)};
    // Taken before the telephone and source columns are added, so the sort choices come from the
    // first four columns. Below the insert, all six would be passed.
    const std::vector<SortChoice> sorts = sortChoices(columns);
    columns.insert(columns.end(), {ofSupplier(sup.tel1, "廠商電話"), source()});
    return browse(bench, {"lookchkinpbrs", "進貨驗退資料瀏覽", columns}, from(chkinp), sorts);
}

/// A return that is not on file has no source.
QString sourceName(const Value& datatype) {
    // The labels repeat those in source(), so a change to one needs the same change in the other.
    // Any code but these two gives an empty text.
    return datatype == kGeneralReturn ? "一般" : datatype == kProcessingReturn ? "加工" : "";
}

PrintJob returnJob(Store& store, const Record& header) {
    // The lookup yields a record even when the supplier is not found, so its fields can be read
    // below without a check.
    const Record supplier = store.findOrBlank(sup.supno, header[chkinp.supno]);
    report::Feed feed = documentFeed(store, header, chkinpi_v);
    feed.variables.merge({{"cSupname", supplier[sup.supname].trimmed()},
                          {"cTel", supplier[sup.tel1].trimmed()},
                          {"cName", sourceName(header[chkinp.datatype])}});
    return {"rpchkinp", feed};
}

// PostingForm takes a posting function. This one gives an empty result for every document, so a
// return contributes no postings.
Postings postsNothing(const Document&) {
    return {};
}

class InspectionReturnsScreen : public PostingForm {
public:
    // The base class is built first because draft() belongs to it. lines_ is then bound to the
    // lines added to that draft, before the body calls returnedGoods(), which puts them in the
    // grid.
    explicit InspectionReturnsScreen(const Opening& opening)
        : PostingForm(opening, "chkinp", "進貨驗退管理系統", chkinp_v, postsNothing, "S存檔完成!"),
          lines_(addInspectionReturnLines(draft())) {
        setContent(
            Column{
                Row{key(chkinp.tradeno, "驗退單號", "seekchkinp").main(),
                    field(chkinp.datadate, "日        期"), source()},
                Row{key(chkinp.supno, "廠商代號", "seeksup"), ofSupplier(sup.supname, "名        稱"),
                    ofSupplier(sup.tel1, "電        話")},
                returnedGoods(),
                remarks(chkinp.rem, "備    註").rows(2),
            },
            {.search = [this] { return searchReturns(bench()); },
             .browse = [this] { return browseReturns(bench()); },
             .print = "pchkinp"});
        numberBy(kInspectionReturnNumbering, chkinp.datadate, "X驗退日期未輸入");
    }

private:
    Item returnedGoods() {
        const Mask quantity = settings().quantityMask();
        return grid(lines_,
                    {
                        lineNumber(chkinpi.itemno),
                        shown(chkinpi.inpno, "託工進貨單號"),
                        shown(chkinpi.line_no, "序號"),
                        key(chkinpi.goodno, "品    號", "seekgood"),
                        ofGoods(goods.goodname, chkinpi.goodno, "名      稱"),
                        ofGoods(goods.spec, chkinpi.goodno, "規  格").width(14),
                        ofGoods(goods.unit, chkinpi.goodno, "單位"),
                        field(chkinpi.inpqty, "原進貨數").mask(quantity),
                        field(chkinpi.tradeqty, "退回數量").mask(quantity),
                        field(chkinpi.reason, "原        因"),
                    },
                    {.visibleRows = 11});
    }

    // Gives a new return one of the two codes that sourceName() can turn into a printed label.
    void afterNew() override { record().set(chkinp.datatype, kGeneralReturn); }
    void beforeSave() override { makeItemNumbersUnique(lines_); }

    Lines& lines_;
};

} // namespace

// The identifiers must agree with their uses: "seekchkinp" is named by the document number
// entries, and "pchkinp" by the print setting of the screen.
void registerInspectionReturns(Registry& registry) {
    registry.addScreen<InspectionReturnsScreen>("chkinp");
    addPicker(registry, "seekchkinp", "驗退單查詢視窗", chkinp_sv,
              [](const Settings&) { return listColumns(source()); });
    addDocumentPrint(registry, {"pchkinp", "進貨驗退單列印", chkinp.tradeno, "驗退單號", returnJob});
}

} // namespace pdvex
