/*
 * Recomputes the stock of every lot from the documents at the user's command, showing the lot in
 * progress. The outcome is reported as either a failure or a completed update.
 */
#include "framework/form.h"
#include "framework/messages.h"
#include "lots_labels/rules/lot_recompute.h"
#include "lots_labels/screens/screens.h"

#include <QElapsedTimer>

namespace pdvex {
namespace {

class LotRecompute : public Form {
public:
    explicit LotRecompute(const Opening& opening) : Form(opening, "chklqty", "批號庫存檢核") {
        setOpensModal(true);
        const Command run{.name = "Command1",
                          .caption = "重新計算庫存",
                          .icon = "calculate",
                          .action = [this] { recompute(); }};
        const Command close{
            .name = "Command2", .icon = "close", .tip = "離開", .action = [this] { finish(); }};
        setBody(note("依所有進出單據,重新計算每一批號在各庫別的庫存量。"), {}, Beside{gap(), run, close});
    }

private:
    void recompute() {
        // The shortest time between two progress messages. Lots handled within it are not shown,
        // so that the display does not slow down the work.
        constexpr int kMillisecondsToRead = 100;
        msgbox("C重新計算庫存,請耐心等待..");
        QElapsedTimer shown;
        shown.start();
        try {
            // The linked totals are read inside the try as well, so a StoreError from reading them
            // is reported just like one from saving.
            recomputeLotStock(store(), linkedTotals(session()), [&](const Lot& lot) {
                if (shown.hasExpired(kMillisecondsToRead)) {
                    msgbox('C' + lot.goodno + '/' + lot.lotno + '/' + lot.stno);
                    shown.restart();
                }
            });
        } catch (const StoreError& failure) {
            msgbox("S存檔不成功,請重存!\n" + failure.message());
            return;
        }
        msgbox("S 更新完成");
    }
};

} // namespace

void registerLotRecompute(Registry& registry) {
    registry.addScreen<LotRecompute>("chklqty");
}

} // namespace pdvex
