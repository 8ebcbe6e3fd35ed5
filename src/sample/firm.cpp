#include "sample/firm.h"

#include "core/session.h"
#include "production/rules/orders.h"
#include "production/rules/picking.h"
#include "production/rules/receipts.h"
#include "sample/clerk.h"
#include "schema/stock.h"

#include <map>

namespace pdvex::sample {
namespace {

constexpr int kDays = 365;
constexpr int kOrdersPerNotice = 8;
constexpr int kPayDay = 10;
constexpr int kLinesPerCount = 200;

Settings settingsOfFirm(Settings settings) {
    settings.title = "宏達辦公家具股份有限公司";
    settings.address = "台中市西屯區工業區一路100號";
    settings.tel = "04-2350-0000";
    settings.fax = "04-2350-0001";
    settings.set(Settings::kLotsAt, "1");
    // By month, since a large firm would run out of continuous numbers.
    for (const Numbering* numbering : {&kOrderNumbering, &kPickingNumbering, &kReceiptNumbering})
        settings.set(numbering->places.mode(), "3");
    return settings;
}

/// Works through the days. Each document puts what follows from it on a later day; what would fall after
/// today is still outstanding.
class Year {
public:
    Year(Store& store, Clerk& clerk, Dice& dice, QStringList subcontractors)
        : store_(store), clerk_(clerk), dice_(dice), subcontractors_(std::move(subcontractors)) {}

    void run(QDate first, int orders) {
        for (int day = 0, entered = 0; day < kDays; ++day) {
            today_ = first.addDays(day);
            Transaction wholeDay(store_); // one sync for the day rather than two for each document
            for (; entered < qint64(orders) * (day + 1) / kDays; ++entered) {
                startOrder();
                if (entered % kOrdersPerNotice == 0)
                    startNotice();
            }
            for (const auto& work : std::exchange(agenda_[today_], {}))
                work();
            if (today_.day() == kPayDay)
                paySubcontractors();
            wholeDay.commit();
        }
    }

private:
    void later(int days, Record (Clerk::*enter)(const Record&, QDate), const Record& source) {
        agenda_[today_.addDays(days)].push_back([=, this] { (clerk_.*enter)(source, today_); });
    }

    void startOrder() {
        const Record order = clerk_.enterOrder(today_);
        later(dice_.between(2, 5), &Clerk::pick, order);
        if (dice_.percent(6))
            later(8, &Clerk::returnMaterial, order);
        later(dice_.between(12, 24), &Clerk::receive, order);
    }

    void startNotice() {
        const Record notice = clerk_.giveNotice(today_);
        later(2, &Clerk::issue, notice);
        later(dice_.between(10, 18), &Clerk::receiveBack, notice);
        if (dice_.percent(20))
            later(20, &Clerk::deduct, notice);
        if (dice_.percent(10))
            later(19, &Clerk::returnAfterInspection, notice);
    }

    void paySubcontractors() {
        for (const QString& subcontractor : subcontractors_)
            clerk_.settle(subcontractor, today_);
    }

    Store& store_;
    Clerk& clerk_;
    Dice& dice_;
    QStringList subcontractors_;
    QDate today_;
    std::map<QDate, std::vector<std::function<void()>>> agenda_;
};

/// The program has no purchases, so what the year used was counted in before it began, with some to spare.
void countOpeningStock(Store& store, Clerk& clerk, QDate date) {
    using db::dgoods;
    Transaction transaction(store);
    RowSet counted(dgoods.shape());
    for (const Record& row : store.select(from(dgoods.dgoodsg).where(dgoods.quantity < 0))) {
        counted.append(row).set(dgoods.quantity, (row[dgoods.quantity] * -1.1_d).rounded(0) + 50);
        if (counted.size() == kLinesPerCount)
            clerk.countIn(std::exchange(counted, RowSet(dgoods.shape())), date);
    }
    if (!counted.empty())
        clerk.countIn(counted, date);
    transaction.commit();
}

} // namespace

Catalogue makeFirm(Session& session, int orders) {
    session.saveSettings(settingsOfFirm(session.settings()));
    const QDate first = session.today().addDays(1 - kDays);
    Dice dice(1);
    const Catalogue catalogue = addMasterData(session.store(), orders / 2, first, dice);
    Clerk clerk(session.store(), session.settings(), catalogue, dice);
    Year(session.store(), clerk, dice, catalogue.subcontractors).run(first, orders);
    countOpeningStock(session.store(), clerk, first.addDays(-1));
    return catalogue;
}

} // namespace pdvex::sample
