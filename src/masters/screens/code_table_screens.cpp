/*
 * Registers the grids for warehouses, salesmen and customer kinds, and the pickers for the first
 * two. One screen class serves all three grids; `addCodeTable` keeps what tells them apart and
 * builds a new screen from it at each opening. The essential field is the one that must not
 * repeat.
 */
#include "framework/common_entries.h"
#include "framework/grid_form.h"
#include "framework/pick_list.h"
#include "masters/screens/screens.h"
#include "schema/parties.h"
#include "schema/stock.h"

namespace pdvex {
namespace {

using namespace db;

class CodeTableScreen : public GridForm {
public:
    CodeTableScreen(const Opening& opening, const QString& name, const QString& caption, const View& view,
                    const Field& essential, const QString& essentialCaption, const Entries& columns)
        : GridForm(opening, name, caption, view, essential),
          essential_(essential),
          essentialCaption_(essentialCaption) {
        setOpensModal(true);
        setColumns(columns, {.barName = "cmdmenu21"});
    }

private:
    // Each code once, also when another workstation has just stored it.
    void checkStored() override { refuseRepeated(essential_, essentialCaption_); }

    // Copies, since `checkStored` runs after the constructor's arguments may have gone.
    Field essential_;
    QString essentialCaption_;
};

void addCodeTable(Registry& registry, const QString& name, const QString& caption, const View& view,
                  const Field& essential, const QString& essentialCaption, const Entries& columns) {
    // `view` alone is held by reference, so pass one that lives as long as the registry. The rest
    // is copied because callers pass temporaries.
    registry.addScreen(name, [=, &view](const Opening& opening) {
        return std::make_unique<CodeTableScreen>(opening, name, caption, view, essential, essentialCaption,
                                                 columns);
    });
}

} // namespace

void registerCodeTables(Registry& registry) {
    addCodeTable(registry, "stock", "庫別資料建立", stock_v, stock.stno, "庫別代號",
                 {field(stock.stno, "庫別代號  "), field(stock.stname, "庫   別   名   稱").width(24)});
    addCodeTable(registry, "sales", "業務員資料建立", sales_v, sales.salesno, "業務代號",
                 {field(sales.salesno, "業務代號"), field(sales.salesname, "業 務 名 稱").width(24)});
    // Kinds show no code: the name itself must not repeat, and the line number only stands beside
    // it.
    addCodeTable(registry, "ctmkind", "客戶類別資料建立", ctmkind_v, ctmkind.ctmkname, "客戶類別名稱",
                 {lineNumber(ctmkind.line_no), field(ctmkind.ctmkname, "客戶類別名稱").width(30)});

    // The settings go unused, since the columns are the same whatever they say.
    addPicker(registry, "seekstock", "庫別選擇視窗", stock_sv, [](const Settings&) {
        return Entries{shown(stock.stno, "庫別代號"), shown(stock.stname, "庫  別  名  稱")};
    });
    addPicker(registry, "seeksales", "業務選擇視窗", sales_sv, [](const Settings&) {
        return Entries{shown(sales.salesno, "業務代號"), shown(sales.salesname, "業務名稱").width(20)};
    });
}

} // namespace pdvex
