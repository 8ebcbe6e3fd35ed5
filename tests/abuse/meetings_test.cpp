// Two or three workstations that meet on one record, each with a connection of its own, in every order in
// which their steps can interleave, on both engines. Every run ends with the balance check.

#include "admin/rules/numbered_documents.h"
#include "core/numbering.h"
#include "core/session.h"
#include "core/settings.h"
#include "interleavings.h"
#include "outsourcing/rules/deductions.h"
#include "outsourcing/rules/issues.h"
#include "outsourcing/rules/notices.h"
#include "outsourcing/rules/supplier_receipts.h"
#include "payables/rules/settlements.h"
#include "production/rules/inspection_returns.h"
#include "production/rules/orders.h"
#include "production/rules/picking.h"
#include "production/rules/receipts.h"
#include "products/rules/bills.h"
#include "sample/clerk.h"
#include "sample/firm.h"
#include "schema/bills.h"
#include "schema/counters.h"
#include "schema/deductions.h"
#include "schema/goods.h"
#include "schema/inspection_returns.h"
#include "schema/material_issues.h"
#include "schema/notices.h"
#include "schema/orders.h"
#include "schema/parties.h"
#include "schema/phrases.h"
#include "schema/picking.h"
#include "schema/receipts.h"
#include "schema/resources.h"
#include "schema/settlements.h"
#include "schema/stock.h"
#include "schema/subcontractor_receipts.h"
#include "support/balances.h"
#include "support/fake_desktop.h"
#include "support/scratch_site.h"

#include <QSet>

#include <gmock/gmock.h>

#include <memory>
#include <optional>

namespace pdvex::test {
namespace {

using namespace db;
using testing::IsEmpty;

/// A counted set of lines: its document, and how a clerk adds a line and saves, as its screen does.
struct Counted {
    // Only labels the failure trace, so that a failed run says which set and which order of steps
    // it was.
    QString name;
    const View& header;
    Text key;
    // The header field that counts the serials given out in this set. A document with two sets has
    // one such field for each: the notice's products count in imaxno and its materials in imaxno2,
    // so mixing them up would check one set against the other's counter.
    Integer last;
    Integer serial;
    // Adds the document's line sets to a draft and returns the one this case works on. The
    // reference is used long after the call, so it has to refer to lines that live with the draft
    // and not to the short-lived helper that found them.
    std::function<Lines&(Draft&)> lines;
    // Takes the session as well, because some saves need its settings to work out their postings.
    std::function<void(Draft&, const Session&)> save;
};

/// A document in the hands of one workstation, from the moment it is opened until it is saved.
struct Desk {
    // Only the session is bound here. The draft stays null until the "opens" step runs, so a desk
    // can be handed to a part before anything has been read, and each run starts with a fresh desk
    // that carries no draft over from the run before.
    explicit Desk(Session& session) : session(session) {}
    Session& session;
    std::unique_ptr<Draft> draft;
    // Points at one of the draft's own line sets, so it is valid only as long as that draft. The
    // opening step sets it again whenever it makes a new draft; parts that work through the
    // draft's header alone leave it null.
    Lines* lines = nullptr;
};

// Each test gets a sample firm of its own in a scratch folder. The session firm_ prepares records
// and reads back what was stored, while the numbered workstations do the meeting, so results are
// read over a connection that took no step in it.
class Meetings : public testing::Test {
protected:
    void SetUp() override {
        // The session is built here and not in the constructor's list, and the sample firm has to
        // be stored before any workstation is asked for or any record is looked up. The balance
        // check that follows proves the starting point: a wrong balance found later then comes
        // from a run and not from the sample data.
        firm_.emplace(site.folder(), desktop_);
        catalogue_ = sample::makeFirm(*firm_, 6);
        ASSERT_THAT(wrongBalances(store()), IsEmpty());
    }

    Store& store() { return firm_->store(); }
    Session& firm() { return *firm_; }
    /// A workstation of its own, numbered from 1.
    Session& workstation(int number) {
        // Creates the missing sessions up to that number, so asking for 3 first makes 1, 2 and 3.
        // The vector holds pointers, so a reference handed out earlier stays good when the vector
        // grows. Sessions are kept for the whole test, so a workstation meets the next run with
        // the connection it used in the last one.
        while (int(workstations_.size()) < number)
            workstations_.push_back(std::make_unique<Session>(site.folder(), desktop_));
        return *workstations_[number - 1];
    }
    QDate today() { return firm_->today(); }

    /// A stored document of that table whose lines in `lines` are not empty, and whose header passes.
    QString anyWith(const Text& key, const Field& lineKey,
                    const std::function<bool(const Record&)>& fits = {}) {
        for (const Record& header : store().select(from(*key.table()))) {
            if (store().count(*lineKey.table(), lineKey == header.value(key)) > 0 && (!fits || fits(header)))
                return header[key];
        }
        // Records a failure but does not stop the test, since a function that returns a value
        // cannot use ASSERT. The caller goes on with an empty number.
        ADD_FAILURE() << "no " << key.table()->tableName().toStdString() << " with lines";
        return {};
    }

    /// Each run ends here: every balance follows from the stored documents.
    void expectBalanced(const Meeting& meeting) {
        // The order of the steps is printed only when the check fails. It is the one thing needed
        // to run the same meeting again.
        EXPECT_THAT(wrongBalances(store()), IsEmpty()) << meeting.order().toStdString();
    }

    // Members are destroyed in reverse order, so the workstations' sessions go first, then the
    // firm's, then the desktop they refer to, and the scratch folder last. Moving this below the
    // sessions would take the folder away while they still have it open.
    ScratchSite site;

private:
    FakeDesktop desktop_;
    std::optional<Session> firm_;

protected:
    sample::Catalogue catalogue_;

private:
    std::vector<std::unique_ptr<Session>> workstations_;
};

// Builds the cases afresh and returns them by value. The test loops over the returned vector
// directly, which keeps it alive for the whole loop, and the parts hold references into it.
std::vector<Counted> countedSets() {
    const auto plainSave = [](Draft& draft, const Session&) { draft.save(); };
    // The postings are worked out in a callback from the document that saveDocument hands over,
    // not from the draft as it stood earlier. Whether lots are on is asked of the saving session
    // at that moment.
    const auto receiptSave = [](Draft& draft, const Session& session) {
        saveDocument(draft, [&](const Document& receipt) {
            return postingsOfSupplierReceipt(receipt, session.settings().lotsOn());
        });
    };
    return {
        {"order materials", manucmd_v, manucmd.tradeno, manucmd.imaxno, manucmdi.pkno, addOrderLines,
         plainSave},
        {"notice products", outwork_v, outwork.tradeno, outwork.imaxno, outworkp.pkno,
         [](Draft& draft) -> Lines& { return NoticeLines(draft).products; },
         [](Draft& draft, const Session&) { saveNotice(draft); }},
        {"notice materials", outwork_v, outwork.tradeno, outwork.imaxno2, outworki.pkno,
         [](Draft& draft) -> Lines& { return NoticeLines(draft).materials; },
         [](Draft& draft, const Session&) { saveNotice(draft); }},
        {"receipt products", outinp_v, outinp.inpno, outinp.imaxno, outinpp.pkno,
         [](Draft& draft) -> Lines& { return SupplierReceiptLines(draft).products; }, receiptSave},
        {"receipt materials", outinp_v, outinp.inpno, outinp.imaxno2, outinpi.pkno,
         [](Draft& draft) -> Lines& { return SupplierReceiptLines(draft).materials; }, receiptSave},
        {"phrase group", phmst_v, phmst.phmstno, phmst.imaxno, phrase.pkno, addPhraseLines, plainSave},
    };
}

/// Opens the document, adds a copy of its first line and saves it, in three steps.
Part addsALine(const QString& name, Desk& desk, const Counted& set, const QString& number) {
    // The steps hold the desk and the set by reference and the number by value, so both of the
    // former must outlive the call to meet. Nothing is read while the part is built; all reading
    // waits for the step's turn, which is what makes the order of the steps matter.
    return {name,
            {{"opens " + number,
              [&desk, &set, number] {
                  desk.draft = std::make_unique<Draft>(desk.session.store(), set.header);
                  // The line sets have to be added before loadLines, which fills the sets the
                  // draft has by then. The cursor must also stand on the document first, or there
                  // would be no document whose lines could be loaded.
                  desk.lines = &set.lines(*desk.draft);
                  ASSERT_TRUE(desk.draft->cursor().seek(set.key, number));
                  desk.draft->loadLines();
              }},
             {"adds a line",
              [&desk] {
                  // Row 0 is there because the document was chosen for having lines. The copy is
                  // numbered by its place and the lines are stamped within this step, so the
                  // saving step does nothing but save and the other workstation can come in
                  // between.
                  desk.lines->appendCopyOf(0);
                  desk.lines->renumber();
                  desk.draft->stampLines();
              }},
             {"saves", [&desk, &set] { set.save(*desk.draft, desk.session); }}}};
}

/// The field of a set's lines that holds their document's key.
Field ownerOf(Store& store, const Counted& set) {
    // A throwaway draft is the simplest way to reach the set's view, which knows the field that
    // ties a line to its document. The field is returned by value, so it does not depend on the
    // draft that goes away here.
    Draft draft(store, set.header);
    return *set.lines(draft).view().parameterField();
}

// Two parts of three steps interleave in 6!/(3!·3!) = 20 ways, well under the limit of 200, so
// each order is run and none is sampled. The runs share one document, which grows by two lines a
// run, so later runs also check that serials continue correctly from earlier ones.
TEST_F(Meetings, LinesAddedAtOnceNeverShareASerial) {
    for (const Counted& set : countedSets()) {
        const Field owner = ownerOf(store(), set);
        const QString number = anyWith(set.key, owner);
        for (const std::vector<int>& order : interleavings({3, 3})) {
            Desk first(workstation(1));
            Desk second(workstation(2));
            const Meeting meeting =
                meet({addsALine("A", first, set, number), addsALine("B", second, set, number)}, order);
            SCOPED_TRACE((set.name + ": " + meeting.order()).toStdString());
            // The list holds one message for each part, and an empty one means not refused, so
            // this asks that neither clerk was turned away. Both saves raise the same counter in
            // the header, yet that alone must not count as a conflict.
            EXPECT_THAT(meeting.refused, testing::Each(QString())) << "adding lines touches nobody's change";

            // Read again after the meeting through the firm's session, so that the counter and the
            // lines below are what was stored and not what either draft holds.
            const Record header = *store().find(set.key, number);
            QSet<int> serials;
            int highest = 0;
            for (const Record& line : store().select(from(*set.serial.table()).where(owner == number))) {
                EXPECT_FALSE(serials.contains(line[set.serial])) << "serial " << line[set.serial] << " twice";
                serials.insert(line[set.serial]);
                highest = std::max(highest, line[set.serial]);
            }
            // At least, not equal: a serial that was given out and not used may leave a gap.
            // Stored serials 1, 2 and 5 with a counter of 7 would pass, but a counter of 4 would
            // not, as the next line could then be given 5 again.
            EXPECT_GE(header[set.last], highest) << "the counter stays ahead of every serial";
            expectBalanced(meeting);
        }
    }
}

/// Opens a receipt, types its remark and saves it, in three steps.
Part remarks(const QString& name, Desk& desk, const QString& number, const QString& remark) {
    // Shared by nothing but the last step, and copied into it. It refers to the desk, not to the
    // draft, because the draft does not exist until the opening step has run.
    const auto save = [&desk] {
        saveDocument(*desk.draft, [&](const Document& receipt) {
            return postingsOfSupplierReceipt(receipt, desk.session.settings().lotsOn());
        });
    };
    return {name,
            {{"opens " + number,
              [&desk, number] {
                  desk.draft = std::make_unique<Draft>(desk.session.store(), outinp_v);
                  // Made for its effect on the draft, which has to have the receipt's line sets
                  // before loadLines. Although only the remark changes, the lines are loaded
                  // because the postings are worked out from the whole receipt.
                  SupplierReceiptLines lines(*desk.draft);
                  ASSERT_TRUE(desk.draft->cursor().seek(outinp.inpno, number));
                  desk.draft->loadLines();
              }},
             {"types the remark", [&desk, remark] { desk.draft->header().set(outinp.rem, remark); }},
             {"saves", save}}};
}

/// Saves a settlement that pays 1 of the receipt, in one step.
Part pays(const QString& name, Session& session, const QString& number, const QString& settlement) {
    // The receipt is read inside the step, so the settlement is made from what is stored at its
    // turn, and opening and saving have no other step between them. The caller must give a
    // settlement number that has not been used, hence the run number in it.
    return {name, {{"pays " + number, [&session, number, settlement] {
                        const Record receipt = *session.store().find(outinp.inpno, number);
                        Draft draft(session.store(), cashout_v);
                        const SettlementLines lines(draft);
                        draft.startNew();
                        draft.header()
                            .set(cashout.cashino, settlement)
                            .set(cashout.supno, receipt[outinp.supno])
                            .set(cashout.datadate, session.today());
                        // The header pays 1 and the single line below pays 1 on the receipt, so
                        // the header and its line agree. The payment is kept this small so that
                        // its effect on the receipt is easy to follow from run to run.
                        addUpSettlement(draft.header().set(cashout.cashpay, 1));
                        lines.receipts.append().set(cashotra.inpno, number).set(cashotra.tpay, 1);
                        draft.dropEmptyLines();
                        draft.stampLines();
                        saveSettlement(draft, lines);
                    }}}};
}

// Three steps against one give four orders: the payment before the receipt is opened, in either
// gap between the steps, or after the save. The remark and the paid amount are fields of the same
// stored record, so a save that wrote back the whole record as it was opened would lose the
// payment in the two middle orders.
TEST_F(Meetings, ARemarkAndASettlementThatPaysTheReceiptAreBothKept) {
    const QString number = anyWith(outinp.inpno, outinpp.inpno);
    int run = 0;
    for (const std::vector<int>& order : interleavings({3, 1})) {
        // Read again before each run, since the runs share one receipt and each pays 1 more.
        // Starting from 0 paid, the four runs would expect 1, 2, 3 and 4.
        const Decimal paid = (*store().find(outinp.inpno, number))[outinp.moneypay];
        Desk first(workstation(1));
        const QString remark = QString("對帳 %1").arg(++run);
        const Meeting meeting = meet({remarks("A", first, number, remark),
                                      pays("B", workstation(2), number, QString("MX%1").arg(run))},
                                     order);
        SCOPED_TRACE(meeting.order().toStdString());
        EXPECT_THAT(meeting.refused, testing::Each(QString()));
        const Record receipt = *store().find(outinp.inpno, number);
        EXPECT_EQ(receipt[outinp.rem], remark);
        EXPECT_EQ(receipt[outinp.moneypay], paid + 1);
        expectBalanced(meeting);
    }
}

TEST_F(Meetings, TwoRemarksOfOneReceiptAreNeverBothTakenWhenTheyOverlap) {
    const QString number = anyWith(outinp.inpno, outinpp.inpno);
    int run = 0;
    for (const std::vector<int>& order : interleavings({3, 3})) {
        Desk first(workstation(1));
        Desk second(workstation(2));
        ++run;
        // The run number makes each remark new. Without it, a remark left by an earlier run could
        // pass for one stored in this run.
        const QString mine = QString("A%1").arg(run);
        const QString theirs = QString("B%1").arg(run);
        const Meeting meeting =
            meet({remarks("A", first, number, mine), remarks("B", second, number, theirs)}, order);
        SCOPED_TRACE(meeting.order().toStdString());
        // Where the second opened before the first saved, they overlap: the later save is refused.
        const bool overlap = meeting.overlapped(number);
        const QString stored = (*store().find(outinp.inpno, number))[outinp.rem];
        // Of the 20 orders only two are apart: all of A before B, and all of B before A. The
        // second clerk then opens what the first has saved and may change it, so the last remark
        // stands. The other 18 overlap.
        if (!overlap) {
            EXPECT_THAT(meeting.refused, testing::Each(QString()));
            EXPECT_EQ(stored, order.back() == 0 ? mine : theirs);
        } else {
            // Each part ends with its save, so the last step is the later save: it is refused, and the
            // earlier one's remark stays.
            const int secondSaver = order.back();
            EXPECT_EQ(meeting.refused[secondSaver], "這張單據已被其他使用者修改或刪除");
            // Exactly one of the two is refused. With two parts, 1 - secondSaver is the index of
            // the other one.
            EXPECT_EQ(meeting.refused[1 - secondSaver], "");
            EXPECT_EQ(stored, secondSaver == 0 ? theirs : mine);
        }
        expectBalanced(meeting);
    }
}

/// A screen's document with all its lines, and how the screen saves it.
struct Screen {
    // The field a document is looked up by. It has to belong to the table behind the draft that
    // `open` makes, since the cursor seeks with it.
    Text key;
    /// A draft over the screen's view or tag, with all its lines.
    std::function<std::unique_ptr<Draft>(Session&)> open;
    std::function<void(Draft&, const Session&)> save;
    // The default suits records that go without further postings. Where a delete has to take
    // postings into account, the test gives a screen of its own that uses deleteDocument instead.
    std::function<void(Draft&, const Session&)> erase = [](Draft& draft, const Session&) { draft.remove(); };
};

// Makes the function that opens a screen's draft. The view or tag is held by reference, so it must
// be one that lives as long as the program, as the schema's are; `addLines` is copied. The draft
// comes back with its line sets in place but on no record yet: the caller seeks and then loads the
// lines.
template <class Order>
std::function<std::unique_ptr<Draft>(Session&)> drafts(const Order& order,
                                                       std::function<void(Draft&, const Session&)> addLines) {
    return [&order, addLines](Session& session) {
        auto draft = std::make_unique<Draft>(session.store(), order);
        addLines(*draft, session);
        return draft;
    };
}

const auto plainSave = [](Draft& draft, const Session&) { draft.save(); };

/// Each screen's draft, lines and save, as the screens themselves have them.
struct Screens {
    Screen orders{manucmd.tradeno,
                  drafts(manucmd_v, [](Draft& draft, const Session&) { addOrderLines(draft); }), plainSave};
    Screen slips{mop.mopno, drafts(mop_v, [](Draft& draft, const Session&) { addSlipLines(draft); }),
                 [](Draft& draft, const Session&) { saveDocument(draft, postingsOfSlip); }};
    // The helper is built and dropped at once. What matters is that building it adds the receipt's
    // lines to the draft, which keeps them.
    Screen receipts{finp.inpno, drafts(finp_v, [](Draft& draft, const Session&) { ReceiptLines{draft}; }),
                    [](Draft& draft, const Session&) { saveDocument(draft, postingsOfReceipt); }};
    // Goes through the same saving as the other documents but posts nothing: the callback returns
    // an empty set of postings whatever the document holds.
    Screen inspectionReturns{
        chkinp.tradeno,
        drafts(chkinp_v, [](Draft& draft, const Session&) { addInspectionReturnLines(draft); }),
        [](Draft& draft, const Session&) {
            saveDocument(draft, [](const Document&) { return Postings(); });
        }};
    Screen notices{outwork.tradeno,
                   drafts(outwork_v, [](Draft& draft, const Session&) { NoticeLines{draft}; }),
                   [](Draft& draft, const Session&) { saveNotice(draft); }};
    Screen issues{outmop.mopno, drafts(outmop_v, [](Draft& draft, const Session&) { IssueLines{draft}; }),
                  [](Draft& draft, const Session& session) {
                      saveDocument(draft, [&](const Document& issue) {
                          return postingsOfIssue(issue, session.settings().lotsOn());
                      });
                  }};
    // The work to be done at saving is attached when the draft is opened, together with the lines.
    // The save below therefore needs only the postings, and a test that changes a quantity does
    // not have to work out the totals itself.
    Screen supplierReceipts{outinp.inpno,
                            drafts(outinp_v,
                                   [](Draft& draft, const Session& session) {
                                       completeAtSave(draft, SupplierReceiptLines(draft), session.settings());
                                   }),
                            [](Draft& draft, const Session& session) {
                                saveDocument(draft, [&](const Document& receipt) {
                                    return postingsOfSupplierReceipt(receipt, session.settings().lotsOn());
                                });
                            }};
    // Its total is also attached at opening, through addUpAtSave, which is why a plain save is
    // enough here.
    Screen deductions{outsub.tradeno,
                      drafts(outsub_v,
                             [](Draft& draft, const Session& session) {
                                 addUpAtSave(draft, addDeductionLines(draft), session.settings());
                             }),
                      plainSave};
    Screen settlements{cashout.cashino,
                       drafts(cashout_v, [](Draft& draft, const Session&) { SettlementLines{draft}; }),
                       [](Draft& draft, const Session&) { saveDocument(draft, postingsOfSettlement); }};
    Screen bills{bom.prodno, drafts(bom_v, [](Draft& draft, const Session&) { addBillLines(draft); }),
                 plainSave};
    Screen phraseGroups{phmst.phmstno,
                        drafts(phmst_v, [](Draft& draft, const Session&) { addPhraseLines(draft); }),
                        plainSave};
    // A master record without line sets: its draft is made over a tag and not a view, and it asks
    // for a key before it can be saved. Loading lines on such a draft has nothing to fill, so the
    // same steps serve for documents and master records.
    Screen goodsMaster{goods.goodno,
                       drafts(goods.goodn, [](Draft& draft, const Session&) { draft.requireKey(); }),
                       plainSave};
    Screen customers{ctm.ctmno, drafts(ctm.ctmn, [](Draft&, const Session&) {}), plainSave};
    Screen suppliers{sup.supno, drafts(sup.supn, [](Draft&, const Session&) {}), plainSave};
    Screen productionLines{workline.line_no, drafts(workline.worklinen, [](Draft&, const Session&) {}),
                           plainSave};
};

// Built on the first call, which comes from a running test, when the schema's globals that it
// refers to are already set up. As it then stays for the whole program, cases may hold references
// to single screens.
const Screens& screens() {
    static const Screens all;
    return all;
}

/// Opens the document, changes it as `change` does and saves it, in three steps.
Part edits(const QString& name, Desk& desk, const Screen& screen, const QString& number,
           const std::function<void(Draft&)>& change) {
    return {name,
            {{"opens " + number,
              [&desk, &screen, number] {
                  // The draft is opened at this step's turn, so what the clerk has seen is the
                  // record as stored at this point of the order. Anything saved by the other
                  // workstation from here on is news to this draft.
                  desk.draft = screen.open(desk.session);
                  ASSERT_TRUE(desk.draft->cursor().seek(screen.key, number));
                  desk.draft->loadLines();
              }},
             {"changes it",
              [&desk, change] {
                  // The change touches only the draft. Nothing reaches the store until the last
                  // step, so the other workstation can read or save in between without seeing it.
                  change(*desk.draft);
                  desk.draft->stampLines();
              }},
             {"saves", [&desk, &screen] { screen.save(*desk.draft, desk.session); }}}};
}

/// Another document posted against this one, in one step, by a clerk at that workstation.
Part posts(const QString& name, Session& session, const sample::Catalogue& catalogue,
           const std::function<void(sample::Clerk&)>& post) {
    return {name, {{"posts", [&session, &catalogue, post] {
                        // The same seed each time, so a clerk who posts the same kind of document
                        // draws the same numbers in every run. What differs between two runs is
                        // then the order of the steps and the state of the records, not luck.
                        sample::Dice dice(7);
                        sample::Clerk clerk(session.store(), session.settings(), catalogue, dice);
                        post(clerk);
                    }}}};
}

// The receipt starts out closed with a positive amount. Raising its total opens it again, and the
// payment of the other clerk must be counted in the same balance, whichever of the two is stored
// first.
TEST_F(Meetings, AReceiptPaidInFullWhoseTotalIsRaisedWhileAnotherPaysItIsOwedTheRest) {
    const QString number = anyWith(outinp.inpno, outinpp.inpno, [](const Record& receipt) {
        return receipt[outinp.clsmark] == "Y" && receipt[outinp.amount] > 0;
    });
    const auto doubled = [](Draft& draft) {
        // The first set holds the products. The runs share the receipt, so the doubling adds up: a
        // line of 5 becomes 10, 20, 40 and 80 over the four orders.
        for (Record& line : draft.lines()[0])
            line.set(outinpp.inpqty, line[outinpp.inpqty] * 2);
    };
    int run = 0;
    for (const std::vector<int>& order : interleavings({3, 1})) {
        const Decimal paid = (*store().find(outinp.inpno, number))[outinp.moneypay];
        Desk first(workstation(1));
        const Meeting meeting = meet({edits("A", first, screens().supplierReceipts, number, doubled),
                                      pays("B", workstation(2), number, QString("MT%1").arg(++run))},
                                     order);
        SCOPED_TRACE(meeting.order().toStdString());
        EXPECT_THAT(meeting.refused, testing::Each(QString()));
        const Record receipt = *store().find(outinp.inpno, number);
        EXPECT_EQ(receipt[outinp.moneypay], paid + 1);
        EXPECT_GT(receipt[outinp.unpay], 0);
        // What is owed must match both what the helper works out from the stored receipt and, by
        // the line above, be more than nothing. The mark then has to say open, although neither
        // clerk has typed it.
        EXPECT_EQ(receipt[outinp.unpay], openBalance(receipt));
        EXPECT_EQ(receipt[outinp.clsmark], "N");
        expectBalanced(meeting);
    }
}

TEST_F(Meetings, WhatOthersPostMeanwhileNeverRefusesAnEditNorIsLost) {
    // Short names for four of the shared screens. The tuple holds references, so the names stand
    // for the screens themselves and the cases below can keep references to them.
    const auto& [orders, notices, deductions, goodsMaster] =
        std::tie(screens().orders, screens().notices, screens().deductions, screens().goodsMaster);

    const QString order = anyWith(manucmd.tradeno, manucmdi.tradeno);
    const QString notice = anyWith(outwork.tradeno, outworki.tradeno);
    const QString deduction = anyWith(outsub.tradeno, ositem.tradeno);
    // The goods number on the order's first line. The last case edits this goods record while the
    // other clerk posts a return for the same order, so that both have to do with one material.
    const QString material = (*store().first(manucmdi_v.query(order)))[manucmdi.goodno];

    // One edit beside one posting. `change` and `expected` both get the run number and must write
    // the same value in the same form, as `kept` is compared with `expected` as text.
    struct Case {
        QString name;
        const Screen& screen;
        QString number;
        std::function<void(Draft&, int run)> change;
        std::function<void(sample::Clerk&, Store&)> post;
        std::function<QString(Store&)> kept;
        std::function<QString(int run)> expected;
    };
    // The return type is spelled out so that the caller gets the draft's own line. A lambda
    // without it would return a copy, and the change would be lost.
    const auto firstLine = [](Draft& draft, int set = 0) -> Record& { return draft.lines()[set][0]; };
    const std::vector<Case> cases{
        {"an order's checker beside a slip", orders, order,
         [](Draft& draft, int run) { draft.header().set(manucmd.checkman, QString("王%1").arg(run)); },
         [=, this](sample::Clerk& clerk, Store& at) {
             // The order is looked up in the posting workstation's own store at its turn, so this
             // clerk works from the order as stored by then. What the editor has typed but not
             // saved is not in it.
             clerk.pick(*at.find(manucmd.tradeno, order), today());
         },
         [=](Store& at) { return (*at.find(manucmd.tradeno, order))[manucmd.checkman]; },
         [](int run) { return QString("王%1").arg(run); }},
        {"an order's line beside a return of its material", orders, order,
         [=](Draft& draft, int run) { firstLine(draft).set(manucmdi.needqty, 100 + run); },
         [=, this](sample::Clerk& clerk, Store& at) {
             clerk.returnMaterial(*at.find(manucmd.tradeno, order), today());
         },
         [=](Store& at) { return (*at.first(manucmdi_v.query(order)))[manucmdi.needqty].toString(); },
         [](int run) { return QString::number(100 + run); }},
        {"an order's notes beside a receipt of its products", orders, order,
         [](Draft& draft, int run) { draft.header().set(manucmd.rem, QString("備註 %1").arg(run)); },
         [=, this](sample::Clerk& clerk, Store& at) {
             clerk.receive(*at.find(manucmd.tradeno, order), today());
         },
         [=](Store& at) { return (*at.find(manucmd.tradeno, order))[manucmd.rem]; },
         [](int run) { return QString("備註 %1").arg(run); }},
        {"a notice's notes beside an issue", notices, notice,
         [](Draft& draft, int run) { draft.header().set(outwork.psnote, QString("說明 %1").arg(run)); },
         [=, this](sample::Clerk& clerk, Store& at) {
             clerk.issue(*at.find(outwork.tradeno, notice), today());
         },
         [=](Store& at) { return (*at.find(outwork.tradeno, notice))[outwork.psnote]; },
         [](int run) { return QString("說明 %1").arg(run); }},
        {"a notice's product line beside a receipt from the subcontractor", notices, notice,
         [=](Draft& draft, int run) { firstLine(draft).set(outworkp.rem, QString("加工 %1").arg(run)); },
         [=, this](sample::Clerk& clerk, Store& at) {
             clerk.receiveBack(*at.find(outwork.tradeno, notice), today());
         },
         [=](Store& at) { return (*at.first(outworkp_v.query(notice)))[outworkp.rem]; },
         [](int run) { return QString("加工 %1").arg(run); }},
        {"a deduction's remark beside a settlement", deductions, deduction,
         [](Draft& draft, int run) { draft.header().set(outsub.remark, QString("扣款 %1").arg(run)); },
         [=](sample::Clerk& clerk, Store& at) {
             // Dated one month after the deduction, so that the settlement comes later than what
             // it settles: a deduction of 15 March is settled on 15 April. Qt moves a day that
             // does not exist back to the month's end, so 31 January becomes the last day of
             // February.
             clerk.settle((*at.find(outsub.tradeno, deduction))[outsub.supno],
                          at.find(outsub.tradeno, deduction)->value(outsub.datadate).date().addMonths(1));
         },
         [=](Store& at) { return (*at.find(outsub.tradeno, deduction))[outsub.remark]; },
         [](int run) { return QString("扣款 %1").arg(run); }},
        {"a material's name beside a slip that picks it", goodsMaster, material,
         [](Draft& draft, int run) { draft.header().set(goods.goodname, QString("材料 %1").arg(run)); },
         [=, this](sample::Clerk& clerk, Store& at) {
             clerk.returnMaterial(*at.find(manucmd.tradeno, order), today());
         },
         [=](Store& at) { return (*at.find(goods.goodno, material))[goods.goodname]; },
         [](int run) { return QString("材料 %1").arg(run); }},
    };
    // Counts on through all the cases and is not set back. The first case has runs 1 to 4 and the
    // second 5 to 8, so the second types the quantities 105 to 108 and no two runs expect the same
    // value.
    int run = 0;
    for (const Case& meeting : cases) {
        for (const std::vector<int>& order : interleavings({3, 1})) {
            ++run;
            Desk editor(workstation(1));
            Session& poster = workstation(2);
            const Meeting met =
                meet({edits("A", editor, meeting.screen, meeting.number,
                            [&](Draft& draft) { meeting.change(draft, run); }),
                      posts("B", poster, catalogue_,
                            [&](sample::Clerk& clerk) { meeting.post(clerk, poster.store()); })},
                     order);
            SCOPED_TRACE((meeting.name + ": " + met.order()).toStdString());
            EXPECT_THAT(met.refused, testing::Each(QString()));
            // Read through the firm's session after both parts are done. It must show the editor's
            // value in all four orders, also where the other document was posted between opening
            // and saving; the balance check then shows that the posting was kept too.
            EXPECT_EQ(meeting.kept(store()), meeting.expected(run));
            expectBalanced(met);
        }
    }
}

TEST_F(Meetings, TwoClerksChangingOtherFieldsOfOneRecordAreBothKept) {
    const Screens& at = screens();
    struct Case {
        QString name;
        const Screen& screen;
        QString number;
        // Two different fields of one record. Both take text, since the test writes an "A" or "B"
        // followed by the run number into them, and both must lie in the table of the screen's
        // key, because one stored record is read for both.
        Field mine, theirs;
    };
    const std::vector<Case> cases{
        {"goods", at.goodsMaster, catalogue_.parts.value(0), goods.goodname, goods.spec},
        {"customer", at.customers, catalogue_.customers.value(0), ctm.ctmname, ctm.tel1},
        {"supplier", at.suppliers, catalogue_.subcontractors.value(0), sup.supname, sup.tel1},
        {"production line", at.productionLines, (*store().first(from(workline)))[workline.line_no],
         workline.linename, workline.rem},
        {"order", at.orders, anyWith(manucmd.tradeno, manucmdi.tradeno), manucmd.checkman, manucmd.rem},
        {"picking slip", at.slips, anyWith(mop.mopno, mopitem.mopno), mop.checkman, mop.rem},
        {"receipt of products", at.receipts, anyWith(finp.inpno, inpitem.inpno), finp.checkman, finp.rem},
    };
    int run = 0;
    for (const Case& meeting : cases) {
        // In contrast to two clerks who change the same remark, all 20 orders must pass here, the
        // 18 overlapping ones included. A conflict is a matter of the field, not of the record.
        for (const std::vector<int>& order : interleavings({3, 3})) {
            const QString value = QString::number(++run);
            Desk first(workstation(1));
            Desk second(workstation(2));
            const Meeting met =
                meet({edits("A", first, meeting.screen, meeting.number,
                            [&](Draft& draft) { draft.header().set(meeting.mine, "A" + value); }),
                      edits("B", second, meeting.screen, meeting.number,
                            [&](Draft& draft) { draft.header().set(meeting.theirs, "B" + value); })},
                     order);
            SCOPED_TRACE((meeting.name + ": " + met.order()).toStdString());
            EXPECT_THAT(met.refused, testing::Each(QString()));
            // Looks the record up by the screen's key in the fields' own table, which works for
            // master records and documents alike.
            const Record stored =
                *store().first(from(*meeting.mine.table()).where(meeting.screen.key == meeting.number));
            EXPECT_EQ(stored.value(meeting.mine).text(), "A" + value);
            EXPECT_EQ(stored.value(meeting.theirs).text(), "B" + value);
            expectBalanced(met);
        }
    }
}

/// Starts a new order like an existing one and saves it under the next number, in two steps.
Part entersAnOrder(const QString& name, Desk& desk, const Record& like, QStringList& numbers) {
    return {name,
            {{"starts an order",
              [&desk, like] {
                  // The draft exists from this step on but has no number yet. Only three fields
                  // are taken from the existing order; its key is left out on purpose, as the new
                  // order gets its own at saving.
                  desk.draft = std::make_unique<Draft>(desk.session.store(), manucmd_v);
                  desk.draft->startNew();
                  desk.draft->header().assign(like, {manucmd.goodno, manucmd.pshipqty, manucmd.datadate});
              }},
             {"saves", [&desk, &numbers] {
                  Draft& draft = *desk.draft;
                  const Settings& settings = desk.session.settings();
                  // The number is taken here and not when the order is started, so two clerks who
                  // both have an order on screen cannot have been shown the same one. Taking and
                  // saving are one step in the meeting, with the numbers drawn for the date in the
                  // draft's header.
                  draft.header().set(manucmd.tradeno, kOrderNumbering.take(draft.store(), settings,
                                                                           draft.header()[manucmd.datadate]));
                  draft.save();
                  // Noted only after the save has gone through. A refusal leaves by an exception
                  // before this line, so the list stays short and the check for three numbers
                  // shows it.
                  numbers << draft.header()[manucmd.tradeno];
              }}}};
}

TEST_F(Meetings, NewDocumentsEnteredAtOnceNeverShareANumber) {
    const Record like = *store().find(manucmd.tradeno, anyWith(manucmd.tradeno, manucmdi.tradeno));
    // Three parts of two steps give 6!/(2!·2!·2!) = 90 orders, under the limit of 200, so all are
    // run and 270 orders are entered into the one store.
    for (const std::vector<int>& order : interleavings({2, 2, 2})) {
        Desk first(workstation(1));
        Desk second(workstation(2));
        Desk third(workstation(3));
        QStringList numbers;
        const Meeting met =
            meet({entersAnOrder("A", first, like, numbers), entersAnOrder("B", second, like, numbers),
                  entersAnOrder("C", third, like, numbers)},
                 order);
        SCOPED_TRACE(met.order().toStdString());
        EXPECT_THAT(met.refused, testing::Each(QString()));
        ASSERT_EQ(numbers.size(), 3);
        EXPECT_EQ(QSet<QString>(numbers.begin(), numbers.end()).size(), 3) << numbers.join(' ').toStdString();
        // Different numbers in the list are not enough: each must also stand in the store exactly
        // once, so that no save has replaced another's order or been stored twice.
        for (const QString& number : numbers)
            EXPECT_EQ(store().count(manucmd, manucmd.tradeno == number), 1) << number.toStdString();
        expectBalanced(met);
    }
}

TEST_F(Meetings, AnEditOfADocumentThatAnotherDeletesIsRefusedOnlyOnceItIsGone) {
    const Screen& slips = screens().slips;
    const Record order = *store().find(manucmd.tradeno, anyWith(manucmd.tradeno, manucmdi.tradeno));
    sample::Dice dice(3);
    sample::Clerk clerk(store(), firm().settings(), catalogue_, dice);
    // Four orders, of which one starts with the delete and is passed over. In two of the other
    // three the slip is gone before A saves; in the last one A saves first and B then deletes the
    // changed slip.
    for (const std::vector<int>& steps : interleavings({3, 1})) {
        if (steps.front() == 1)
            continue; // deleted before it was opened: there is nothing to edit
        // Each run gets a new slip, because the delete takes it away. The order it belongs to is
        // the same throughout.
        const QString number = clerk.returnMaterial(order, today())[mop.mopno];
        Desk editor(workstation(1));
        Session& other = workstation(2);
        const Part deletes{"B", {{"deletes " + number, [&other, number] {
                                      // Opens, loads and deletes in one step, so this clerk has
                                      // seen the slip as it stands at that moment, with A's change
                                      // if A has saved. The lines have to be loaded first, as the
                                      // postings are worked out from them.
                                      Draft slip(other.store(), mop_v);
                                      addSlipLines(slip);
                                      ASSERT_TRUE(slip.cursor().seek(mop.mopno, number));
                                      slip.loadLines();
                                      deleteDocument(slip, postingsOfSlip);
                                  }}}};
        const Meeting met = meet({edits("A", editor, slips, number,
                                        [](Draft& draft) { draft.lines()[0][0].set(mopitem.mopqty, 3); }),
                                  deletes},
                                 steps);
        SCOPED_TRACE(met.order().toStdString());
        // A step is noted before it is run, so "A saves" is in the list even when that save is
        // refused. Both searches therefore find their step and the positions can be compared.
        const bool goneFirst = met.ran.indexOf("B deletes " + number) < met.ran.indexOf("A saves");
        EXPECT_EQ(met.refused[0], goneFirst ? "這張單據已被其他使用者修改或刪除" : "");
        EXPECT_EQ(met.refused[1], "");
        EXPECT_FALSE(store().contains(mop.mopno, number)) << "the delete stands";
        expectBalanced(met);
    }
}

/// A value for a field that no one has typed before: a text, or a number.
Value typed(const Field& field, const QString& side, int run) {
    // The two sides never type the same number in one run, and no number is zero: A gets 1 to 50
    // and B 51 to 100. In run 7 that is 8 and 58, or the texts "A7" and "B7". The value also
    // changes from one run to the next, so each run has something to save.
    return field.kind() == Value::Kind::Number ? Value(run % 50 + (side == "A" ? 1 : 51))
                                               : Value(side + QString::number(run));
}

/// A document with lines in one of its sets, and two fields of those lines that the screen lets a clerk type.
struct LineCase {
    QString name;
    const Screen& screen;
    // The place of the set among the draft's lines, in the order the screen adds them: a notice
    // has its products at 0 and its materials at 1.
    int set;
    // Not the table itself but the line's field that holds the document's key. It gives both:
    // comparing it finds one document's lines, and its table() is the table they are stored in.
    Field table;
    Field mine, theirs;
    /// What the header works out from the lines, as it is stored now: the worked-out value, and the one that
    /// the stored lines give.
    std::function<std::pair<Decimal, Decimal>(Session&, const QString& number)> workedOut = {};
};

std::vector<LineCase> lineCases() {
    const Screens& at = screens();
    return {
        {"order materials", at.orders, 0, manucmdi.tradeno, manucmdi.work_no, manucmdi.needqty},
        {"picking slip", at.slips, 0, mopitem.mopno, mopitem.batchno, mopitem.mopqty},
        {"receipt of products", at.receipts, 0, inpitem.inpno, inpitem.reason, inpitem.inpqty},
        {"inspection return", at.inspectionReturns, 0, chkinpi.tradeno, chkinpi.reason, chkinpi.tradeqty},
        {"notice products", at.notices, 0, outworkp.tradeno, outworkp.rem, outworkp.tradeqty},
        {"notice materials", at.notices, 1, outworki.tradeno, outworki.rem, outworki.needqty},
        {"material issue", at.issues, 0, outmopi.mopno, outmopi.rem, outmopi.mopqty},
        {"subcontractor receipt", at.supplierReceipts, 0, outinpp.inpno, outinpp.salcno, outinpp.inpqty,
         [](Session& session, const QString& number) {
             // The lines are read from the store again and added up with the same charge rules
             // that the session's settings give, so the header's amount is checked against the
             // stored lines and not against either clerk's draft.
             const Lines lines(session.store().select(outinpp_v.query(number)));
             return std::pair{(*session.store().find(outinp.inpno, number))[outinp.amount],
                              processingCharge(session.settings()).total(lines)};
         }},
        {"subcontractor receipt materials", at.supplierReceipts, 1, outinpi.inpno, outinpi.rem,
         outinpi.mopqty},
        {"deduction", at.deductions, 0, ositem.tradeno, ositem.rem, ositem.tradeqty,
         [](Session& session, const QString& number) {
             const Lines lines(session.store().select(ositem_v.query(number)));
             return std::pair{(*session.store().find(outsub.tradeno, number))[outsub.amount],
                              deductionCharge(session.settings()).total(lines)};
         }},
        {"settlement", at.settlements, 0, cashotra.cashino, cashotra.tdis, cashotra.tpay},
        {"bill of materials", at.bills, 0, bitem.prodno, bitem.desc2, bitem.bomqty},
        {"phrase group", at.phraseGroups, 0, phrase.phmstno, phrase.phraseno, phrase.phrasename},
    };
}

/// Opens the document and, a step at a time, changes its lines and saves.
Part worksOnLines(const QString& name, Desk& desk, const Screen& screen, const QString& number, int set,
                  const std::vector<std::pair<QString, std::function<void(Lines&)>>>& changes) {
    // Builds one step for opening, one for each change and one for saving. With a single change
    // that makes three, which the step counts given to interleavings must match: an order with
    // more steps for this part would run past the end of its list.
    Part part{name, {{"opens " + number, [&desk, &screen, number, set] {
                          desk.draft = screen.open(desk.session);
                          ASSERT_TRUE(desk.draft->cursor().seek(screen.key, number));
                          desk.draft->loadLines();
                          // Set only after loading, and read by the changing steps when they run,
                          // not when the part is built. At building time there is no draft and the
                          // pointer is still null.
                          desk.lines = &desk.draft->lines()[set];
                      }}}};
    for (const auto& [step, change] : changes)
        part.steps.emplace_back(step, [&desk, change] { change(*desk.lines); });
    part.steps.emplace_back("saves", [&desk, &screen] {
        // Rows left empty are dropped before the rest are stamped, so that only lines meant to be
        // stored are prepared and saved.
        desk.draft->dropEmptyLines();
        desk.draft->stampLines();
        screen.save(*desk.draft, desk.session);
    });
    return part;
}

/// Copies a line to the end, as the grid does, which numbers the lines by their place.
void copyLine(Lines& lines, int row) {
    lines.appendCopyOf(row);
    lines.renumber();
}

/// Deletes a line as the grid does where the settings have the others numbered again.
void deleteLine(Lines& lines, int row) {
    lines.remove(row);
    lines.renumber();
}

/// The document's lines in that set, in the order that the screen shows them.
RowSet linesOf(Session& session, const LineCase& meeting, const QString& number) {
    // Opens a draft of its own each time, so it shows what is stored now. An unknown number gives
    // an empty set of the right shape, and the returned rows do not depend on the draft, which
    // ends here.
    const std::unique_ptr<Draft> draft = meeting.screen.open(session);
    if (!draft->cursor().seek(meeting.screen.key, number))
        return RowSet(meeting.table.table()->shape());
    draft->loadLines();
    return draft->lines()[meeting.set].rows();
}

/// Where the line with this id is shown; past the last when it is not.
int rowOf(const Lines& lines, RowId id) {
    // Clerks find their line by id because its place can move: another clerk's copy or delete,
    // loaded at opening, shifts the rows. When the id is missing the result equals lines.size(),
    // so callers who cannot be sure of the line have to compare before using it.
    return int(std::ranges::find(lines, id, &Record::id) - lines.begin());
}

/// The stored line with this id, if it is there.
std::optional<Record> lineWithId(Store& store, const Field& table, RowId id) {
    return store.first(from(*table.table()).withId(id));
}

void expectSerialsOnce(Session& session, const LineCase& meeting, const QString& number) {
    Store& store = session.store();
    const std::unique_ptr<Draft> opened = meeting.screen.open(session);
    // Which field is the serial is written in the rules of the draft's line set. The reference
    // points into that draft, so the draft has to stay open until the loop is done. A set without
    // a serial has nothing that could repeat, and the check ends at once.
    const LineRules& rules = opened->lines()[meeting.set].rules();
    if (!rules.serial)
        return;
    QSet<int> serials;
    for (const Record& line : store.select(from(*meeting.table.table()).where(meeting.table == number))) {
        EXPECT_FALSE(serials.contains(line[*rules.serial])) << "serial " << line[*rules.serial] << " twice";
        serials.insert(line[*rules.serial]);
    }
}

/// Meetings on the lines of documents, each on one that has at least so many lines.
class LineMeetings : public Meetings {
protected:
    QString withLines(const LineCase& meeting, int count) {
        if (store().count(*meeting.table.table(), meeting.table != QString()) == 0) {
            // The sample firm returns nothing after inspection yet.
            sample::Dice dice(5);
            sample::Clerk clerk(store(), firm().settings(), catalogue_, dice);
            clerk.returnAfterInspection(
                *store().find(outwork.tradeno, anyWith(outwork.tradeno, outworkp.tradeno)), today());
        }
        // A receipt that a settlement has paid, whose total the lines then change: what is owed follows.
        std::function<bool(const Record&)> settled;
        // Holds for both cases of the supplier receipt, products and materials. For all other
        // screens the function stays empty, and any document with lines is taken.
        if (meeting.screen.key.is(outinp.inpno))
            settled = [](const Record& receipt) { return !receipt[outinp.clsmark].isEmpty(); };
        const QString number = anyWith(meeting.screen.key, meeting.table, settled);
        Desk desk(firm());
        const Part adds =
            worksOnLines("", desk, meeting.screen, number, meeting.set, {{"adds", [&](Lines& lines) {
                                                                              // Fills the set up to the count with copies of its
                                                                              // first line: one line and a count of 2 give one
                                                                              // copy. A document that already has enough lines
                                                                              // gets none, and its lines are never cut down.
                                                                              while (lines.size() < count)
                                                                                  lines.appendCopyOf(0);
                                                                          }}});
        // Called directly and not through meet, which would catch a refusal and only note it. Here
        // a refusal leaves the function and fails the test, as the meeting would have nothing
        // sound to start from.
        for (const auto& [step, action] : adds.steps)
            action();
        return number;
    }
};

TEST_F(LineMeetings, LinesChangedAddedAndDeletedByTwoClerksAtOnceAreAllKept) {
    for (const LineCase& meeting : lineCases()) {
        const QString number = withLines(meeting, 2);
        int run = 0;
        for (const std::vector<int>& order : interleavings({3, 3})) {
            ++run;
            Desk first(workstation(1));
            Desk second(workstation(2));
            // Read anew for each run, because the run before has deleted the last line and added
            // another. The first line stays the same one throughout.
            const RowSet lines = linesOf(firm(), meeting, number);
            const RowId changed = lines[0].id();
            // Differs from the first line only because the document has at least two. With one
            // line, both clerks would work on the line that B deletes, and the save that comes
            // later would have to be refused.
            const RowId deleted = lines[lines.size() - 1].id();
            const int before = lines.size();
            const Meeting met =
                meet({worksOnLines("A", first, meeting.screen, number, meeting.set,
                                   {{"changes the first line and adds a copy of it",
                                     [&](Lines& lines) {
                                         // A changes its field first and then copies, so the copy
                                         // carries A's value too. Only the first line is compared
                                         // below, and it is found by its id, so the copy cannot be
                                         // mistaken for it.
                                         const int line = rowOf(lines, changed);
                                         lines[line].set(meeting.mine, typed(meeting.mine, "A", run));
                                         copyLine(lines, line);
                                     }}}),
                      worksOnLines("B", second, meeting.screen, number, meeting.set,
                                   {{"changes the first line and deletes the last",
                                     [&](Lines& lines) {
                                         lines[rowOf(lines, changed)].set(meeting.theirs,
                                                                          typed(meeting.theirs, "B", run));
                                         deleteLine(lines, rowOf(lines, deleted));
                                     }}})},
                     order);
            SCOPED_TRACE((meeting.name + ": " + met.order()).toStdString());
            EXPECT_THAT(met.refused, testing::Each(QString())) << "each touched what the other left alone";
            // Falls back to an empty record when the line is missing, so the comparisons below
            // fail with a readable message where reading an empty optional would be undefined.
            const Record line =
                lineWithId(store(), meeting.table, changed).value_or(Record(*meeting.table.table()));
            EXPECT_EQ(line.value(meeting.mine), typed(meeting.mine, "A", run));
            EXPECT_EQ(line.value(meeting.theirs), typed(meeting.theirs, "B", run));
            EXPECT_FALSE(lineWithId(store(), meeting.table, deleted)) << "the deleted line stays deleted";
            // The number stays the same in each run, since A adds one and B deletes one: from 3
            // lines to 4 and back to 3, in whichever order the saves come. A save that rewrote all
            // lines from its own draft would show here.
            EXPECT_EQ(store().count(*meeting.table.table(), meeting.table == number), before)
                << "one line added and one deleted";
            expectSerialsOnce(firm(), meeting, number);
            if (meeting.workedOut) {
                // Both clerks may have changed what the total depends on, each without seeing the
                // other's lines. The later save therefore has to add up the merged lines, not
                // those it opened.
                const auto [stored, fromLines] = meeting.workedOut(firm(), number);
                EXPECT_EQ(stored, fromLines) << "the header's total follows the lines as stored";
            }
            expectBalanced(met);
        }
    }
}

TEST_F(LineMeetings, TwoClerksChangingOneValueOfALineAreRefusedAtTheLaterSaveWhichKeepsItsTyping) {
    for (const LineCase& meeting : lineCases()) {
        const QString number = withLines(meeting, 2);
        int run = 0;
        for (const std::vector<int>& order : interleavings({3, 3})) {
            ++run;
            Desk first(workstation(1));
            Desk second(workstation(2));
            // The second line, which is there because the document was given at least two.
            const RowId line = linesOf(firm(), meeting, number)[1].id();
            // Makes the typing step for one side. The side is copied into the inner function
            // because the argument ends with this call, while the line, the case and the run are
            // read when the step is run.
            const auto types = [&](const QString& side) {
                return [&, side](Lines& lines) {
                    lines[rowOf(lines, line)].set(meeting.mine, typed(meeting.mine, side, run));
                };
            };
            const Meeting met = meet(
                {worksOnLines("A", first, meeting.screen, number, meeting.set, {{"types", types("A")}}),
                 worksOnLines("B", second, meeting.screen, number, meeting.set, {{"types", types("B")}})},
                order);
            SCOPED_TRACE((meeting.name + ": " + met.order()).toStdString());
            const bool overlap = met.overlapped(number);
            const int later = order.back();
            // The clerk who saves last, and whose typing must be stored at the end in either
            // branch: at once when the two were apart, or by a second save when they overlapped.
            const QString side = later == 0 ? "A" : "B";
            if (!overlap) {
                EXPECT_THAT(met.refused, testing::Each(QString()));
            } else {
                EXPECT_EQ(met.refused[1 - later], "");
                EXPECT_EQ(met.refused[later], "這張單據已被其他使用者修改或刪除");
                const std::optional<Record> stored = lineWithId(store(), meeting.table, line);
                ASSERT_TRUE(stored);
                EXPECT_EQ(stored->value(meeting.mine), typed(meeting.mine, later == 0 ? "B" : "A", run))
                    << "the earlier save stands";
                // The refused clerk still sees the typing, over what the other stored: a second save takes
                // it.
                Desk& refused = later == 0 ? first : second;
                // Searches the refused clerk's own lines, not the store. The line must still be
                // there and must hold what was typed, although the store holds the other's value
                // by now.
                const auto shown = std::ranges::find(*refused.lines, line, &Record::id);
                ASSERT_NE(shown, refused.lines->end());
                EXPECT_EQ(shown->value(meeting.mine), typed(meeting.mine, side, run));
                // The same draft is saved again without being opened anew or typed into. It
                // succeeds only if the refusal has brought the draft up to date with the other's
                // save; another refusal would leave the test as an exception.
                meeting.screen.save(*refused.draft, refused.session);
            }
            const std::optional<Record> stored = lineWithId(store(), meeting.table, line);
            ASSERT_TRUE(stored);
            EXPECT_EQ(stored->value(meeting.mine), typed(meeting.mine, side, run))
                << "the later typing is kept";
            expectBalanced(met);
        }
    }
}

TEST_F(LineMeetings, ALineThatOneClerkDeletesAndAnotherChangesIsNeverLostUnseen) {
    for (const LineCase& meeting : lineCases()) {
        const QString number = withLines(meeting, 1);
        int run = 0;
        for (const std::vector<int>& order : interleavings({3, 3})) {
            ++run;
            // Each run meets on a line of its own, added last.
            Desk adds(firm());
            const Part added = worksOnLines("", adds, meeting.screen, number, meeting.set,
                                            {{"adds", [](Lines& lines) { copyLine(lines, 0); }}});
            for (const auto& [step, action] : added.steps)
                action();
            // The line just added is taken to be the one with the highest id. Lines kept from
            // earlier runs are still in the document, but they have lower ids and play no part in
            // this run.
            RowId line = 0;
            for (const Record& stored : linesOf(firm(), meeting, number))
                line = std::max(line, stored.id());
            Desk first(workstation(1));
            Desk second(workstation(2));
            const Meeting met =
                meet({worksOnLines("A", first, meeting.screen, number, meeting.set,
                                   {{"deletes the new line",
                                     [&](Lines& lines) {
                                         if (const int at = rowOf(lines, line); at < lines.size())
                                             deleteLine(lines, at);
                                     }}}),
                      worksOnLines("B", second, meeting.screen, number, meeting.set,
                                   {{"changes the new line",
                                     [&](Lines& lines) {
                                         // When A has saved before B opens, the line is already
                                         // gone and rowOf gives the number of lines. B then
                                         // changes nothing, and a save without a change is not
                                         // refused, as the check for the orders that are apart
                                         // expects.
                                         if (const int at = rowOf(lines, line); at < lines.size())
                                             lines[at].set(meeting.mine, typed(meeting.mine, "B", run));
                                     }}})},
                     order);
            SCOPED_TRACE((meeting.name + ": " + met.order()).toStdString());
            const bool overlap = met.overlapped(number);
            if (!overlap) {
                EXPECT_THAT(met.refused, testing::Each(QString()));
            } else {
                const int later = order.back();
                EXPECT_EQ(met.refused[1 - later], "");
                EXPECT_EQ(met.refused[later], "這張單據已被其他使用者修改或刪除");
            }
            // Apart, the delete comes last or the change went to the line that is last by then. Together,
            // the earlier save stands: the change when the delete was refused, else the delete.
            const std::optional<Record> stored = lineWithId(store(), meeting.table, line);
            // True for 9 of the 20 orders: ten end with A's save, and one of those is B's whole
            // part followed by A's, where the delete goes through. In the nine, B's change was
            // stored first, so A may not delete a line it has not seen in that state.
            EXPECT_EQ(stored.has_value(), overlap && order.back() == 0);
            if (stored) {
                EXPECT_EQ(stored->value(meeting.mine), typed(meeting.mine, "B", run));
            }
            expectSerialsOnce(firm(), meeting, number);
            expectBalanced(met);
        }
    }
}

TEST_F(Meetings, EveryNumberedDocumentGivesEachNumberOnceWhileTheCounterIsSetMeanwhile) {
    const QStringList modes{"0", "2", "3"};
    for (const NumberedDocument& document : numberedDocuments()) {
        for (const QString& mode : modes) {
            Settings settings = firm().settings();
            // The mode and the prefix are set on the settings that are handed to take, so each of
            // the documents is tried in each mode without going through the firm's settings
            // screen.
            settings.set(document.numbering.places.mode(), mode);
            settings.set(document.numbering.places.prefix(), "Q");
            if (document.numbering.mode(settings) == Numbering::Mode::Typed)
                continue;
            // A day has 99 numbers, shared by some documents: the dated modes run fewer orders.
            const bool continuous = document.numbering.mode(settings) == Numbering::Mode::Continuous;
            // The continuous mode runs steps of 2, 2 and 1, which give 5!/(2!·2!·1!) = 30 orders,
            // and the limit of 30 lets all of them through. In the dated modes the third part has
            // 0 steps and never appears in an order, which leaves 4!/(2!·2!) = 6, again all of
            // them.
            for (const std::vector<int>& order :
                 interleavings({2, 2, continuous ? 1 : 0}, continuous ? 30 : 6)) {
                QStringList numbers;
                const auto takes = [&](const QString& name, Session& session) {
                    // Both workstations append to one list, and each takes twice, so the test
                    // covers two numbers for one session as well as numbers for two. Taking stores
                    // no document.
                    const auto take = [&] {
                        numbers << document.numbering.take(session.store(), settings, today());
                    };
                    return Part{name, {{"takes", take}, {"takes again", take}}};
                };
                // The administrator moves the continuous counter on by a hundred.
                const Part sets{"C",
                                {{"sets the counter", [&] {
                                      Store& at = workstation(3).store();
                                      const Text& counter = *document.numbering.counter;
                                      // The first character is the prefix and the rest is the
                                      // count. A counter at "Q0012" gives 12 + 99 = 111, from
                                      // which numberAfter goes one further. A counter that was
                                      // never set gives an empty text: the prefix is filled in as
                                      // Q and the count starts from 0.
                                      const QString last = lastNumber(at, counter);
                                      setLastNumber(at, counter,
                                                    numberAfter(last.left(1).leftJustified(1, u'Q'),
                                                                QString::number(last.mid(1).toInt() + 99),
                                                                document.numbering.digits));
                                  }}}};
                const Meeting met =
                    meet({takes("A", workstation(1)), takes("B", workstation(2)), sets}, order);
                SCOPED_TRACE((document.caption + " in mode " + mode + ": " + met.order()).toStdString());
                EXPECT_THAT(met.refused, testing::Each(QString()));
                // Each part takes two, so four numbers in all, which must all differ. This also
                // has to hold when the counter was moved between two takings.
                ASSERT_EQ(numbers.size(), 4);
                EXPECT_EQ(QSet<QString>(numbers.begin(), numbers.end()).size(), 4)
                    << numbers.join(' ').toStdString();
            }
        }
    }
    // Once at the end is enough, as the runs above only take numbers and move counters. There is
    // no single meeting to name, so an empty one is passed.
    expectBalanced({});
}

/// A small table that a grid keeps whole, and its code and name.
struct WholeTable {
    QString name;
    const View& view;
    // The code identifies a row and may be stored once; the title is the free text the clerks
    // change.
    Text code, title;
    QString caption;
};

/// Reads the whole table, changes it as `change` does and saves it, as its grid does, in three steps.
Part editsTable(const QString& name, Session& session, std::optional<Lines>& lines, const WholeTable& table,
                const std::function<void(Lines&)>& change) {
    return {name,
            {{"opens",
              [&] {
                  // Made at this step's turn and then read in full. A row without a code counts as
                  // empty, so it is dropped before saving. The lines live in the caller's
                  // optional, because the test goes on working with them after the meeting.
                  lines.emplace(session.store(), table.view, LineRules{.isEmpty = without(table.code)});
                  lines->requery();
              }},
             {"changes it", [&, change] { change(*lines); }},
             {"saves", [&] {
                  // The check for repeated codes is handed to saveTable as a callback and not run
                  // beforehand, so that it is part of the save. In its own step earlier, another
                  // clerk could store the same code after the check had passed.
                  lines->dropEmptyLines();
                  // As the grid's screen checks them.
                  saveTable(session.store(), *lines,
                            [&] { refuseRepeated(session.store(), *lines, table.code, table.caption); });
              }}}};
}

TEST_F(Meetings, TwoClerksEditingOneWholeTableKeepEachOthersRowsAndNeverStoreACodeTwice) {
    const std::vector<WholeTable> tables{
        {"stock rooms", stock_v, stock.stno, stock.stname, "庫別代號"},
        {"process steps", workno_v, workno.work_no, workno.workname, "工序代號"},
    };
    for (const WholeTable& table : tables) {
        // Two rows to change, whatever the sample firm holds.
        for (const QString code : {"Y1", "Y2"}) {
            // The rows are added only where they are missing, as a second row with the same code
            // would spoil the lookups below. Each clerk changes one of the two, so these changes
            // alone would never conflict.
            if (!store().contains(table.code, code))
                store().insert(Record(*table.code.table()).set(table.code, code).set(table.title, code));
        }
        int run = 0;
        for (const std::vector<int>& order : interleavings({3, 3})) {
            ++run;
            std::optional<Lines> first, second;
            // Finds the row by the id of the stored record with that code and not by its place,
            // since the rows added in earlier runs are in the table too.
            const auto named = [&](const QString& code) {
                return [&, code](Lines& lines, const QString& title) {
                    lines[rowOf(lines, store().find(table.code, code)->id())].set(table.title, title);
                };
            };
            // A new code for each run, Z1 to Z20, which both clerks add. The earlier runs leave
            // theirs in the table.
            const QString added = QString("Z%1").arg(run);
            const Meeting met =
                meet({editsTable("A", workstation(1), first, table,
                                 [&](Lines& lines) {
                                     named("Y1")(lines, QString("A%1").arg(run));
                                     lines.append().set(table.code, added).set(table.title, "A");
                                 }),
                      editsTable("B", workstation(2), second, table,
                                 [&](Lines& lines) {
                                     named("Y2")(lines, QString("B%1").arg(run));
                                     lines.append().set(table.code, added).set(table.title, "B");
                                 })},
                     order);
            SCOPED_TRACE((table.name + ": " + met.order()).toStdString());
            // Both added the one code: the later save is refused, and the typing stays.
            const auto at = [&](const QString& step) { return met.ran.indexOf(step); };
            // Unlike a changed field, a repeated code is refused in all 20 orders, also where the
            // two were apart, so there is no case without a refusal. The message has to name the
            // code, so that the clerk can find the row.
            const int later = at("A saves") < at("B saves") ? 1 : 0;
            EXPECT_EQ(met.refused[1 - later], "");
            EXPECT_THAT(met.refused[later].toStdString(), testing::HasSubstr(added.toStdString()));
            EXPECT_EQ(store().count(*table.code.table(), table.code == added), 1) << "a code is stored once";
            EXPECT_EQ((*store().find(table.code, added))[table.title], later == 0 ? "B" : "A");
            Lines& refused = *(later == 0 ? first : second);
            const int repeated =
                int(std::ranges::find(refused, added, [&](const Record& row) { return row[table.code]; }) -
                    refused.begin());
            ASSERT_LT(repeated, refused.size());
            // Without the repeated row, a second save keeps the rest of what that clerk typed.
            refused.remove(repeated);
            // Saved from the lines that the refusal left behind. Passing means that the refused
            // save neither lost the clerk's other changes nor stored part of them in a way that
            // gets in the way now.
            saveTable(workstation(later + 1).store(), refused);
            // Both titles carry this run's number, so each clerk's change to a row of its own was
            // stored, and the second save has not put back the title that the other had changed.
            EXPECT_EQ((*store().find(table.code, "Y1"))[table.title], QString("A%1").arg(run));
            EXPECT_EQ((*store().find(table.code, "Y2"))[table.title], QString("B%1").arg(run));
            EXPECT_EQ(store().count(*table.code.table(), table.code == added), 1);
            expectBalanced(met);
        }
    }
}

TEST_F(Meetings, AnEditOfAnyRecordThatAnotherDeletesIsRefusedOnceItIsGoneAndNothingOfItComesBack) {
    const Screens& at = screens();
    // Uses the shared screen's opening and saving and replaces only the delete, because a
    // settlement's delete has to go with its postings. The material issue below does the same and
    // also needs the session's settings.
    const Screen settlements{
        at.settlements.key, at.settlements.open, at.settlements.save,
        [](Draft& draft, const Session&) { deleteDocument(draft, postingsOfSettlement); }};
    const Screen issues{at.issues.key, at.issues.open, at.issues.save,
                        [](Draft& draft, const Session& session) {
                            deleteDocument(draft, [&](const Document& issue) {
                                return postingsOfIssue(issue, session.settings().lotsOn());
                            });
                        }};
    struct Case {
        QString name;
        const Screen& screen;
        QString like;
        Field typed;
        // Which of the two texts the refusal must be. The cases without lines expect the one for a
        // record, those with lines the one for a document.
        QString refusal;
    };
    const QString record = "這筆資料已被其他使用者修改或刪除";
    const QString document = "這張單據已被其他使用者修改或刪除";
    const std::vector<Case> cases{
        {"goods", at.goodsMaster, catalogue_.parts.value(0), goods.goodname, record},
        {"customer", at.customers, catalogue_.customers.value(0), ctm.ctmname, record},
        {"production line", at.productionLines, (*store().first(from(workline)))[workline.line_no],
         workline.linename, record},
        {"bill of materials", at.bills, anyWith(bom.prodno, bitem.prodno), bom.stdqty, document},
        {"phrase group", at.phraseGroups, anyWith(phmst.phmstno, phrase.phmstno), phmst.datadate, document},
        {"deduction", at.deductions, anyWith(outsub.tradeno, ositem.tradeno), outsub.remark, document},
        {"settlement", settlements, anyWith(cashout.cashino, cashotra.cashino), cashout.monthsec, document},
        {"material issue", issues, anyWith(outmop.mopno, outmopi.mopno), outmop.rem, document},
    };
    int run = 0;
    for (const Case& meeting : cases) {
        for (const std::vector<int>& steps : interleavings({3, 1})) {
            if (steps.front() == 1)
                continue; // deleted before it was opened: there is nothing to edit
            // A record of its own for each run: a copy of the sample's, lines and all, saved by its screen.
            const QString number = QString("DX%1").arg(++run);
            {
                const std::unique_ptr<Draft> original = meeting.screen.open(firm());
                ASSERT_TRUE(original->cursor().seek(meeting.screen.key, meeting.like));
                original->loadLines();
                const std::unique_ptr<Draft> copy = meeting.screen.open(firm());
                copy->startNew();
                // The key has to be set after the assignment, which brings the original's key
                // along with the other fields. The lines follow set by set and are stamped
                // afterwards; a master record has no sets, and the loop does nothing.
                copy->header().assign(original->header()).set(meeting.screen.key, number);
                for (size_t set = 0; set < copy->lines().size(); ++set)
                    copy->lines()[set].replaceWith(original->lines()[set].rows());
                copy->stampLines();
                meeting.screen.save(*copy, firm());
            }
            Desk editor(workstation(1));
            Session& other = workstation(2);
            const Part deletes{"B", {{"deletes " + number, [&] {
                                          const std::unique_ptr<Draft> draft = meeting.screen.open(other);
                                          ASSERT_TRUE(draft->cursor().seek(meeting.screen.key, number));
                                          draft->loadLines();
                                          meeting.screen.erase(*draft, other);
                                      }}}};
            // Chosen by the kind of field, so that one test serves texts, numbers and dates. Run
            // 10 gives the date ten days back, the number 10 or the text "X10"; as the run counts
            // on, no value comes twice.
            const Value typed = meeting.typed.kind() == Value::Kind::Date ? Value(today().addDays(-run))
                                : meeting.typed.kind() == Value::Kind::Number
                                    ? Value(run)
                                    : Value(QString("X%1").arg(run));
            const Meeting met = meet({edits("A", editor, meeting.screen, number,
                                            [&](Draft& draft) { draft.header().set(meeting.typed, typed); }),
                                      deletes},
                                     steps);
            SCOPED_TRACE((meeting.name + ": " + met.order()).toStdString());
            // Gone first in two of the three orders. In the third A saves before the delete, so
            // neither is refused, and the delete takes the record with A's change in it.
            const bool goneFirst = met.ran.indexOf("B deletes " + number) < met.ran.indexOf("A saves");
            EXPECT_EQ(met.refused[0], goneFirst ? meeting.refusal : "");
            EXPECT_EQ(met.refused[1], "");
            EXPECT_FALSE(store().contains(meeting.screen.key, number)) << "the delete stands";
            // Goes through every line set of the editor's draft and looks for stored lines that
            // still name the deleted document. A refused save that had written its lines before it
            // noticed the missing header would leave some behind.
            for (const Lines& lines : editor.draft->lines()) {
                const Field& owner = *lines.view().parameterField();
                EXPECT_EQ(store().count(*owner.table(), owner == number), 0)
                    << "no line comes back without it";
            }
            if (goneFirst) {
                // Looked at only when A was refused: the draft must still hold the typed value, so
                // that the clerk can see what was not stored.
                EXPECT_EQ(editor.draft->header().value(meeting.typed), typed) << "the typing stays on screen";
            }
            expectBalanced(met);
        }
    }
}

} // namespace
} // namespace pdvex::test
