#pragma once

#include "core/settings.h"
#include "platform/store/row_set.h"
#include "touch/source/source.h"

#include <QDateTime>

/// What the touch controls need of the screen that places them. The controls meet it only through these
/// names.
namespace pdvex::touch {

/// The host's variables for the look of the buttons, and its globals.
struct Looks {
    QString fontMark; ///< `lcFont_Default_mark`: '1' = colours and fonts from the menu rows
    QString fontText; ///< `lcFont_Default_String`
    QString fontName = "Noto Sans CJK TC"; ///< `lcFont_Default_name`
    int fontSize = 12;                     ///< `lnFont_Default_size`
    int menuColour = 0;                    ///< `lnTmbtn_default_color`
    int kindColour = 0;                    ///< `lnTkbtn_default_color`
    int goodsColour = 0;                   ///< `lnTgbtn_default_color`
    int optionColour = 0;                  ///< `lnTsmbtn_default_color`
    int reservedColour = 0;                ///< `_xSavecolor`
    int usedColour = 0;                    ///< `_xUseColor`
    int paidColour = 0;                    ///< `_xPayColor`
    int emptyColour = 0;                   ///< `_xEmptyColor`
};

struct Globals {
    bool mobile = false;         ///< `_xMobilemark`
    QString schno;               ///< `_xSchno`
    QString attachName = "附";   ///< `_xAttachname`, in English mode
    QString service = "服務費";  ///< `_xService`
    QString discountName = "折"; ///< `_xDiscountname`
    QString nowUser;             ///< `_xnowuser`
    QString runId;               ///< `_xsysrunid`
    QString computerName;        ///< the workstation's network identification
};

/// What every control needs of the screen that places it: the settings, looks and globals, where the
/// tables are read, the message box and the clock. Each kind of host adds its own: `PadHost` the ordering
/// screen and its option windows, `TableMapHost` the table map, `TileHost` a shop's sales screens, and
/// `DisplayHost` the customer display that they feed.
class Host {
public:
    Host() = default;
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    virtual ~Host() = default;

    Settings settings = firstSettings();
    Looks looks;
    Globals globals;
    Sources sources;
    bool psqlquery = false; ///< server mode

    Source source() const { return sources.current(psqlquery); }

    /// `msgbox`: the first character is the kind ('S', 'W', 'Y', ...). Gives 6 for Yes and 7 for No.
    virtual int msgbox(const QString& text) = 0;
    /// The time of the touch.
    virtual QDateTime now() const { return QDateTime::currentDateTime(); }
};

} // namespace pdvex::touch
