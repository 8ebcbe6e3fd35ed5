#pragma once

#include "touch/display/display_host.h"

#include <map>

/// What the table map needs of the screen that places it.
namespace pdvex::touch {

/// What the verification form leaves.
struct Verification {
    QString salesNo; ///< `cUserno`
    QString schno;   ///< `cSchno`
};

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

/// The table-map formset of a restaurant: its buttons in `tablectn`, its commands and the windows they open.
class TableMapHost : public virtual DisplayHost {
public:
    // The formset's properties.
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

    /// Its buttons in `tablectn` by `pkno`.
    std::map<int, TableButton> tableButtons;
    /// The host's cursor `tstable_v`.
    RowSet tableView;
    /// The fields that layout mode fills (`getkey2` to `getkey11`).
    QStringList layoutFields;
    /// The timer `timer1` of the table map.
    bool timerRunning = true;
    QString lockMode; ///< `stextbox1` of the table map: "鎖定處理" toggles pay locks

    /// `class2` (form 2) or `class3` (form 3).
    virtual Verification verificationForm(int form) = 0;
    /// `output4`: the ordering screen of a table, modal.
    virtual void orderingScreen(const QString& tableNo, const QString& time, const QString& area,
                                const QString& salesNo, bool addMode) = 0;
    /// `sptable`: lays out the pieces of a split in `pieces`; false = abandoned.
    virtual bool splitEditor(const QString& tableNo, const QString& area, int motherKey, RowSet& pieces) = 0;
};

} // namespace pdvex::touch
