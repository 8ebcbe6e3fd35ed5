#pragma once

#include "framework/form.h"
#include "framework/line_grid.h"
#include "framework/query_modes.h"
#include "framework/unconfirmed_save.h"

namespace pdvex {

/// A screen that keeps a whole small table in one grid, under the grid bar (`cmdmenu2`).
class GridForm : public Form {
public:
    struct Options {
        /// F3 and F4 work only under a bar named "cmdmenu1".
        QString barName = "cmdmenu1";
        QString helpTopic;
        int visibleRows = 14;
    };

    /// Rows in which `essential` is empty are dropped at save.
    GridForm(const Opening& opening, const QString& name, const QString& caption, const View& view,
             const Field& essential);
    /// With a remote view, the server mode (`psqlview`): the view's rows are those of the server's table on
    /// `_xconnectionid`. Without one, the store's rows.
    GridForm(const Opening& opening, const QString& name, const QString& caption, const View& view,
             const Field& essential, std::optional<RemoteView> remote);

    void start() override;
    bool holdsEntry() const override { return isEntering(); }

protected:
    Lines& lines() { return lines_; }
    void setColumns(Entries columns, const Options& options);
    void setColumns(Entries columns) { setColumns(std::move(columns), Options()); }
    /// For a screen with more on it than the grid.
    void setContent(const Item& content, const Options& options);

    /// Every row is still there, the empty ones too, before they are dropped. A Refusal keeps the entry on
    /// screen, the empty rows with it.
    virtual void beforeDroppingEmpty() {}
    /// The empty rows are gone. A Refusal keeps the entry on screen.
    virtual void beforeSave() {}
    /// Inside the saving transaction, with the rows written. A Refusal takes them back, and keeps the entry.
    virtual void checkStored() {}
    /// For checkStored(). It looks at the table, so a code that another workstation has just stored counts.
    void refuseRepeated(const Field& code, const QString& caption);

private:
    void showStored();
    void edit();
    void save();
    RowSource& source();

    /// The server mode's rows; null for the store's.
    std::unique_ptr<ServerViews> server_;
    Lines lines_;
    /// The server mode's look for a save whose commit went unconfirmed.
    std::optional<UnconfirmedSave> unconfirmed_;
    /// The server could not give the rows at the last read: the grid shows none.
    bool unread_ = false;
};

} // namespace pdvex
