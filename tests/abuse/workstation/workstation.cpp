// One workstation of a busy plant: it saves, edits and deletes documents at random, through the rules that
// the screens use, and says on its standard output what it was told, line by line, as soon as it is told:
//
//     saved <view> <number>     a new document is stored
//     changed <view> <number>   an edit is stored
//     deleting <view> <number>  a delete begins; killed before "deleted", it may be done or not
//     deleted <view> <number>   a delete is done
//     refused <view> <text>     the program refused, as it would on screen, and stored nothing
//
//     pdvex_workstation FOLDER SEED OPERATIONS [crowd|settings]
//
// FOLDER is a program folder whose `catalogue` file lists the codes of the sample firm, a kind a line.
//
// In a crowd, all workstations work on the same two orders, notices and receipts and their materials: they
// type the remark of a document or the name of a material, which others may type at the same time; add lines;
// correct lines of their own; and post slips, issues and receipts against them. Each refusal is told with
// what was being done: remark, name, line, own-line or post. Only the first two can meet another's change.
// A material's new name is told as "named goods <code>".
//
// With settings, the workstation saves OPERATIONS times a character of its own at position 100 + SEED of the
// ninth settings string, as a settings form saves, and tells each as "set <position> <character>". Its folder
// needs no catalogue.

#include "core/session.h"
#include "core/settings.h"
#include "outsourcing/rules/issues.h"
#include "outsourcing/rules/notices.h"
#include "outsourcing/rules/supplier_receipts.h"
#include "production/rules/picking.h"
#include "production/rules/receipts.h"
#include "sample/clerk.h"
#include "schema/deductions.h"
#include "schema/goods.h"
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
        : seed_(seed),
          store_(session.store()),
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

    void crowd(int operations) {
        for (int done = 0; done < operations; ++done) {
            const int roll = dice_.between(1, 100);
            const char* cause = roll <= 20   ? "remark"
                                : roll <= 40 ? "line"
                                : roll <= 55 ? "own-line"
                                : roll <= 85 ? "post"
                                             : "name";
            try {
                crowdAct(roll);
            } catch (const Refusal& refusal) {
                say("refused", cause, refusal.message());
            } catch (const WriteConflict& conflict) {
                say("refused", cause, conflict.message());
            }
        }
    }

private:
    /// The first two stored documents of that table that have lines there.
    QStringList crowded(const Text& key, const Field& lineKey) {
        QStringList numbers;
        for (const Record& header : store_.select(from(*key.table()).only({key}).orderBy({key}))) {
            if (numbers.size() < 2 && store_.count(*lineKey.table(), lineKey == header.value(key)) > 0)
                numbers << header[key];
        }
        return numbers;
    }

    /// A document of the crowd, in a draft with all the lines that its screen has; the lines of `set`.
    struct Opened {
        std::unique_ptr<Draft> draft;
        Lines* lines = nullptr;
        std::function<void(Draft&)> save;
        QString view, number;
    };
    std::optional<Opened> openCrowded(int which) {
        Opened opened;
        const bool lots = settings_.lotsOn();
        const auto open = [&](const View& view, const Text& key, const Field& lineKey) -> bool {
            const QStringList numbers = crowded(key, lineKey);
            if (numbers.isEmpty())
                return false;
            opened.number = dice_.oneOf(numbers);
            opened.view = view.name();
            opened.draft = std::make_unique<Draft>(store_, view);
            return true;
        };
        switch (which) {
        case 0:
            if (!open(manucmd_v, manucmd.tradeno, manucmdi.tradeno))
                return std::nullopt;
            opened.lines = &opened.draft->addLines(manucmdi_v, {.isEmpty = without(manucmdi.goodno),
                                                                .serial = &manucmdi.pkno,
                                                                .lastSerial = &manucmd.imaxno,
                                                                .posted = {manucmdi.fneedqty}});
            opened.save = [](Draft& draft) { draft.save(); };
            break;
        case 1:
            if (!open(outwork_v, outwork.tradeno, outworki.tradeno))
                return std::nullopt;
            opened.lines = &NoticeLines(*opened.draft).materials;
            opened.save = [](Draft& draft) { saveNotice(draft); };
            break;
        default:
            if (!open(outinp_v, outinp.inpno, outinpp.inpno))
                return std::nullopt;
            opened.lines = &SupplierReceiptLines(*opened.draft).products;
            opened.save = [lots](Draft& draft) {
                saveDocument(
                    draft, [lots](const Document& saved) { return postingsOfSupplierReceipt(saved, lots); });
            };
        }
        const Text key = which == 0 ? manucmd.tradeno : which == 1 ? outwork.tradeno : outinp.inpno;
        if (!opened.draft->cursor().seek(key, opened.number))
            return std::nullopt;
        opened.draft->loadLines();
        if (opened.lines->empty())
            return std::nullopt;
        return opened;
    }

    void crowdAct(int roll) {
        const QString mark = QString("W%1").arg(seed_);
        if (roll <= 40) {
            auto opened = openCrowded(dice_.between(0, 2));
            if (!opened)
                return;
            Draft& draft = *opened->draft;
            if (roll <= 20) {
                const QString remark = mark + ' ' + QString::number(dice_.between(1, 99999));
                const int at =
                    draft.header().shape().find(opened->view == outwork_v.name() ? "psnote" : "rem");
                draft.header().setAt(at, remark);
            } else {
                Lines& lines = *opened->lines;
                lines.appendCopyOf(0);
                Record& added = lines[lines.size() - 1];
                const int lineNo = added.shape().find("line_no");
                Decimal last;
                for (const Record& line : lines)
                    last = std::max(last, line.at(lineNo).number());
                added.setAt(lineNo, last + 1);
                if (opened->view == manucmd_v.name())
                    added.set(manucmdi.work_no, mark);
            }
            draft.stampLines();
            opened->save(draft);
            say("changed", opened->view, opened->number);
        } else if (roll <= 55) {
            auto opened = openCrowded(0);
            if (!opened)
                return;
            Record* own = nullptr;
            for (Record& line : *opened->lines) {
                if (line[manucmdi.work_no] == mark)
                    own = &line;
            }
            if (!own)
                return;
            own->set(manucmdi.needqty, dice_.between(1, 500));
            opened->draft->stampLines();
            opened->save(*opened->draft);
            say("changed", opened->view, opened->number);
        } else if (roll <= 85) {
            const int which = dice_.between(0, 3);
            if (which < 2) {
                const QStringList orders = crowded(manucmd.tradeno, manucmdi.tradeno);
                if (orders.isEmpty())
                    return;
                const Record order = *store_.find(manucmd.tradeno, dice_.oneOf(orders));
                const Record slip =
                    which == 0 ? clerk_.pick(order, today_) : clerk_.returnMaterial(order, today_);
                say("saved", mop_v.name(), slip[mop.mopno]);
            } else {
                const QStringList notices = crowded(outwork.tradeno, outworki.tradeno);
                if (notices.isEmpty())
                    return;
                const Record notice = *store_.find(outwork.tradeno, dice_.oneOf(notices));
                if (which == 2)
                    say("saved", outmop_v.name(), clerk_.issue(notice, today_)[outmop.mopno]);
                else
                    say("saved", outinp_v.name(), clerk_.receiveBack(notice, today_)[outinp.inpno]);
            }
        } else {
            const QStringList orders = crowded(manucmd.tradeno, manucmdi.tradeno);
            if (orders.isEmpty())
                return;
            const auto material = store_.first(manucmdi_v.query(orders[0]));
            Draft goodsDraft(store_, goods.goodn);
            if (!material || !goodsDraft.cursor().seek(goods.goodno, (*material)[manucmdi.goodno]))
                return;
            goodsDraft.header().set(goods.goodname, mark + ' ' + QString::number(dice_.between(1, 99999)));
            goodsDraft.save();
            say("named", goods.tableName(), (*material)[manucmdi.goodno]);
        }
    }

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

    quint32 seed_;
    Store& store_;
    const Settings& settings_;
    sample::Dice dice_;
    sample::Clerk clerk_;
    QStringList subcontractors_;
    QDate today_;
};

} // namespace
} // namespace pdvex::test

namespace pdvex::test {
namespace {

/// Each save changes the one position, from the settings that this workstation read at its start.
void saveOwnSetting(Session& session, int seed, int operations) {
    const int position = 100 + seed;
    for (int i = 0; i < operations; ++i) {
        const QString character(QChar(u'a' + (seed + i) % 26));
        Settings changed = session.settings();
        changed.set({'9', position}, character);
        session.saveSettings(changed);
        std::printf("set %d %s\n", position, qPrintable(character));
        std::fflush(stdout);
    }
}

} // namespace
} // namespace pdvex::test

int main(int argc, char** argv) {
    using namespace pdvex;
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4 &&
        (arguments.size() != 5 || (arguments[4] != "crowd" && arguments[4] != "settings"))) {
        std::fputs("pdvex_workstation FOLDER SEED OPERATIONS [crowd|settings]\n", stderr);
        return 2;
    }
    try {
        test::FakeDesktop desktop;
        Session session(arguments[1], desktop);
        if (arguments.size() == 5 && arguments[4] == "settings") {
            test::saveOwnSetting(session, arguments[2].toInt(), arguments[3].toInt());
            return 0;
        }
        test::Workstation workstation(session, test::readCatalogue(arguments[1] + "/catalogue"),
                                      arguments[2].toUInt());
        if (arguments.size() == 5)
            workstation.crowd(arguments[3].toInt());
        else
            workstation.work(arguments[3].toInt());
    } catch (const Error& error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.message()));
        return 1;
    }
    return 0;
}
