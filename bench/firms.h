#pragma once

#include "app/application/application.h"
#include "support/driver.h"

namespace pdvex::bench {

/// The large firm has 50,000 goods, 100,000 orders and over 1,000,000 lines; the small one a hundredth.
enum class Firm { Small, Large };

/// A program folder beside the benchmark, on a real disk. The firm is made once and kept for later runs; each
/// run of the benchmark works on a fresh copy of it.
QString folderOf(Firm firm);
/// Once nothing has them open.
void removeCopies();

/// Runs one of the benchmark's own programs to its end, and gives what it printed.
QString runProgram(const QString& program, const QStringList& arguments = {}, const QString& folder = {});

/// The whole program on a firm, worked through the driver.
class Workstation {
public:
    Workstation(test::Driver& driver, Firm firm);
    ~Workstation();

    Store& store() { return application_->session().store(); }
    /// When a box closes, the front may go to another workstation of this process.
    void comeToFront();
    void open(const QString& screen);

    /// These work the screens as a clerk would, on the product with twenty components.
    void fillOrder();
    void fillSlip(const QString& order);
    void fillReceipt(const QString& order);
    /// From F3 to the question whether to go on.
    void save();
    /// Answers No. On the order screen it gives the order's number.
    QString stop();
    QString enterOrder();

private:
    test::Driver& user_;
    std::unique_ptr<Application> application_;
};

inline constexpr char kProduct[] = "BENCH";
inline constexpr int kComponents = 20;
QString componentCode(int number);

} // namespace pdvex::bench
