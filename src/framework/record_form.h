#pragma once

#include "core/draft.h"
#include "framework/form.h"
#include "framework/line_grid.h"
#include "framework/query_modes.h"
#include "framework/unconfirmed_save.h"

namespace pdvex {

struct Numbering;

/// A maintenance screen that shows one record at a time, with the record bar (`cmdmenu`) above and the
/// navigation bar (`fpointer`) below. A screen describes itself in its constructor and overrides the hooks
/// that it needs.
class RecordForm : public Form {
public:
    /// Gives the key to go to, or nothing when the user cancelled.
    using Finder = std::function<std::optional<QString>()>;

    /// What the bars offer beyond the usual. A button without its function is hidden.
    struct Offers {
        Finder search;
        Finder browse;
        /// Shows the browse button of a screen that has no browse window: it is there, and does nothing.
        bool idleBrowse = false;
        /// The print dialog, which is opened with the key on screen.
        QString print;
        bool adjust = true;
        /// Buttons of the screen's own, behind those of the record bar.
        std::vector<Command> commands;
        QString helpTopic;
    };

    RecordForm(const Opening& opening, const QString& name, const QString& caption, const View& view);
    RecordForm(const Opening& opening, const QString& name, const QString& caption, const Tag& order);
    /// With a remote view, the server mode (`psqlview`): the view's rows are those of the server's table,
    /// reached on `_xconnectionid`, and the navigation bar, the load and the record bar ask the server for
    /// the key to show (`pdispkey`). Nothing of it touches the store. Without one, the store's rows.
    RecordForm(const Opening& opening, const QString& name, const QString& caption, const View& view,
               std::optional<RemoteView> remote);

    void start() override;
    bool holdsEntry() const override { return isEntering(); }

protected:
    Draft& draft() { return draft_; }
    void setContent(const Item& content, Offers offers);
    /// New records get their number by this scheme. Call it after setContent().
    void numberBy(const Numbering& numbering);
    /// The same for a scheme that can be dated. `noDate` is the 'X' message for an empty date.
    void numberBy(const Numbering& numbering, const Date& date, const QString& noDate);
    bool isAdding() const { return state() == FormState::Adding; }
    /// A button for the body that fills something in, and so works only while adding or editing.
    Command fetchButton(const QString& name, const QString& caption, const QString& tip,
                        std::function<void()> action);
    LineGrid& lineGrid(const QString& name = "xbrowse1") const;
    /// Shows the record of that key, or the first one.
    void showKey(const QString& key);
    /// The local query mode (`pcsview`): the navigation bar and undo ask the stored table for the key to
    /// show (`pdispkey`), under the screen's filter and the data-group filter, instead of stepping through
    /// the rows.
    void findKeysLocally(const KeyQueries::Local& table);

    /// Gives a new record its first values.
    virtual void afterNew() {}
    virtual void afterEdit() {}
    /// Another record is shown, or the same one as it is stored.
    virtual void afterLoad() {}
    /// The empty lines are gone and the number is not taken yet. A Refusal keeps the entry on screen.
    virtual void beforeSave() {}

    // What a screen that posts replaces.
    virtual RowId write() { return draft_.save(); }
    virtual void erase() { draft_.remove(); }
    virtual bool confirmDelete();
    virtual bool goesOnAfterSave(bool wasNew);
    /// Tells of a failed save; `reposition` puts the cursor on the row to show next.
    virtual void saveFailed(const StoreError& failure, bool reposition);
    virtual QString deleteFailedMessage() const;
    /// What a save says that met another user's change. The typing stays, so it can be saved again.
    virtual QString conflictMessage() const;

private:
    /// Which of the moving buttons have nowhere to go.
    enum class Edge { None, First, Last };

    Item recordBar(const Offers& offers);
    Item navigationBar(const Offers& offers);

    void showStored(Edge edge = Edge::None);
    void startNew();
    void startEdit();
    void save();
    /// The save of the entry ends, stored; `id` is that of its row when known.
    void saved(RowId id, bool wasNew);
    /// The write of the entry failed; the source has not said why.
    void writeFailed(const StoreError& failure, Control* wasActive);
    void remove();
    void undo();
    void print(const QString& dialog);
    void leave();
    void find(const Finder& finder);
    void goToEnd(Edge end);
    void stepTowards(Edge end);
    QString keyText() const { return draft_.header().value(draft_.key()).toString(); }

    /// Tells what went wrong; false unless a key was found.
    bool found(const KeyQueries::Answer& answer, const QString& none);
    void showFound(const QString& key, Edge edge);
    /// Puts the cursor on the last row: in the query modes the greatest key, under the screen's clause when
    /// `withWhere`. False, with a message, when nothing could be found.
    bool toLast(bool withWhere = true);
    bool onServer() const { return keys_ && keys_->onServer(); }

    /// The server mode's rows; null for the store's.
    std::unique_ptr<ServerViews> server_;
    RemoteView remote_;
    Draft draft_;
    std::optional<KeyQueries> keys_;
    const Numbering* numbering_ = nullptr;
    const Date* numberDate_ = nullptr;
    Edge edge_ = Edge::None;
    /// The server mode's look for a save whose commit went unconfirmed.
    std::optional<UnconfirmedSave> unconfirmed_;
};

} // namespace pdvex
