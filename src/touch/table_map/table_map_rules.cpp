#include "touch/table_map/table_map_rules.h"

namespace pdvex::touch::tablemap {

void endCommand(Host& host) {
    host.formset.pcmdtype = 0;
    host.timerRunning = true;
}

bool inList(const QString& list, int pkno) {
    return ("," + list.trimmed() + ",").contains("," + QString::number(pkno) + ",");
}

void appendToList(Host& host, int pkno) {
    host.formset.ppklist = host.formset.ppklist.trimmed() + "," + QString::number(pkno);
}

TableButton* buttonFor(Host& host, int pkno) {
    const auto found = host.tableButtons.find(pkno);
    return found == host.tableButtons.end() ? nullptr : &found->second;
}

TableButton* touchedButton(Host& host, int pkno) {
    TableButton* found = buttonFor(host, pkno);
    if (found && found->state.trimmed() == kPaid && host.formset.pcmdtype != 1) {
        host.msgbox("S  請先清桌後,再行點餐!");
        return nullptr;
    }
    return found;
}

void runCommand(Host& host, const std::function<void()>& command) {
    host.timerRunning = false;
    try {
        command();
    } catch (const SourceFailure&) {
        host.msgbox(say::noChannel);
    }
}

void pickTableToMove(Host& host, TableButton& button, const QString& refusal,
                     const std::optional<Record>& order) {
    if (!refusal.isEmpty()) {
        host.msgbox(refusal);
        endCommand(host);
        return;
    }
    Formset& f = host.formset;
    f.poldpkno = button.ppkno;
    f.poldtradeno = (*order)[host.source().tables().toutp.tradeno].trimmed();
    f.poldtableno = button.pnowtableno.trimmed();
    button.outline = TableButton::Outline::Pick;
}

void moveOrder(Source& source, const QString& tradeNo, const QString& tableNo) {
    const OpenOrders& o = source.tables().toutp;
    Record desk(o);
    desk.set(o.deskno, tableNo);
    source.updateWhere(o, o.tradeno == tradeNo, desk, {o.deskno});
}

bool atomically(Host& host, const std::function<void()>& work) {
    try {
        host.source().atomically(work);
        return true;
    } catch (const SourceFailure&) {
        host.msgbox(say::noChannel);
        return false;
    }
}

} // namespace pdvex::touch::tablemap
