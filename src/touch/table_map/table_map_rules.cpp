/*
 * Holds what a table command carries from one touch to the next: its number, the picked keys and
 * the table whose order is to move. runCommand stops the timer and only endCommand starts it
 * again, so a command of two touches keeps the map still in between. runCommand and atomically
 * turn a SourceFailure into a message, while moveOrder lets it pass and so belongs inside one of
 * them.
 */
#include "touch/table_map/table_map_rules.h"

namespace pdvex::touch::tablemap {

void endCommand(TableMapHost& host) {
    host.pcmdtype = 0;
    host.timerRunning = true;
}

bool inList(const QString& list, int pkno) {
    // The commas around both sides make whole keys match: 2 is not found in "12,3", since ",12,3,"
    // has no ",2,". The leading comma that appendToList gives an empty list does no harm here.
    return ("," + list.trimmed() + ",").contains("," + QString::number(pkno) + ",");
}

void appendToList(TableMapHost& host, int pkno) {
    host.ppklist = host.ppklist.trimmed() + "," + QString::number(pkno);
}

TableButton* buttonFor(TableMapHost& host, int pkno) {
    const auto found = host.tableButtons.find(pkno);
    return found == host.tableButtons.end() ? nullptr : &found->second;
}

TableButton* touchedButton(TableMapHost& host, int pkno) {
    TableButton* found = buttonFor(host, pkno);
    if (found && found->state.trimmed() == kPaid && host.pcmdtype != 1) {
        host.msgbox("S  請先清桌後,再行點餐!");
        return nullptr;
    }
    return found;
}

void runCommand(TableMapHost& host, const std::function<void()>& command) {
    host.timerRunning = false;
    try {
        command();
    } catch (const SourceFailure&) {
        host.msgbox(say::noChannel);
    }
}

void pickTableToMove(TableMapHost& host, TableButton& button, const QString& refusal,
                     const std::optional<Record>& order) {
    if (!refusal.isEmpty()) {
        host.msgbox(refusal);
        endCommand(host);
        return;
    }
    // From here on the refusal is empty, and the caller must then pass an order that holds a
    // value, as it is read without a test.
    host.poldpkno = button.ppkno;
    host.poldtradeno = (*order)[host.source().tables().toutp.tradeno].trimmed();
    host.poldtableno = button.pnowtableno.trimmed();
    button.outline = TableButton::Outline::Pick;
}

void moveOrder(const Source& source, const QString& tradeNo, const QString& tableNo) {
    const OpenOrders& o = source.tables().toutp;
    Record desk(o);
    desk.set(o.deskno, tableNo);
    source.rows.updateAll(o, o.tradeno == tradeNo, desk, {o.deskno});
}

bool atomically(TableMapHost& host, const std::function<void()>& work) {
    try {
        // The unit lives inside the try block, so an uncommitted one is gone before the message
        // box opens.
        Transaction unit(host.source().rows);
        work();
        unit.commit();
        return true;
    } catch (const SourceFailure&) {
        host.msgbox(say::noChannel);
        return false;
    }
}

} // namespace pdvex::touch::tablemap
