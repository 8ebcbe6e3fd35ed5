/*
 * Handles touches on a map where one row holds a whole area and a table is a numbered group of
 * columns in it. touchLightTable outlines the button in layout mode; otherwise pcmdtype selects
 * ordering, gathering into ppklist or changing tables. A change takes two touches: while poldpkno
 * is 0 the table is offered as the source, and the next touch names the target. A button's ppkno
 * counts from 1 and picks the column at ppkno - 1, so it has to be checked against kTables before
 * any column is read or written.
 */
#include "touch/table_map/table_map.h"
#include "touch/table_map/table_map_rules.h"

namespace pdvex::touch {

using namespace tablemap;

// The lighter table map: the tables of an area are columns of the area's row.

namespace {

/// A message of the lighter map, in English when the screen is.
QString lightText(const TableMapHost& host, const QString& chinese, const QString& english) {
    return host.settings.english() ? english : chinese;
}

std::optional<Record> areaRow(const Source& source, const QString& area) {
    const AreaRows& a = source.tables().areaRows;
    return source.rows.first(from(a).where(a.areano == area.trimmed()));
}

// Resetting poldpkno drops a table change whose source was already picked. The row is read after
// the ordering screen returns, so the button shows what the order left behind.
void lightOrder(TableMapHost& host, TableButton& button) {
    host.poldpkno = 0;
    host.orderingScreen(button.pnowtableno.trimmed(), host.now().time().toString("hh:mm"),
                        host.pnowareano.trimmed(), host.globals.nowUser, host.paddmode);
    host.paddmode = false;
    const Source source = host.source();
    const AreaRows& a = source.tables().areaRows;
    const int n = button.ppkno;
    const auto row = areaRow(source, host.pnowareano);
    // Table 5 is read from index 4 of the column arrays. A key outside 1 to kTables has no
    // columns, and the button then keeps its look.
    if (row && n >= 1 && n <= AreaRows::kTables) {
        const QString intime = (*row)[a.ttime[n - 1]].trimmed();
        // The state is derived from the opening time: a filled time means dining, a blank one
        // means free.
        const QString state = intime.isEmpty() ? QString() : lightText(host, "用餐中", "Dine In");
        button.pnowcond = button.state = state;
        button.intime = intime;
        const Decimal amount = (*row)[a.tamo[n - 1]];
        const int ad = host.settings.amountMask().decimals;
        // Four guests and an amount of 350 give "4人$350" when the mask has no decimals; a zero
        // amount leaves just "4人".
        button.people = QString::number((*row)[a.tmqty[n - 1]].truncated().toInt()) + "人" +
                        (amount.isZero() ? QString() : "$" + amount.rounded(ad).toString(ad));
        const int own = int((*row)[a.tabcolor[n - 1]].toInt());
        button.colour = state.isEmpty() ? (own > 0 ? own : host.looks.emptyColour) : host.looks.usedColour;
        if (!intime.isEmpty()) {
            drawTimeBar(host, button, intime, (*row)[a.usetime]);
            button.firstLight = button.secondLight = false;
        }
    }
    host.timerRunning = true;
}

// The first touch checks that the table is free or dining and has an order, then passes the
// outcome to pickTableToMove. The second needs a free target, asks, and moves the order and the
// table's columns in one unit.
void lightChange(TableMapHost& host, TableButton& button) {
    const Source source = host.source();
    const Tables& t = source.tables();
    const QString state = button.pnowcond.trimmed();
    const QString dining = lightText(host, "用餐中", "Dine In");
    if (host.poldpkno == 0) {
        QString refusal;
        std::optional<Record> order;
        if (!state.isEmpty() && state != dining)
            refusal = lightText(host, "W本桌" + state + ",無法執行換桌作業!",
                                "WThe table" + state + ",can not change table!");
        else if (!(order = source.rows.first(
                       from(t.toutp).where(t.toutp.deskno == button.pnowtableno.trimmed()))))
            refusal = lightText(host, "W本桌無點餐資料,不須執行換桌作業!",
                                "WThis table without order item,not required to perform change table!");
        pickTableToMove(host, button, refusal, order);
        return;
    }
    if (!state.isEmpty()) {
        host.msgbox(lightText(host, "W本桌不是空桌,無法執行換桌作業,請重新點選",
                              "WThis table not empty table,can not perform,please choice another"));
        endCommand(host);
        return;
    }
    const QString target = button.pnowtableno.trimmed();
    const int from_ = host.poldpkno, to = button.ppkno;
    if (host.msgbox(lightText(host, "Y確定換桌至" + target + "?", "YChange table to " + target + "?")) == 6 &&
        from_ >= 1 && from_ <= AreaRows::kTables && to >= 1 && to <= AreaRows::kTables) {
        const AreaRows& a = t.areaRows;
        const bool changed = atomically(host, [&] {
            moveOrder(source, host.poldtradeno, target);
            // The first character of a table number is used as the area key. The source columns
            // are read before they are cleared, because both tables may lie in the same row.
            const auto source_ = areaRow(source, host.poldtableno.left(1));
            Record moved(a), blank(a);
            if (source_) {
                moved.set(a.ttime[to - 1], (*source_)[a.ttime[from_ - 1]]);
                moved.set(a.tmqty[to - 1], (*source_)[a.tmqty[from_ - 1]]);
                moved.set(a.tamo[to - 1], (*source_)[a.tamo[from_ - 1]]);
            }
            // The field list limits the write to one table's three columns; the other tables of
            // the area share this row and must keep theirs.
            source.rows.updateAll(a, a.areano == host.poldtableno.left(1), blank,
                                  {a.ttime[from_ - 1], a.tmqty[from_ - 1], a.tamo[from_ - 1]});
            source.rows.updateAll(a, a.areano == target.left(1), moved,
                                  {a.ttime[to - 1], a.tmqty[to - 1], a.tamo[to - 1]});
        });
        if (changed) {
            host.msgbox(lightText(host, "S換桌完成!", "SIn other tables to complete!"));
            // A key names a column within one area, so the old button is looked up just when both
            // numbers begin with the same character.
            if (host.poldtableno.left(1) == target.left(1))
                if (TableButton* old = buttonFor(host, host.poldpkno)) {
                    old->outline = TableButton::Outline::None;
                    old->barWidth = 0;
                    old->pnowcond.clear();
                }
        }
    }
    // The source is forgotten after a declined question too, so the next change begins with a
    // first touch.
    host.poldpkno = 0;
    host.poldtableno.clear();
    host.poldtradeno.clear();
    endCommand(host);
}

} // namespace

// Green text marks a paid table while it is pressed; any other state gets colour 0.
void pressLightTableSurface(TableMapHost& host, int pkno) {
    if (TableButton* button = buttonFor(host, pkno))
        button->stateTextColour = button->state.trimmed() == kPaid ? colourOf(0, 255, 0) : 0;
}

void touchLightTable(TableMapHost& host, int pkno) {
    TableButton* found = touchedButton(host, pkno);
    if (!found)
        return;
    TableButton& button = *found;
    if (button.prunmode >= 1) {
        if (host.ptablesize || host.ptablemove)
            return;
        // One button at a time carries the layout outline, so the previous one loses it first.
        if (host.pprepkno != 0)
            if (TableButton* before = buttonFor(host, host.pprepkno))
                before->outline = TableButton::Outline::None;
        button.outline = TableButton::Outline::Layout;
        host.pprepkno = button.ppkno;
        return;
    }
    runCommand(host, [&] {
        if (host.pcmdtype == 0) {
            lightOrder(host, button);
        } else if (host.pcmdtype == 1) {
            button.outline = TableButton::Outline::Pick;
            if (inList(host.ppklist, button.ppkno))
                host.msgbox(lightText(host, "W本桌已選入,不必重覆選取",
                                      "WThis table has been selected,do not have to repeat the selected"));
            else
                appendToList(host, button.ppkno);
        } else if (host.pcmdtype == 3) {
            lightChange(host, button);
        }
    });
}

} // namespace pdvex::touch
