// One workstation of a busy plant: it saves, edits and deletes documents at random, through the rules that
// the screens use, and says on its standard output what it was told, line by line, as soon as it is told:
//
//     saved <view> <number>     a new document is stored
//     changed <view> <number>   an edit is stored
//     deleting <view> <number>  a delete begins; killed before "deleted", it may be done or not
//     deleted <view> <number>   a delete is done
//     refused <view> <text>     the program refused, as it would on screen, and stored nothing
//
//     pdvex_workstation FOLDER SEED OPERATIONS
//
// FOLDER is a program folder whose `catalogue` file lists the codes of the sample firm, a kind a line.

#include "core/session.h"
#include "outsourcing/rules/issues.h"
#include "outsourcing/rules/supplier_receipts.h"
#include "production/rules/picking.h"
#include "production/rules/receipts.h"
#include "sample/clerk.h"
#include "schema/deductions.h"
#include "schema/material_issues.h"
#include "schema/notices.h"
#include "schema/orders.h"
#include "schema/picking.h"
#include "schema/receipts.h"
#include "schema/settlements.h"
#include "schema/subcontractor_receipts.h"
#include "support/fake_desktop.h"

#include <QCoreApplication>
#include <QFile>

#include <unistd.h>

#include <cstdio>

namespace pdvex::test {
namespace {

using namespace db;

sample::Catalogue readCatalogue(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error("無法讀取 " + path);
    sample::Catalogue catalogue;
    const std::pair<const char*, QStringList*> kinds[] = {
        {"products", &catalogue.products},   {"parts", &catalogue.parts},
        {"customers", &catalogue.customers}, {"subcontractors", &catalogue.subcontractors},
        {"lines", &catalogue.lines},         {"steps", &catalogue.steps},
        {"projects", &catalogue.projects}};
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)) {
        QStringList codes = line.split('\t');
        const QString kind = codes.takeFirst();
        for (const auto& [name, list] : kinds) {
            if (kind == QLatin1String(name))
                *list = codes;
        }
    }
    return catalogue;
}

/// Written at once and whole, so that what a killed workstation was told is never lost or torn.
void say(const QString& what, const QString& subject, const QString& detail) {
    const QByteArray line = (what + ' ' + subject + ' ' + QString(detail).replace('\n', ' ') + '\n').toUtf8();
    if (::write(STDOUT_FILENO, line.constData(), size_t(line.size())) != line.size())
        std::abort();
}

/// A document of one kind with all its lines, as its screen edits it.
struct Kind {
    const View& header;
    Text key;
    /// Adds every set of lines, and gives the one whose quantities a clerk corrects.
    std::function<Lines&(Draft&)> addLines;
    Number quantity;
    PostingRule postingsOf;
};

class Workstation {
public:
    Workstation(Session& session, const sample::Catalogue& catalogue, quint32 seed)
        : store_(session.store()),
          settings_(session.settings()),
          dice_(seed),
          clerk_(store_, settings_, catalogue, dice_),
          subcontractors_(catalogue.subcontractors),
          today_(session.today()) {}

    void work(int operations) {
        for (int done = 0; done < operations; ++done) {
            const int roll = dice_.between(1, 100);
            try {
                act(roll);
            } catch (const Refusal& refusal) {
                say("refused", "-", refusal.message());
            } catch (const WriteConflict& conflict) {
                say("refused", "-", conflict.message());
            }
        }
    }

private:
    void act(int roll) {
        if (roll <= 12)
            enter(manucmd_v, manucmd.tradeno, [&] { return clerk_.enterOrder(today_); });
        else if (roll <= 26)
            withOrder(mop_v, mop.mopno, &sample::Clerk::pick);
        else if (roll <= 30)
            withOrder(mop_v, mop.mopno, &sample::Clerk::returnMaterial);
        else if (roll <= 42)
            withOrder(finp_v, finp.inpno, &sample::Clerk::receive);
        else if (roll <= 49)
            enter(outwork_v, outwork.tradeno, [&] { return clerk_.giveNotice(today_); });
        else if (roll <= 56)
            withNotice(outmop_v, outmop.mopno, &sample::Clerk::issue);
        else if (roll <= 63)
            withNotice(outinp_v, outinp.inpno, &sample::Clerk::receiveBack);
        else if (roll <= 66)
            withNotice(outsub_v, outsub.tradeno, &sample::Clerk::deduct);
        else if (roll <= 68)
            settle();
        else if (roll <= 84)
            change(dice_.percent(50) ? slip() : receipt());
        else
            remove(dice_.oneOf(std::array{slip(), receipt(), issue(), supplierReceipt()}));
    }

    void enter(const View& view, const Text& key, const std::function<Record()>& save) {
        say("saved", view.name(), save()[key]);
    }

    void withOrder(const View& view, const Text& key, Record (sample::Clerk::*enter)(const Record&, QDate)) {
        if (const auto order = any(manucmd.tradeno))
            this->enter(view, key, [&] { return (clerk_.*enter)(*order, today_); });
    }

    void withNotice(const View& view, const Text& key, Record (sample::Clerk::*enter)(const Record&, QDate)) {
        if (const auto notice = any(outwork.tradeno))
            this->enter(view, key, [&] { return (clerk_.*enter)(*notice, today_); });
    }

    void settle() {
        if (const auto settlement = clerk_.settle(dice_.oneOf(subcontractors_), today_))
            say("saved", cashout_v.name(), (*settlement)[cashout.cashino]);
    }

    /// A stored header of that table, picked at random.
    std::optional<Record> any(const Text& key) {
        const RowSet rows = store_.select(from(*key.table()).only({key}));
        if (rows.empty())
            return std::nullopt;
        return store_.find(key, rows[dice_.between(0, int(rows.size()) - 1)][key]);
    }

    /// Changes a line's quantity, as a clerk would correct a slip.
    void change(const Kind& kind) {
        const auto stored = any(kind.key);
        if (!stored)
            return;
        Draft draft(store_, kind.header);
        Lines& lines = kind.addLines(draft);
        if (!draft.cursor().seek(kind.key, (*stored)[kind.key]))
            return;
        draft.loadLines();
        if (lines.empty())
            return;
        lines[dice_.between(0, lines.size() - 1)].set(kind.quantity, dice_.between(1, 60));
        draft.stampLines();
        saveDocument(draft, kind.postingsOf);
        say("changed", kind.header.name(), (*stored)[kind.key]);
    }

    void remove(const Kind& kind) {
        const auto stored = any(kind.key);
        if (!stored)
            return;
        Draft draft(store_, kind.header);
        kind.addLines(draft);
        if (!draft.cursor().seek(kind.key, (*stored)[kind.key]))
            return;
        draft.loadLines();
        say("deleting", kind.header.name(), (*stored)[kind.key]);
        deleteDocument(draft, kind.postingsOf);
        say("deleted", kind.header.name(), (*stored)[kind.key]);
    }

    Kind slip() const {
        return {mop_v, mop.mopno, [](Draft& draft) -> Lines& { return draft.addLines(mopitem_v, {}); },
                mopitem.mopqty, postingsOfSlip};
    }
    Kind receipt() const {
        const auto addLines = [](Draft& draft) -> Lines& {
            Lines& products = draft.addLines(inpitem_v, {});
            draft.addLines(inpitem2_v, {});
            return products;
        };
        return {finp_v, finp.inpno, addLines, inpitem.inpqty, postingsOfReceipt};
    }
    Kind issue() const {
        const bool lots = settings_.lotsOn();
        return {outmop_v, outmop.mopno, [](Draft& draft) -> Lines& { return IssueLines(draft).materials; },
                outmopi.mopqty, [lots](const Document& saved) { return postingsOfIssue(saved, lots); }};
    }
    Kind supplierReceipt() const {
        const bool lots = settings_.lotsOn();
        return {outinp_v, outinp.inpno,
                [](Draft& draft) -> Lines& { return SupplierReceiptLines(draft).products; }, outinpp.inpqty,
                [lots](const Document& saved) { return postingsOfSupplierReceipt(saved, lots); }};
    }

    Store& store_;
    const Settings& settings_;
    sample::Dice dice_;
    sample::Clerk clerk_;
    QStringList subcontractors_;
    QDate today_;
};

} // namespace
} // namespace pdvex::test

int main(int argc, char** argv) {
    using namespace pdvex;
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4) {
        std::fputs("pdvex_workstation FOLDER SEED OPERATIONS\n", stderr);
        return 2;
    }
    try {
        test::FakeDesktop desktop;
        Session session(arguments[1], desktop);
        test::Workstation workstation(session, test::readCatalogue(arguments[1] + "/catalogue"),
                                      arguments[2].toUInt());
        workstation.work(arguments[3].toInt());
    } catch (const Error& error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.message()));
        return 1;
    }
    return 0;
}
