/*
 * Carries out a touch on a table map that keeps one database row per table. touchTable finds the
 * button, diverts layout mode, and otherwise runs the handler chosen by pcmdtype: ordering,
 * gathering, changing, splitting or merging. A change or a merge spans several touches, with its
 * progress kept in host fields such as poldpkno and paddtableno. Handlers read rows again because
 * a button may show an older state, write inside atomically, and touch the buttons of a change or
 * split after the unit has succeeded. The functions at the end turn a row into a button's colour,
 * text, time bar and lights.
 */
#include "touch/table_map/table_map.h"

#include "touch/display/customer_display.h"
#include "touch/table_map/table_map_rules.h"

namespace pdvex::touch {

using namespace tablemap;

namespace {

int asInt(const Decimal& number) {
    return int(number.toInt());
}

/// The holder text of this terminal for the order lock.
QString holderText(const TableMapHost& host) {
    // The computer name is cut at its first '#', so "TILL#2" becomes "TILL". The same text is
    // written to opuser and compared with it later, so both sides must come from here.
    if (host.settings.lockHolderIsComputer())
        return host.globals.computerName.section('#', 0, 0).trimmed();
    return host.globals.runId;
}

// Finds a table by its key, which is looked up together with the area; empty when the table is
// gone.
std::optional<Record> rowByKey(const Source& source, const QString& area, int pkno) {
    const DiningTables& t = source.tables().tstable;
    return source.rows.first(from(t).where(t.areano == area.trimmed() && t.pkno == pkno));
}

// Finds a table by its number instead of its key, for callers that want the row as it is now and
// hold just the button's text.
std::optional<Record> rowByNumber(const Source& source, const QString& area, const QString& tableNo) {
    const DiningTables& t = source.tables().tstable;
    return source.rows.first(
        from(t).where(t.areano == padded(area, 10).trimmed() && t.tableno == padded(tableNo, 20).trimmed()));
}

// Selects a table for layout work: the previous selection loses its outline, the new one gets it,
// and the table's layout values are put in layoutFields. Nothing happens while a resize or a move
// is under way.
void layoutMode(TableMapHost& host, TableButton& button) {
    if (host.ptablesize || host.ptablemove)
        return;
    if (host.pprepkno != 0)
        if (TableButton* before = buttonFor(host, host.pprepkno))
            before->outline = TableButton::Outline::None;
    const DiningTables& t = host.source().tables().tstable;
    // The values come from the rows already loaded for the map, without a new query. If the key is
    // not among them, layoutFields keeps its earlier content, though the outline still moves.
    for (const Record& row : host.tableView) {
        if (row.value(t.pkno).number() != button.ppkno)
            continue;
        // Readers of layoutFields can tell the ten values apart by position alone, from type at
        // index 0 to top at index 9, so a field added or moved here shifts the ones after it.
        host.layoutFields.clear();
        for (const Field* field :
             std::initializer_list<const Field*>{&t.tbtype, &t.tbwidth, &t.tbHeight, &t.tbcolor, &t.tbfont,
                                                 &t.tableno, &t.tablename, &t.pkno, &t.tbleft, &t.tbtop})
            host.layoutFields << row.at(row.shape().find(field->name())).toString();
        break;
    }
    button.outline = TableButton::Outline::Layout;
    host.pprepkno = button.ppkno;
}

// Ordering at a table.

/// The salesperson who orders: from the verification form when the settings ask for one, else the user's
/// own; with the form's shift. A refusal when there is none.
Verification salesperson(TableMapHost& host, bool& refused) {
    const Source source = host.source();
    const Tables& t = source.tables();
    Verification answer;
    if (host.settings.salespersonVerified()) {
        answer = host.verificationForm(host.settings.salespersonForm());
    } else {
        const auto user =
            source.rows.first(from(t.psusermark).where(t.psusermark.logno == host.globals.nowUser));
        // A user without a row gives an empty number, which the check below turns into a refusal,
        // the same as a form that returns none.
        answer.salesNo = user ? (*user)[t.psusermark.salesno] : QString();
    }
    if (answer.salesNo.trimmed().isEmpty()) {
        host.msgbox("S 請輸入正確的資訊");
        refused = true;
    }
    return answer;
}

/// On the server, the table's payment lock: toggled when the lock command is on, else it refuses more
/// orders while it is set. True when it refuses the order.
bool paymentLockRefuses(TableMapHost& host, const TableButton& button, const std::optional<Record>& row) {
    const Source source = host.source();
    const DiningTables& d = source.tables().tstable;
    // A table without a row counts as unlocked.
    const bool locked = row && (*row)[d.paylock] == 1;
    const Condition thisTable =
        d.areano == host.pnowareano.trimmed() && d.tableno == button.pnowtableno.trimmed();
    // The toggle acts on the state read by the caller. Removing the lock lets the order go on with
    // this same touch, while setting it refuses the order.
    if (host.lockMode == u"鎖定處理") {
        bool refused = false;
        Record values(d);
        values.set(d.paylock, locked ? 0 : 1);
        // A toggle that cannot be written leaves the lock as it was: no box says otherwise, and the
        // table is not ordered.
        if (!atomically(host, [&] { source.rows.updateAll(d, thisTable, values, {d.paylock}); })) {
            refused = true;
        } else if (locked) {
            host.msgbox("S " + button.pnowtableno.trimmed() + "用餐結帳鎖定已解鎖,目前可再加點餐!");
        } else {
            host.msgbox("S " + button.pnowtableno.trimmed() + "用餐結帳鎖定,目前無法再加點餐!");
            refused = true;
        }
        // The lock command lasts for one touch: with lockMode cleared, the next touch checks the
        // lock instead of toggling it.
        host.paddlock = false;
        host.lockMode.clear();
        return refused;
    }
    if (locked) {
        host.msgbox("S " + button.pnowtableno.trimmed() + "目前此桌用餐結帳鎖定,無法加點餐!");
        host.paddlock = false;
        return true;
    }
    return false;
}

/// Takes the table's order lock for this terminal, read again and taken in one step so that two
/// terminals cannot both take it. False when it cannot be written or another terminal has it.
bool takeOrderLock(TableMapHost& host, const Condition& thisTable, const QString& holder) {
    const Source source = host.source();
    const DiningTables& d = source.tables().tstable;
    bool takenElsewhere = false;
    const bool written = atomically(host, [&] {
        const auto now = source.rows.first(from(d).where(thisTable));
        // A mark under this terminal's own holder text does not count as taken, so a terminal can
        // take its lock again. Refusal needs both the mark and a different holder.
        if (now && (*now)[d.opmark] == 1 && (*now)[d.opuser].trimmed() != holder) {
            takenElsewhere = true;
            // Leaving here writes nothing, yet the unit itself still succeeds; takenElsewhere is
            // what tells this case from a failed write.
            return;
        }
        Record values(d);
        values.set(d.opmark, 1).set(d.opuser, holder);
        source.rows.updateAll(d, thisTable, values, {d.opmark, d.opuser});
    });
    if (!written)
        return false; // a lock that cannot be written refuses the order
    if (takenElsewhere) {
        // The holder is read again for the message, and the name stays blank if the row has gone
        // in the meantime.
        const auto now = source.rows.first(from(d).where(thisTable));
        host.msgbox("S 目前此桌" + (now ? (*now)[d.opuser].trimmed() : QString()) + "已在點餐中");
        return false;
    }
    return true;
}

/// The ordering screen for the table, under the order lock unless this terminal already held it; the
/// lock taken here is given back after.
void orderUnderLock(TableMapHost& host, const TableButton& button, const QString& salesNo, bool held) {
    const DiningTables& d = host.source().tables().tstable;
    const Condition thisTable = d.areano == padded(host.pnowareano, 10).trimmed() &&
                                d.tableno == padded(button.pnowtableno, 20).trimmed();
    // A lock that was already held is neither taken nor released here, so it stays set when the
    // screen closes.
    const bool took = !held;
    if (took && !takeOrderLock(host, thisTable, holderText(host)))
        return;
    // The call must sit between taking and releasing the lock: the code below runs when the screen
    // has returned, and until then opmark keeps other terminals out.
    host.orderingScreen(button.pnowtableno.trimmed(), host.now().time().toString("hh:mm"),
                        host.pnowareano.trimmed(), salesNo, host.paddmode);
    if (took) {
        // The screen may have connected again to a server that was lost: the lock is released through
        // the host's source as it is now.
        Record values(d);
        values.set(d.opmark, 0).set(d.opuser, QString());
        atomically(host, [&] { host.source().rows.updateAll(d, thisTable, values, {d.opmark, d.opuser}); });
    }
    // The add mode applies to one order, so it is switched off once the screen has been shown.
    host.paddmode = false;
    if (host.settings.orderSecondScreenOn())
        startSecondScreen(host);
}

// Runs the checks before an order: not reserved, a salesperson known, no other terminal in the
// table, no payment lock. Refusals are collected in one flag, so whatever the result after the
// reserved check, the button is refreshed and the timer set running again.
void orderAtTable(TableMapHost& host, TableButton& button) {
    host.poldpkno = 0;
    if (button.pnowcond.trimmed() == kReserved) {
        host.msgbox("W本桌保留中,無法執行點餐作業!");
        host.timerRunning = true;
        return;
    }
    const Source source = host.source();
    const DiningTables& d = source.tables().tstable;
    bool refused = false;
    const Verification seller = salesperson(host, refused);
    // The row is read after the verification form has closed, because the form may stay open for
    // some time and the order mark can change meanwhile.
    const auto row = rowByNumber(source, host.pnowareano, button.pnowtableno);
    const bool held = row && (*row)[d.opmark] == 1;
    if (held && (*row)[d.opuser].trimmed() != holderText(host)) {
        host.msgbox("S 目前此桌" + (*row)[d.opuser].trimmed() + "已在點餐中");
        refused = true;
    }
    if (source.isServer() && paymentLockRefuses(host, button, row))
        refused = true;
    if (!refused) {
        // A blank shift from the form leaves the current one in place; without a form it is blank
        // too.
        if (!seller.schno.trimmed().isEmpty())
            host.globals.schno = seller.schno;
        orderUnderLock(host, button, seller.salesNo, held);
    }
    // The table is read again even after a refusal, so the map shows what another terminal may
    // have changed.
    showTableState(host, button);
    host.timerRunning = true;
}

// Clearing, reserving, changing and merging.

void gatherToClear(TableMapHost& host, TableButton& button) {
    // Adds the touched table to ppklist for a later clearing. When it is the main table of a
    // merge, its members are added and outlined with it, so the group is gathered by one touch.
    button.outline = TableButton::Outline::Pick;
    if (inList(host.ppklist, button.ppkno)) {
        host.msgbox("W本桌已選入,不必重覆選取");
        return;
    }
    appendToList(host, button.ppkno);
    if (button.ptablebind != 1)
        return;
    const Source source = host.source();
    const DiningTables& t = source.tables().tstable;
    const QString number = button.pnowtableno.trimmed();
    // Members carry the main table's number in btableno, so the main's number finds the group. The
    // query also returns the touched table itself, which the list check below skips.
    for (const Record& row :
         source.rows.select(from(t).where(t.areano == host.pnowareano.trimmed() && t.tablebind == 1 &&
                                          (t.btableno == number || t.tableno == number)))) {
        const int pkno = asInt(row[t.pkno]);
        if (inList(host.ppklist, pkno))
            continue;
        appendToList(host, pkno);
        // A member without a button is still gathered; it just has no outline to set.
        if (TableButton* member = buttonFor(host, pkno))
            member->outline = TableButton::Outline::Pick;
    }
}

// Moves an order to another table in two touches. With poldpkno at 0 the touch picks the source,
// which must be free or dining, not merged, and have an order. The next touch picks the target,
// which must be free and not merged.
void changeTable(TableMapHost& host, TableButton& button) {
    const Source source = host.source();
    const Tables& t = source.tables();
    const QString state = button.pnowcond.trimmed();
    if (host.poldpkno == 0) {
        QString refusal;
        std::optional<Record> order;
        // The order of these checks decides the message, and the order is looked up last, when the
        // button alone gives no reason to refuse.
        if (!state.isEmpty() && state != kDining)
            refusal = "W本桌" + state + ",無法執行換桌作業!";
        else if (button.ptablebind == 1)
            refusal = "W本桌已併桌,無法執行換桌作業!";
        else if (!(order = source.rows.first(
                       from(t.toutp).where(t.toutp.deskno == button.pnowtableno.trimmed()))))
            refusal = "W本桌無點餐資料,不須執行換桌作業!";
        pickTableToMove(host, button, refusal, order);
        return;
    }
    if (!state.isEmpty() || button.ptablebind == 1) {
        host.msgbox(!state.isEmpty() ? "W本桌不是空桌,無法執行換桌作業,請重新點選"
                                     : "W本桌已併桌,無法執行換桌作業,請重新點選");
        endCommand(host); // the source stays for the next change
        return;
    }
    const QString target = button.pnowtableno.trimmed();
    if (host.msgbox("Y確定換桌至" + target + "?") == 6) {
        const DiningTables& d = t.tstable;
        // The map may be older than the tables: the order and the target are read again in the unit, so
        // that a table taken or an order moved by another terminal meanwhile is not overwritten.
        QString refused;
        const bool changed = atomically(host, [&] {
            // The order is found by its trade number and must still sit at the source table. If it
            // was moved from table A1 to A3 elsewhere, deskno no longer equals A1 and the change
            // stops.
            const auto order = source.rows.first(from(t.toutp).where(t.toutp.tradeno == host.poldtradeno));
            const auto now = source.rows.first(from(d).where(d.tableno == target));
            if (!order || (*order)[t.toutp.deskno].trimmed() != host.poldtableno)
                refused = "W本桌無點餐資料,不須執行換桌作業!";
            else if (now && !(*now)[d.nowcond].trimmed().isEmpty())
                refused = "W本桌不是空桌,無法執行換桌作業,請重新點選";
            else if (now && (*now)[d.tablebind] == 1)
                refused = "W本桌已併桌,無法執行換桌作業,請重新點選";
            // The return comes before the first write, so a refusal leaves both tables untouched.
            // The unit still reports success, which is why the code after it tests the refusal as
            // well.
            if (!refused.isEmpty())
                return;
            moveOrder(source, host.poldtradeno, target);
            const auto from_ = source.rows.first(from(d).where(d.tableno == host.poldtableno));
            // The source's values are copied before the update below blanks them. With no source
            // row the record stays blank, and the target is written blank.
            Record moved(d);
            if (from_)
                for (const Field* field :
                     {static_cast<const Field*>(&d.nowcond), static_cast<const Field*>(&d.intime),
                      static_cast<const Field*>(&d.inpeople), static_cast<const Field*>(&d.tamount),
                      static_cast<const Field*>(&d.btableno), static_cast<const Field*>(&d.prncond)})
                    moved.set(*field, from_->value(*field));
            // One list serves both updates. It includes savemark, which is not among the values
            // copied above, so the source's mark does not travel to the target.
            const Fields fields{d.nowcond,  d.intime,  d.inpeople, d.tamount,
                                d.btableno, d.prncond, d.savemark};
            source.rows.updateAll(d, d.tableno == host.poldtableno, Record(d), fields);
            source.rows.updateAll(d, d.tableno == target, moved, fields);
        });
        if (changed && !refused.isEmpty()) {
            host.msgbox(refused);
        } else if (changed) {
            host.msgbox("S換桌完成!");
            // The first character of the number stands for the area. A source in another area is
            // not looked up by its key, since keys are looked up within an area and could match a
            // different table here.
            if (host.poldtableno.left(1) == target.left(1))
                if (TableButton* old = buttonFor(host, host.poldpkno)) {
                    old->outline = TableButton::Outline::None;
                    old->barWidth = 0;
                    old->firstLight = old->secondLight = old->printLight = false;
                }
        }
    }
    host.poldpkno = 0;
    host.poldtableno.clear();
    host.poldtradeno.clear();
    endCommand(host);
}

// The first touch names the main table and later touches add members; an empty paddtableno tells
// the two apart. The merge itself is not written here: the choice is kept in paddtableno,
// paddtablepk and ppklist.
void merge(TableMapHost& host, TableButton& button, bool forPayment) {
    const QString state = button.pnowcond.trimmed();
    const bool main = host.paddtableno.trimmed().isEmpty();
    // Reserved and paid tables are refused in either role. A dining table can be the main one, but
    // can be a member only when the merge is for payment.
    const bool refusedState =
        state == kReserved || state == kPaid || (!main && !forPayment && state == kDining);
    if (refusedState) {
        host.msgbox("W本桌" + state + "無法執行併桌作業,請重新選擇");
        if (main)
            host.timerRunning = true;
        return;
    }
    const Source source = host.source();
    const DiningTables& t = source.tables().tstable;
    // The button may be out of date, so the row decides whether the table still exists and is not
    // yet part of a merge.
    const auto row = rowByKey(source, host.pnowareano, button.ppkno);
    if (!row) {
        host.msgbox("W本桌已撤桌無法執行併桌作業,請重新選擇");
        return;
    }
    if ((*row)[t.tablebind] == 1) {
        host.msgbox("W本桌已併桌,無法再執行併桌作業,請重新選擇");
        return;
    }
    if (main) {
        host.paddtableno = (*row)[t.tableno];
        host.paddtablepk = asInt((*row)[t.pkno]);
        button.outline = TableButton::Outline::Pick;
    } else {
        // Members get a different outline from the main table, which keeps the two roles apart on
        // the map.
        button.outline = TableButton::Outline::Member;
        appendToList(host, button.ppkno);
    }
}

// Splitting.

void drawPiece(TableMapHost& host, TableButton& b, const DiningTables& t, const Record& piece,
               const Record& mother, int pkno, const QString& state, const QString& intime,
               const Decimal& people, const Decimal& amount) {
    // The piece gives the number, place and size, while the mother gives the shape, font and own
    // colour. State, time, guests and amount come from the caller, because just the mother's own
    // piece has them.
    b.visible = true;
    b.prunmode = 0;
    b.ppkno = pkno;
    b.pnowtableno = piece[t.tableno].trimmed();
    b.pusetime = asInt(mother[t.usetime]);
    b.pbtableno.clear();
    b.pnowcond = state;
    // A bind of 2 marks a split table; 1 is kept for merged tables, which the other commands test
    // for.
    b.ptablebind = 2;
    b.top = piece[t.tbtop], b.left = piece[t.tbleft], b.width = piece[t.tbwidth],
    b.height = piece[t.tbHeight];
    b.curvature = asInt(mother[t.tbtype]);
    b.caption = piece[t.tableno].trimmed();
    applyFontText(mother[t.tbfont], b.fontName, b.fontSize);
    b.compact = host.settings.compactTables();
    b.intime = intime;
    b.people = amountText(host, people, amount, state);
    b.state = state;
    b.colour = stateColour(host, state, asInt(mother[t.tbcolor]));
    if (!intime.trimmed().isEmpty()) {
        drawTimeBar(host, b, intime, piece[t.usetime]);
        b.printLight = piece[t.prncond] == 1;
    } else {
        // The button may have been used before, so a piece without an opening time must have its
        // bar and lights cleared explicitly.
        b.barWidth = 0;
        b.firstLight = b.secondLight = b.printLight = false;
    }
}

// Undoes a split: the other pieces are deleted, and the mother's row stays with its split marks
// and order state blanked. The touched row supplies the mother's key through mpkno, which is
// shared by the whole group.
void cancelSplit(TableMapHost& host, const Record& touched) {
    const Source source = host.source();
    const DiningTables& t = source.tables().tstable;
    const QString area = host.pnowareano.trimmed();
    const int mother = asInt(touched[t.mpkno]);
    RowSet pieces = source.rows.select(
        from(t).where(t.areano == area && t.mpkno == mother).orderBy({descending(t.tableno)}));
    // A piece with an open order keeps the split; its deletion would lose the order. The pieces are read
    // again in the unit, since another terminal may order at one while the question is up.
    const auto refusal = [&](const RowSet& rows) {
        for (const Record& piece : rows) {
            const QString state = piece[t.nowcond].trimmed();
            const QString number = "W桌位" + piece[t.tableno].trimmed();
            if (state == kDining)
                return number + "用餐中無法取消拆桌!";
            if (state == kAwaiting)
                return number + "待結帳無法取消拆桌!";
            // A paid mother does not stop the undo, since her row is kept; any other paid piece
            // does.
            if (state == kPaid && asInt(piece[t.pkno]) != mother)
                return number + "已結帳無法取消拆桌!";
        }
        return QString();
    };
    // This first check can refuse without opening a unit; the same check runs again on fresh rows
    // before anything is deleted.
    QString refused = refusal(pieces);
    if (!refused.isEmpty()) {
        host.msgbox(refused);
        endCommand(host);
        return;
    }
    const bool cancelled = atomically(host, [&] {
        // The outer variable is replaced, so the buttons handled afterwards match the rows that
        // were actually deleted or reset.
        pieces = source.rows.select(
            from(t).where(t.areano == area && t.mpkno == mother).orderBy({descending(t.tableno)}));
        if (!(refused = refusal(pieces)).isEmpty())
            return;
        for (const Record& piece : pieces) {
            const int pkno = asInt(piece[t.pkno]);
            const Condition it = t.areano == area && t.pkno == pkno;
            if (pkno == mother) {
                // The record is blank and the list names what to reset: the split marks, the act
                // places and the order state. The mother's normal place, number and font are not
                // listed and stay as they are.
                Record blank(t);
                source.rows.updateAll(t, it, blank,
                                      {t.kvmark, t.tablebind, t.acttop, t.actleft, t.actheight, t.actWidth,
                                       t.nowcond, t.intime, t.inpeople, t.tamount});
            } else {
                source.rows.removeAll(t, it);
            }
        }
    });
    // An empty refusal here means that the unit itself failed, and then no message is shown by
    // this function.
    if (!cancelled || !refused.isEmpty()) {
        if (!refused.isEmpty())
            host.msgbox(refused);
        endCommand(host);
        return;
    }
    for (const Record& piece : pieces) {
        const int pkno = asInt(piece[t.pkno]);
        if (pkno != mother) {
            host.tableButtons.erase(pkno);
            continue;
        }
        TableButton& b = host.tableButtons[pkno];
        // The mother's row was read before the reset and still holds the old state, so the fields
        // copied from it are cleared one by one below.
        b = buttonOf(host, t, piece);
        b.pnowcond.clear();
        b.ptablebind = 0;
        b.pbtableno.clear();
        b.intime.clear();
        b.state.clear();
        b.people = "0人";
        b.colour = stateColour(host, {}, asInt(piece[t.tbcolor]));
        b.barWidth = 0;
        b.firstLight = b.secondLight = b.printLight = false;
    }
    host.msgbox("S桌位併桌已取消完成!");
    endCommand(host);
}

/// Why the table cannot be split: gone, merged or reserved; empty when it can.
QString splitRefusal(const DiningTables& t, const std::optional<Record>& row) {
    if (!row)
        return "W本桌已撤桌無法執行拆桌作業,請重新選擇";
    if ((*row)[t.tablebind] == 1)
        return "W本桌已併桌,無法再執行拆桌作業,請重新選擇";
    if ((*row)[t.nowcond].trimmed() == kReserved)
        return "W本桌保留中,無法執行拆桌作業,請重新選擇";
    return {};
}

/// A touch on a table already split: the split is undone from its mother when no piece is in use and
/// the user confirms.
void undoSplitOf(TableMapHost& host, const TableButton& button, const DiningTables& t, const Record& mother) {
    // The record called mother is the row of the touched table, which may also be one of the
    // pieces. That is why its mpkno is compared with the button's key next.
    const QString state = mother[t.nowcond].trimmed();
    if (state == kDining || state == kAwaiting) {
        // A piece that awaits payment keeps its split as a dining one does.
        host.msgbox(state == kDining ? "W本桌用餐中,無法取消拆桌作業,請重新選擇"
                                     : "W本桌待結帳,無法取消拆桌作業,請重新選擇");
        endCommand(host);
        return;
    }
    if (asInt(mother[t.mpkno]) != button.ppkno) {
        host.msgbox("W還原拆桌請點選主桌,請重新選擇");
        return; // the command stays on split, for a touch on the mother
    }
    if (host.msgbox("Y確定執行還原拆桌處理?") != 6) {
        endCommand(host);
        return;
    }
    cancelSplit(host, mother);
}

/// The pieces from the split editor. False, and the split abandoned, when the editor was left or the
/// mother's own piece is missing: without it the mother's order could not stay.
bool editPieces(TableMapHost& host, const TableButton& button, const DiningTables& t, const QString& motherNo,
                RowSet& pieces) {
    const bool goOn = host.splitEditor(motherNo, host.pnowareano.trimmed(), button.ppkno, pieces);
    // The split command ends as soon as the editor closes, whichever way it was left, so the next
    // touch on a table orders again.
    host.pcmdtype = 0;
    bool motherHasPiece = false;
    // The mother's piece is recognised by its number, so renaming it in the editor makes the split
    // count as abandoned.
    for (const Record& piece : pieces)
        motherHasPiece = motherHasPiece || piece[t.tableno].trimmed() == motherNo;
    if (goOn && motherHasPiece)
        return true;
    host.msgbox("W放棄拆桌作業");
    host.timerRunning = true;
    return false;
}

/// A new table for a piece of the mother, in the mother's shape, colour and font at the piece's place.
Record madePiece(const DiningTables& t, const Record& mother, const Record& piece, const QString& area,
                 int motherKey, int pkno, const Decimal& lineNo) {
    const QString motherNo = mother[t.tableno].trimmed();
    Record made(t);
    made.set(t.areano, area).set(t.pkno, pkno).set(t.line_no, lineNo);
    made.set(t.tableno, piece[t.tableno]).set(t.tbtype, mother[t.tbtype]).set(t.tbcolor, mother[t.tbcolor]);
    made.set(t.tbfont, mother[t.tbfont]).set(t.tbpamt, piece[t.tbpamt]);
    // Each place value is stored twice, in the normal field and in its act counterpart, so a new
    // piece starts with both equal.
    for (const auto& [place, act] : {std::pair{&t.tbtop, &t.acttop},
                                     {&t.tbleft, &t.actleft},
                                     {&t.tbwidth, &t.actWidth},
                                     {&t.tbHeight, &t.actheight}}) {
        made.set(*place, piece[*place]);
        made.set(*act, piece[*place]);
    }
    // These marks tie the piece to its mother: mpkno is what the undo selects by, sonmark 1 sets
    // it apart from the mother's 0, and kvmark 1 makes a later touch with the split command lead
    // to the undo.
    made.set(t.mpkno, motherKey).set(t.mtableno, motherNo).set(t.sonmark, 1).set(t.kvmark, 1);
    made.set(t.tablebind, 2).set(t.usetime, mother[t.usetime]);
    return made;
}

using DrawnPieces = std::vector<std::pair<int, Record>>;

/// Writes the split in one step: the mother keeps its own piece's place, the other pieces become new
/// tables under the area's next keys. The tables to draw with their pieces; none when it failed.
std::optional<DrawnPieces> writePieces(TableMapHost& host, const TableButton& button, const Record& mother,
                                       const RowSet& pieces) {
    const Source source = host.source();
    const DiningTables& t = source.tables().tstable;
    const QString area = host.pnowareano.trimmed();
    const QString motherNo = mother[t.tableno].trimmed();
    DrawnPieces drawn;
    const bool done = atomically(host, [&] {
        int added = 0;
        // The list is filled inside the unit, so it is emptied at the start and a run never adds
        // to the pieces of an earlier one.
        drawn.clear();
        const Areas& a = source.tables().tsarea;
        const auto areaRow = source.rows.first(from(a).where(a.areano == area));
        // With imaxno at 40 and two new pieces, the keys are 41 and 42 and imaxno becomes 42. An
        // area without a row starts from 0.
        const int maxKey = areaRow ? asInt((*areaRow)[a.imaxno]) : 0;
        Decimal highestLine;
        // Line numbers are counted separately from keys: new pieces follow the highest line found
        // in the area, beginning at 0 when there is none.
        for (const Record& each : source.rows.select(from(t).where(t.areano == area)))
            highestLine = std::max(highestLine, each[t.line_no]);
        for (const Record& piece : pieces) {
            // The mother's piece changes an existing row and takes no new key. Its place goes to
            // the act fields alone, so the normal place survives for when the split is undone.
            if (piece[t.tableno].trimmed() == motherNo) {
                Record values(t);
                values.set(t.sonmark, 0).set(t.kvmark, 1).set(t.tablebind, 2);
                values.set(t.acttop, piece[t.tbtop]).set(t.actleft, piece[t.tbleft]);
                values.set(t.actheight, piece[t.tbHeight]).set(t.actWidth, piece[t.tbwidth]);
                values.set(t.mtableno, motherNo).set(t.mpkno, button.ppkno);
                source.rows.updateAll(t, t.areano == area && t.pkno == button.ppkno, values,
                                      {t.sonmark, t.kvmark, t.tablebind, t.acttop, t.actleft, t.actheight,
                                       t.actWidth, t.mtableno, t.mpkno});
                drawn.emplace_back(button.ppkno, piece);
                continue;
            }
            ++added;
            source.rows.insert(
                madePiece(t, mother, piece, area, button.ppkno, maxKey + added, highestLine + added));
            drawn.emplace_back(maxKey + added, piece);
        }
        // The counter is written in the same unit as the pieces; otherwise a failure between the
        // two could let a later split hand out the same keys.
        if (added > 0) {
            Record values(a);
            values.set(a.imaxno, maxKey + added);
            source.rows.updateAll(a, a.areano == area, values, {a.imaxno});
        }
    });
    if (!done)
        return std::nullopt;
    return drawn;
}

// Splits a table, or undoes the split when kvmark shows that it is already split. The steps run in
// order: check the row, let the editor make the pieces, write them in one unit, then draw them.
void split(TableMapHost& host, TableButton& button) {
    const Source source = host.source();
    const DiningTables& t = source.tables().tstable;
    const auto row = rowByKey(source, host.pnowareano.trimmed(), button.ppkno);
    if (const QString refusal = splitRefusal(t, row); !refusal.isEmpty()) {
        host.msgbox(refusal);
        endCommand(host);
        return;
    }
    // The row is copied as it was before the split, because the mother's state, time, guests and
    // amount are drawn from it after the write.
    const Record mother = *row;
    if (mother[t.kvmark] == 1) {
        undoSplitOf(host, button, t, mother);
        return;
    }
    RowSet pieces(t.shape());
    const QString motherNo = mother[t.tableno].trimmed();
    if (!editPieces(host, button, t, motherNo, pieces))
        return;
    const auto drawn = writePieces(host, button, mother, pieces);
    if (!drawn) {
        host.timerRunning = true;
        return;
    }
    // The mother's piece keeps the order's details. New pieces are drawn as free tables with no
    // guests, time or amount, and indexing by key supplies a button for keys that had none.
    for (const auto& [pkno, piece] : *drawn) {
        const bool own = pkno == button.ppkno;
        drawPiece(host, host.tableButtons[pkno], t, piece, mother, pkno,
                  own ? mother[t.nowcond].trimmed() : QString(), own ? mother[t.intime] : QString(),
                  own ? mother[t.inpeople] : Decimal(), own ? mother[t.tamount] : Decimal());
    }
    host.msgbox("W" + motherNo + "拆桌作業完成!");
    host.timerRunning = true;
}

} // namespace

// The state decides first, and dining and awaiting payment share one colour. A table's own colour
// shows just in the remaining states, and a value of 0 or less falls back to the colour for empty
// tables.
int stateColour(const TableMapHost& host, const QString& state, int ownColour) {
    const QString s = state.trimmed();
    if (s == kReserved)
        return host.looks.reservedColour;
    if (s == kDining || s == kAwaiting)
        return host.looks.usedColour;
    if (s == kPaid)
        return host.looks.paidColour;
    return ownColour > 0 ? ownColour : host.looks.emptyColour;
}

// Builds the guests and amount text. With 4 guests, an amount of 1000, a charge of 10 and no
// decimals, an unpaid table shows 1000 × 1.1, so "4人$1100"; a paid one shows "4人$1000", without
// the charge added. The amount is left out when it is zero or the settings hide it.
QString amountText(const TableMapHost& host, const Decimal& people, const Decimal& amount,
                   const QString& state) {
    const Settings& s = host.settings;
    QString text = QString::number(people.truncated().toInt()) + "人";
    if (!s.tableAmountShown() || amount.isZero())
        return text;
    const int ad = s.amountMask().decimals;
    const Decimal charge = Decimal::leading(s.tableServiceCharge());
    Decimal shown = amount;
    if (state.trimmed() != kPaid && !charge.isZero())
        shown = (amount * (Decimal(1) + charge / 100)).rounded(ad);
    return text + "$" + shown.rounded(ad).toString(ad);
}

// Sets the time bar and the two lights from the share of the allowed time used. Opened at 18:30
// with 90 minutes allowed, a table at 19:45 has used 75 minutes: the share is cut to 0.8333, and a
// width of 100 gives a bar of 83.33.
void drawTimeBar(TableMapHost& host, TableButton& button, const QString& intime, const Decimal& allowed) {
    const QDateTime now = host.now();
    QDateTime opened(now.date(), QTime(intime.left(2).toInt(), intime.mid(3, 2).toInt()));
    // A table opened before midnight and shown after it has been open since yesterday.
    if (opened > now)
        opened = opened.addDays(-1);
    const qint64 elapsed = opened.secsTo(now) / 60;
    // This guards the division below. Without a time limit the bar and lights stay as the caller
    // left them.
    if (allowed <= 0)
        return;
    const Decimal share = (Decimal(elapsed) / allowed * 10000).truncated().abs() / 10000;
    button.barWidth = button.width * share;
    const Settings& s = host.settings;
    int first = s.firstLightShare();
    // Zero means something different for each light: the first falls back to 80 percent, while the
    // second stays off. Both need the share to be above the limit, not equal to it.
    if (first == 0)
        first = 80;
    const int second = s.secondLightShare();
    button.firstLight = share > Decimal(first) / 100;
    button.secondLight = second != 0 && share > Decimal(second) / 100;
}

// Builds a button from a row without drawing the time bar: the bar and the two time lights are
// left at their defaults, and a caller that wants them runs drawTimeBar afterwards.
TableButton buttonOf(const TableMapHost& host, const DiningTables& t, const Record& row) {
    TableButton b;
    b.ppkno = asInt(row[t.pkno]);
    b.pnowtableno = row[t.tableno].trimmed();
    b.pusetime = asInt(row[t.usetime]);
    b.pbtableno = row[t.btableno];
    b.ptablebind = asInt(row[t.tablebind]);
    b.pnowcond = row[t.nowcond];
    b.top = row[t.tbtop], b.left = row[t.tbleft], b.width = row[t.tbwidth], b.height = row[t.tbHeight];
    b.curvature = asInt(row[t.tbtype]);
    b.caption = row[t.tableno].trimmed() + row[t.tablename].trimmed();
    b.fontName = host.looks.fontName;
    b.fontSize = host.looks.fontSize;
    // The host's font is set first, so it is there as the starting value when the table's own font
    // text is applied.
    applyFontText(row[t.tbfont], b.fontName, b.fontSize);
    b.intime = row[t.intime];
    b.people = amountText(host, row[t.inpeople], row[t.tamount], row[t.nowcond]);
    b.state = row[t.nowcond];
    b.colour = stateColour(host, row[t.nowcond], asInt(row[t.tbcolor]));
    b.printLight = row[t.prncond] == 1;
    return b;
}

// Refreshes a button from its row, found by number. For a merged table with an opening time, the
// state is also written to the rows that name it in btableno, and their buttons are redrawn.
void showTableState(TableMapHost& host, TableButton& button) {
    const Source source = host.source();
    const DiningTables& t = source.tables().tstable;
    const auto row = rowByNumber(source, host.pnowareano, button.pnowtableno);
    if (!row)
        return;
    const QString state = (*row)[t.nowcond];
    button.pnowcond = button.state = state;
    button.intime = (*row)[t.intime];
    button.people = amountText(host, (*row)[t.inpeople], (*row)[t.tamount], state);
    if ((*row)[t.prncond] == 1)
        button.printLight = true;
    button.colour = stateColour(host, state, asInt((*row)[t.tbcolor]));
    // Without an opening time there is no bar to draw, and the step that passes the state on to
    // merged members is not reached.
    if (button.intime.trimmed().isEmpty())
        return;
    drawTimeBar(host, button, button.intime, (*row)[t.usetime]);
    button.printLight = (*row)[t.prncond] == 1;
    if ((*row)[t.tablebind] != 1)
        return;
    // The main table of a merge group: its members take its state.
    const QString number = button.pnowtableno.trimmed();
    const QString area = host.pnowareano.trimmed();
    Record values(t);
    // The same list fills the record and limits the update, so members take these five values and
    // keep their own number, place and colour.
    const Fields shared{t.nowcond, t.tamount, t.prncond, t.intime, t.inpeople};
    for (const Field& field : shared)
        values.set(field, row->value(field));
    // If the write fails, the member buttons are left alone, so they do not show a state that
    // their rows lack.
    if (!atomically(host, [&] {
            source.rows.updateAll(t, t.areano == area && t.btableno == number, values, shared);
        }))
        return;
    const bool timed = (*row)[t.usetime] > 0;
    for (const Record& member : source.rows.select(from(t).where(t.areano == area && t.btableno == number))) {
        // A member may have no button on the map; its row has been updated all the same.
        TableButton* b = buttonFor(host, asInt(member[t.pkno]));
        if (!b)
            continue;
        b->pnowcond = b->state = member[t.nowcond];
        b->intime = member[t.intime];
        b->people = amountText(host, member[t.inpeople], member[t.tamount], member[t.nowcond]);
        if (member[t.prncond] == 1)
            b->printLight = true;
        b->colour = stateColour(host, member[t.nowcond], asInt(member[t.tbcolor]));
        // The main table's bar and lights are reused, not worked out for each member. If the main
        // table has no time limit, the members' bars and time lights are cleared.
        b->barWidth = timed ? button.barWidth : Decimal();
        b->firstLight = timed && button.firstLight;
        b->secondLight = timed && button.secondLight;
    }
}

// Entry point for a touch. A button with prunmode of 1 or more is in layout mode and never reaches
// the commands; otherwise pcmdtype picks the handler, which runs inside runCommand.
void touchTable(TableMapHost& host, int pkno) {
    TableButton* found = touchedButton(host, pkno);
    if (!found)
        return;
    TableButton& button = *found;
    if (button.prunmode >= 1) {
        layoutMode(host, button);
        return;
    }
    runCommand(host, [&] {
        switch (host.pcmdtype) {
        case 0:
            orderAtTable(host, button);
            break;
        case 1:
            gatherToClear(host, button);
            break;
        case 2:
            // This command just gathers tables: the handler outlines the table and puts it in the
            // list, without reading its row.
            button.outline = TableButton::Outline::Pick;
            appendToList(host, button.ppkno);
            break;
        case 3:
            changeTable(host, button);
            break;
        case 4:
            split(host, button);
            break;
        // Both merge commands share one handler; 6 is the one for payment, which also accepts
        // dining tables as members.
        case 5:
        case 6:
            merge(host, button, host.pcmdtype == 6);
            break;
        default:
            break;
        }
    });
}

} // namespace pdvex::touch
