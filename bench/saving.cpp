// Saving through the real screens, against the same rows written by bare prepared statements to the same
// files with the same syncs: a number's transaction, then the document's.

#include "bench.h"
#include "firms.h"
#include "platform/values/error.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace pdvex::bench {
namespace {

class BareWriter {
public:
    explicit BareWriter(const QString& folder) : database_(QSqlDatabase::addDatabase("QSQLITE", "bare")) {
        database_.setDatabaseName(folder + "/data/pd.dbc");
        database_.open();
        run("ATTACH ? AS st", {folder + "/data/st.dbc"});
        run("PRAGMA main.synchronous = FULL");
        run("PRAGMA st.synchronous = FULL");
    }

    /// Takes its rows away again, so that the firm's balances stay right.
    ~BareWriter() {
        for (const char* rows : {"manucmd WHERE tradeno", "manucmdi WHERE tradeno", "mop WHERE mopno",
                                 "mopitem WHERE mopno", "finp WHERE inpno", "inpitem WHERE inpno"})
            database_.exec(QString("DELETE FROM %1 BETWEEN '~' AND '~~'").arg(rows));
        database_.exec("DELETE FROM mopseqno WHERE seqno LIKE '~%'");
        prepared_.clear();
        database_ = {};
        QSqlDatabase::removeDatabase("bare");
    }

    QString order() {
        const QString number = begin();
        run("INSERT INTO manucmd (tradeno, datadate, goodno, pshipqty) VALUES (?, date(), ?, 9)",
            {number, kProduct});
        for (int i = 1; i <= kComponents; ++i) {
            run("INSERT INTO manucmdi (tradeno, datadate, goodno, line_no, pkno, needqty) VALUES (?, date(), ?, ?, ?, 18)",
                {number, componentCode(i), i, i});
        }
        run("COMMIT");
        return number;
    }

    void slip(const QString& order) {
        const QString number = begin();
        run("INSERT INTO mop (mopno, tradeno, datadate, moptype) VALUES (?, ?, date(), 1)", {number, order});
        run("UPDATE manucmd SET shipqty = shipqty + 9 WHERE tradeno = ?", {order});
        for (int i = 1; i <= kComponents; ++i) {
            run("INSERT INTO mopitem (mopno, datadate, goodno, line_no, pkno, mopqty) VALUES (?, date(), ?, ?, ?, 18)",
                {number, componentCode(i), i, i});
            run("UPDATE manucmdi SET fneedqty = fneedqty + 18 WHERE tradeno = ? AND pkno = ?", {order, i});
            moveStock(componentCode(i));
        }
        run("COMMIT");
        inward_ = !inward_;
    }

    void receipt(const QString& order) {
        const QString number = begin();
        run("INSERT INTO finp (inpno, datadate, inptype) VALUES (?, date(), 1)", {number});
        run("INSERT INTO inpitem (inpno, datadate, tradeno, goodno, inpqty) VALUES (?, date(), ?, ?, 9)",
            {number, order, kProduct});
        run("UPDATE manucmd SET prodqty = prodqty + 9 WHERE tradeno = ?", {order});
        moveStock(kProduct);
        run("COMMIT");
    }

private:
    /// In and out by turns; an even number of rounds leaves the stock as it was.
    void moveStock(const QString& code) {
        run("UPDATE st.goods SET quantity = quantity + ? WHERE goodno = ?", {inward_ ? 18 : -18, code});
        run("UPDATE st.dgoods SET quantity = quantity + ? WHERE stno = '' AND goodno = ?",
            {inward_ ? 18 : -18, code});
    }

    QString begin() {
        const QString number = QString("~%1").arg(++serial_);
        run("INSERT INTO mopseqno (seqno) VALUES (?)", {number});
        run("BEGIN IMMEDIATE");
        return number;
    }

    void run(const QString& sql, const QVariantList& values = {}) {
        const auto [at, isNew] = prepared_.try_emplace(sql, database_);
        QSqlQuery& query = at->second;
        if (isNew)
            query.prepare(sql);
        for (int i = 0; i < values.size(); ++i)
            query.bindValue(i, values[i]);
        if (!query.exec())
            throw Error(sql + ": " + query.lastError().text());
    }

    QSqlDatabase database_;
    std::map<QString, QSqlQuery> prepared_;
    int serial_ = 0;
    bool inward_ = false;
};

/// With the round that warms up, an even number.
constexpr int kRounds = 21;

const Row save("save", [] {
    test::Driver user;
    Workstation program(user, Firm::Small);
    BareWriter bare(folderOf(Firm::Small));
    return measureInTurns(
        kRounds,
        [&] {
            program.fillSlip(program.enterOrder());
            const double took = milliseconds([&] { program.save(); });
            program.stop();
            return took;
        },
        [&] { return milliseconds([&, order = bare.order()] { bare.slip(order); }); });
});

/// What the user waits for: the explosion and the three saves, but not the typing.
const Row cycle("cycle", [] {
    test::Driver user;
    Workstation program(user, Firm::Small);
    BareWriter bare(folderOf(Firm::Small));
    const auto ours = [&] {
        const auto clicking = [&](const char* button) { return milliseconds([&] { user.click(button); }); };
        const auto saving = [&] { return milliseconds([&] { program.save(); }); };
        program.fillOrder();
        double took = clicking("explode");
        took += saving();
        const QString order = program.stop();
        program.fillSlip(order);
        took += saving();
        program.stop();
        program.fillReceipt(order);
        took += saving();
        program.stop();
        return took;
    };
    return measureInTurns(kRounds, ours, [&] {
        return milliseconds([&] {
            const QString order = bare.order();
            bare.slip(order);
            bare.receipt(order);
        });
    });
});

} // namespace
} // namespace pdvex::bench
