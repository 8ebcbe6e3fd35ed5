/*
 * Offers a dialog in which an address is put together by buttons and returned as text. What a
 * button adds goes through `compose`, which extends the address already there and does not replace
 * it. Picking a county or town also stores its serial, which decides the next list offered.
 * `pickAddress` is the tree picker behind those buttons, and the registered chooser answers with
 * the text only when `ask` returned true.
 */
#include "framework/dialog.h"
#include "framework/field_control.h"
#include "framework/pick_list.h"
#include "masters/rules/address_tree.h"
#include "masters/screens/address_windows.h"
#include "masters/screens/screens.h"
#include "schema/addresses.h"

namespace pdvex {
namespace {

using db::addr;

/// Composes an address by mouse, from the tree and the words that addresses are made of.
class AddressInput : public Dialog {
public:
    explicit AddressInput(Workbench& bench) : Dialog(bench, "getaddr", "地址輸入法") {
        setContent(Column{
            field(address_).width(76),
            Beside{button("county", "縣   市", [this] { pickCounty(); }),
                   button("town", "鄉鎮市區", [this] { pickTown(); }),
                   button("road", "路 村 街", [this] { pickRoad(); })},
            words("縣市鄉鎮區村里街路段巷弄號樓室"),
            words("一二三四五六七八九十佰仟"),
            words("0123456789之零拾萬"),
        });
    }

    QString text() { return record()[address_]; }

private:
    // Wraps each action so that the cursor returns to the address and typing can go on. `action`
    // is copied because the press comes after this call has returned.
    Command button(const QString& name, const QString& caption, const std::function<void()>& action) {
        const auto pressed = [this, action] {
            action();
            refresh();
            moveTo(fieldOf(address_));
            fieldOf(address_).takeFocus();
        };
        return {.name = name, .caption = caption, .action = pressed, .takesFocus = false};
    }

    Item words(const QString& all) {
        Items keys;
        for (const QChar word : all) {
            const Item key = button(word, word, [this, word] { compose({}, word); });
            // The key is built as usual and only then fixed in size, which keeps the keys of a row
            // alike.
            keys.push_back(Item([key](Form& form) {
                const Item::Built built = key.build(form);
                built.widget->setFixedSize(36, 32);
                return built;
            }));
        }
        return Beside(keys);
    }

    // With 台北市 in the field, a road 中山路 of area 100 gives 100台北市中山路: the area goes in front, the
    // name behind.
    void compose(const QString& before, const QString& after) {
        record().set(address_, before.trimmed() + text().trimmed() + after.trimmed());
    }

    void pickCounty() {
        if (const std::optional<Record> county = pickAddress(bench(), {})) {
            compose({}, (*county)[addr.name]);
            // `exchange` stores the new serial and yields the old one. Another county drops the
            // town, whose roads would belong elsewhere; the same county again keeps it.
            if (std::exchange(county_, (*county)[addr.serno]) != (*county)[addr.serno])
                town_.clear();
        }
    }

    void pickTown() {
        if (const std::optional<Record> town = pickAddress(bench(), county_)) {
            compose({}, (*town)[addr.name]);
            town_ = (*town)[addr.serno];
        }
    }

    void pickRoad() {
        if (const std::optional<Record> road = pickAddress(bench(), town_))
            compose((*road)[addr.areano], (*road)[addr.name]);
    }

    const Text address_{"address", 254};
    // The serials of the nodes picked last.
    QString county_;
    QString town_;
};

} // namespace

std::optional<Record> pickAddress(Workbench& bench, const QString& parent) {
    // Filled by `answer` below, since that function hands the list only the serial while callers
    // need the whole node.
    Record picked(addr);
    const ListWindow window{.name = "seekcity1",
                            .caption = "縣市資料瀏覽",
                            .columns = {shown(addr.name, "縣市名稱"), shown(addr.serno, "編號")},
                            .answer = [&](const Record& node) { return (picked = node)[addr.serno]; }};
    if (!pickFrom(bench, window, addressesUnder(bench.session().store(), parent)))
        return std::nullopt;
    return picked;
}

void registerAddressInput(Registry& registry) {
    registry.addChooser("getaddr", {[](Workbench& bench, const QString&) {
                            AddressInput input(bench);
                            return input.ask() ? std::optional(input.text()) : std::nullopt;
                        }});
}

} // namespace pdvex
