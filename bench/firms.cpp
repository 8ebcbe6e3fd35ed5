/*
 * Keeps the benchmark's firms on disk and drives the whole program on them. folderOf() has the
 * sample program make a firm if none is kept, then copies it once a run, and the map behind
 * copies() hands later callers the same folder. A Workstation starts the application on that copy
 * and adds the product that its orders use. The fill methods leave a document unsaved, save() ends
 * at a question box, and stop() has to answer that box before other work goes on.
 */
#include "firms.h"

#include "app/application/all_screens.h"
#include "platform/desktop/system_desktop.h"
#include "platform/store/store.h"
#include "schema/bills.h"
#include "schema/goods.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include <filesystem>
#include <iostream>
#include <map>

namespace pdvex::bench {
namespace {

using namespace db;

/// The copies that this run works on.
std::map<Firm, QString>& copies() {
    static std::map<Firm, QString> made;
    return made;
}

void addProduct(Store& store) {
    // Workstations on the same firm share one copy, so a later one finds the product there
    // already.
    if (store.contains(goods.goodno, kProduct))
        return;
    Transaction transaction(store);
    store.insert(Record(goods).set(goods.goodno, kProduct));
    for (int i = 1; i <= kComponents; ++i)
        store.insert(Record(bitem)
                         .set(bitem.prodno, kProduct)
                         .set(bitem.goodno, componentCode(i))
                         .set(bitem.bomqty, 2));
    transaction.commit();
}

} // namespace

QString componentCode(int number) {
    // The codes go in tens: component 1 is M00010 and component 20 is M00200.
    return QString::asprintf("M%05d", 10 * number);
}

QString runProgram(const QString& program, const QStringList& arguments, const QString& folder) {
    QProcess process;
    process.setWorkingDirectory(folder);
    // The program's path is taken from the benchmark's own folder, not from the working directory.
    // An empty folder leaves the child in this process's directory.
    process.start(QDir(QCoreApplication::applicationDirPath()).filePath(program), arguments);
    // The -1 waits without a time limit. A crash and a nonzero exit code both end in the
    // exception, with what the program wrote to its error output.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        throw Error(program + " failed: " + process.readAllStandardError());
    return process.readAllStandardOutput();
}

QString folderOf(Firm firm) {
    auto& copies = bench::copies();
    if (const auto made = copies.find(firm); made != copies.end())
        return made->second;

    const QString orders = firm == Firm::Large ? "100000" : "1000";
    const QString kept = QCoreApplication::applicationDirPath() + "/firm-" + orders;
    if (!QFileInfo::exists(kept)) {
        std::cerr << "Making a firm with " << orders.toStdString() << " orders...\n";
        runProgram("../pdvex-sample", {kept, orders});
    }
    // The rows save documents and the program logs its starts, so each run works on a copy of its own:
    // otherwise every run would find a firm grown by the runs before it.
    const QString copy = kept + "-run";
    // A run that ended before removeCopies() leaves its copy behind, and the recursive copy below
    // fails on files that exist.
    std::filesystem::remove_all(copy.toStdString());
    std::filesystem::copy(kept.toStdString(), copy.toStdString(), std::filesystem::copy_options::recursive);
    return copies[firm] = copy;
}

void removeCopies() {
    for (const auto& [firm, copy] : copies())
        std::filesystem::remove_all(copy.toStdString());
    // With the entries gone, a later folderOf() makes a new copy instead of giving a deleted
    // folder.
    copies().clear();
}

Workstation::Workstation(test::Driver& driver, Firm firm) : user_(driver) {
    static SystemDesktop desktop;
    application_ = std::make_unique<Application>(folderOf(firm), desktop, allScreens());
    user_.perform([this] { application_->start(); });
    addProduct(store());
}

Workstation::~Workstation() {
    user_.perform([this] { application_.reset(); });
}

void Workstation::comeToFront() {
    user_.perform([this] { application_->window().activateWindow(); });
}

void Workstation::open(const QString& screen) {
    comeToFront();
    user_.perform([&] { application_->window().bench().open(screen); });
}

void Workstation::fillOrder() {
    open("manucmd");
    user_.click("newbtn");
    user_.type(QString("\n\n%1\n9").arg(kProduct));
    user_.click("explode");
}

void Workstation::fillSlip(const QString& order) {
    open("mop");
    user_.click("newbtn");
    user_.type("\n\n" + order + "\n\n");
}

void Workstation::fillReceipt(const QString& order) {
    open("finp");
    user_.click("newbtn");
    user_.press(Qt::Key_F6);
    user_.type('\n' + order + '\n');
}

void Workstation::save() {
    user_.press(Qt::Key_F3);
    // Success is told by the closing words of the box, which stays open for stop() to answer.
    if (!user_.box().endsWith("是否繼續"))
        throw Error("the save failed: " + user_.box());
}

QString Workstation::stop() {
    // The box is answered first, since closing it can bring another workstation to the front; only
    // then is the front screen asked for its name.
    user_.answer(user_.box(), "No");
    comeToFront();
    return user_.front().objectName() == u"manucmd" ? user_.text("tradeno") : QString();
}

QString Workstation::enterOrder() {
    fillOrder();
    save();
    return stop();
}

} // namespace pdvex::bench
