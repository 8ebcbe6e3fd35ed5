/*
 * Lets the user load one level of the address tree into a grid, edit it and store the ticked rows.
 * The county and town boxes hold the picked serials; `parentSerial` turns them into the node whose
 * children `load` shows and which `save` passes on. `canSave_` links the two: a load that finds
 * rows opens the save button, a successful save closes it again. Import and conversion run in
 * dialogs of their own.
 */
#include "framework/form.h"
#include "framework/line_grid.h"
#include "framework/messages.h"
#include "framework/record_commands.h"
#include "masters/rules/address_tree.h"
#include "masters/screens/address_windows.h"
#include "masters/screens/screens.h"
#include "schema/addresses.h"

namespace pdvex {
namespace {

using db::addr;

class AddressTreeScreen : public Form {
public:
    explicit AddressTreeScreen(const Opening& opening) : Form(opening, "addredit", "全省地址維護處理") {
        setState(FormState::Editing);
        // The grid needs a line to type into before anything is loaded; `showNodes` keeps to the
        // same rule.
        nodes_.append();
        setBody(
            Column{
                Row{box(county_, "縣  市", [this] { chooseCounty(); }),
                    box(town_, "鄉鎮市區", [this] { chooseTown(); }),
                    Command{.name = "loadbtn",
                            .caption = "代入資料",
                            .icon = "download",
                            .action = [this] { load(); }}},
                note("代入資料說明：1.當[縣市][鄉鎮市區]空白,則代入[縣市]。"),
                note("2.當[縣市]有輸入,而[鄉鎮市區]空白,則代入此[縣市]項下的[鄉鎮市區]。"),
                note("3.當[縣市]及[鄉鎮市區]皆有輸入,則代入此[縣市]及[鄉鎮市區]項下的[路村街]。"),
                grid(nodes_,
                     {shown(addr.serno, "序號"), shown(addr.fatherno, "上層代號"),
                      field(addr.name, "名稱").width(18), field(addr.areano, "區域號碼"),
                      field(update_, "更新").tick(), field(addr.scoop, "備註").width(40)},
                     {.visibleRows = 14}),
            },
            bar("buttons", {{.name = "savebtn",
                             .caption = "存檔",
                             .icon = "save",
                             .action = [this] { save(); },
                             .enabled = [this] { return canSave_; }},
                            {.name = "importbtn",
                             .caption = "匯入地址",
                             .icon = "file_upload",
                             .action = [this] { importTree(); }},
                            {.name = "convertbtn",
                             .caption = "地址轉檔",
                             .icon = "transform",
                             .action = [this] { convertNationalAddresses(bench()); }},
                            {.name = "closebtn",
                             .caption = "離開",
                             .icon = "logout",
                             .action = [this] { finish(); },
                             .checksEntry = false}}));
    }

private:
    /// A node that was picked. The user sees only its name.
    struct Choice {
        Text name;
        QString serial;
    };

    // Holds the Choice by reference, so it must be a member that lives as long as the form.
    // Emptying the name also drops the serial, or `parentSerial` would go on using a node that no
    // longer shows.
    Entry box(Choice& choice, const QString& caption, const std::function<void()>& choose) {
        return field(choice.name, caption)
            .tip("按滑鼠二下可瀏覽資料")
            .onDoubleClick([choose](Record&) { choose(); })
            .onChange([&choice](Record& typed) {
                if (typed[choice.name].isEmpty())
                    choice.serial.clear();
            });
    }

    void take(Choice& choice, const Record& node) {
        record().set(choice.name, node[addr.name].trimmed());
        choice.serial = node[addr.serno];
    }

    void chooseCounty() {
        if (const std::optional<Record> county = pickAddress(bench(), {})) {
            // Compared before `take` overwrites the serial. Another county blanks the town by
            // taking a blank node; the same county leaves it alone.
            if ((*county)[addr.serno] != county_.serial)
                take(town_, Record(addr));
            take(county_, *county);
        }
        moveTo(town_.name.name());
    }

    void chooseTown() {
        if (const std::optional<Record> town = pickAddress(bench(), county_.serial))
            take(town_, *town);
    }

    // The deepest choice wins: county 3 alone gives 3, county 3 with town 31 gives 31, and neither
    // gives an empty parent, the one that lists the counties.
    QString parentSerial() const { return town_.serial.isEmpty() ? county_.serial : town_.serial; }

    void showNodes(const RowSet& nodes) {
        dropActive();
        nodes_.replaceWith(nodes);
        if (nodes_.empty())
            nodes_.append();
        rewind();
        refresh();
    }

    void load() {
        const RowSet children = addressesUnder(store(), parentSerial());
        canSave_ = canSave_ || !children.empty(); // finding nothing leaves the save button as it was
        showNodes(children);
        if (children.empty()) {
            msgbox("W無此期間資料");
            moveTo(county_.name.name());
        }
    }

    void save() {
        RowSet ticked = nodes_.rows();
        // Edits in lines that are not ticked are not stored.
        ticked.removeIf([this](const Record& row) { return row[update_].isZero(); });
        try {
            msgbox("C存檔中,請稍候!!!!");
            saveAddresses(store(), ticked, parentSerial());
        } catch (const StoreError& failure) {
            msgbox(withReason("S存檔不成功,請重存!", failure));
            // Lines, ticks and `canSave_` are untouched, so the user can press save again.
            return;
        }
        canSave_ = false;
        if (confirmed("Y存檔完成,是否繼續"))
            showNodes(RowSet());
        else
            finish();
    }

    void importTree() {
        // After a replacement the serials held here belong to the old tree, so the screen closes.
        if (importAddressTree(bench()))
            finish();
    }

    Choice county_{Text("county", 16)};
    Choice town_{Text("town", 16)};
    // Added to the table's fields to carry the ticks. It must be declared before `nodes_`, whose
    // initializer uses it.
    const Number update_{"tranmk", 1};
    // A copied row is a new node, so it starts without its source's place in the tree.
    Lines nodes_{RowSet(addr.fields()).withFields({update_}),
                 {.isEmpty = without(addr.name), .posted = {addr.serno, addr.fatherno}}};
    // With an empty table there is nothing to load, so saving is open from the start and the first
    // nodes can be typed in.
    bool canSave_ = !store().first(from(addr));
};

} // namespace

void registerAddressTree(Registry& registry) {
    registry.addScreen<AddressTreeScreen>("addredit");
}

} // namespace pdvex
