/*
 * Draws document numbers from counter tables in a scratch store and checks both the number given
 * out and the counter row left behind. Settings choose the mode, the prefix and the date form.
 * peek shows the next number without using it up, while take also advances the counter. Orders and
 * slips count separately in mode 0 but share periods.seqno in the dated modes. The last test lets
 * several threads draw from the same empty counters.
 */
#include "core/numbering.h"
#include "support/scratch_site.h"

#include <QThread>

#include <gmock/gmock.h>

#include <set>

namespace pdvex::test {
namespace {

using testing::ElementsAre;

struct Counters : Table {
    Counters() : Table("pd", "counters") {}
    Text orders{this, "orders", 10};
    Text slips{this, "slips", 10};
} const counters;

struct Periods : Table {
    Periods() : Table("pd", "periods") {}
    Text seqno{this, "seqno", 10};
} const periods;

// The letter C replaces the prefix from the settings in the monthly modes: with 3P an order is
// C13010001, while a slip, which has no letter of its own, is P13010002.
const Numbering kOrders{{241, 242}, &counters.orders, &periods.seqno, 'C'};
const Numbering kSlips{{245, 246}, &counters.slips, &periods.seqno};
const QDate kDay(2024, 1, 5);

struct NumberingTest : testing::Test {
    NumberingTest() { store.create({"pd", {&counters, &periods}}); }

    // Positions 241 and 245 hold the mode followed by the prefix, for orders and slips in turn;
    // position 31 holds the date form that both read.
    void use(const char* modeAndPrefix, const char* dateForm = "0") {
        settings.setmark(Settings::kFirst, 241, 2, modeAndPrefix);
        settings.setmark(Settings::kFirst, 245, 2, modeAndPrefix);
        settings.setmark(Settings::kFirst, 31, 1, dateForm);
    }

    void put(const Text& field, const char* last) { store.insert(Record(*field.table()).set(field, last)); }

    QStringList stored(const Text& field) {
        QStringList values;
        for (const Record& row : store.select(from(*field.table())))
            values << row[field];
        return values;
    }

    ScratchSite site;
    Store store{site.location({"pd"})};
    Settings settings = firstSettings();
};

TEST_F(NumberingTest, EachModeMakesItsNumber) {
    // The counters are not reset between cases, so their order matters: 3P draws 0001 and 0002,
    // and 7Q goes on with 0003. Date form 0 counts years from 1911, so January 5, 2024 gives
    // 01130105 and then the serial 01.
    const struct {
        const char *modeAndPrefix, *dateForm, *order, *slip;
    } cases[] = {
        {"0A", "0", "A00001", "A00001"},
        {"0 ", "0", " 00002", " 00002"},
        {"1A", "0", "", ""},
        {"2A", "0", "0113010501", "0113010502"},
        {"2A", "1", "2024010501", "2024010502"},
        {"3P", "0", "C13010001", "P13010002"},
        {"7Q", "0", "C13010003", "Q13010004"},
        {"3P", "2", "C24010001", "P24010002"},
    };
    for (const auto& expected : cases) {
        use(expected.modeAndPrefix, expected.dateForm);
        // Peeking first proves that it leaves the counter alone, as the take that follows must
        // return the same number.
        EXPECT_EQ(kOrders.peek(store, settings, kDay), expected.order);
        EXPECT_EQ(kOrders.take(store, settings, kDay), expected.order);
        EXPECT_EQ(kSlips.take(store, settings, kDay), expected.slip);
    }
    EXPECT_THAT(stored(counters.orders), ElementsAre(" 00002"));
    // There is one row for each day or month stamp, stored without the prefix letter.
    EXPECT_THAT(stored(periods.seqno), ElementsAre("0113010502", "2024010502", "13010004", "24010002"));
}

TEST_F(NumberingTest, ATypedCounterIsReadFromItsSecondCharacter) {
    use("0B");
    // The first character is skipped and at most five digits are read, up to the first other
    // character: 99 counts as 9 and gives 10, A12x gives 13, and A0000199 reads 00001 and gives 2.
    for (const auto& [typed, next] :
         {std::pair{"A00012", "B00013"}, {"99", "B00010"}, {"A12x", "B00013"}, {"A0000199", "B00002"}}) {
        store.removeAll(counters);
        put(counters.orders, typed);
        EXPECT_EQ(kOrders.take(store, settings), next);
    }
}

TEST_F(NumberingTest, AMonthIgnoresTheDaysThatBeginWithItsStamp) {
    // This row belongs to January 5, 2012, but begins with 2012, which is also the stamp of
    // December 2020 in a monthly number. It must not be taken for that month's counter.
    put(periods.seqno, "2012010507");
    put(periods.seqno, "20120004");
    put(periods.seqno, "20120002");
    use("3P", "1");
    EXPECT_EQ(kSlips.take(store, settings, QDate(2020, 12, 1)), "P20120005");
    // Of the two rows for the month, the one at 0004 is advanced and the other stays.
    EXPECT_THAT(stored(periods.seqno), ElementsAre("2012010507", "20120005", "20120002"));
}

TEST_F(NumberingTest, AnExhaustedSerialOrAnEmptyDateIsRefused) {
    put(counters.orders, "A99998");
    put(periods.seqno, "0113010598");
    put(periods.seqno, "13019998");
    // Each mode has one number left before its serial of five, two or four digits is full. After
    // that peek answers an empty text, take throws, and the counter keeps its last value.
    for (const char* mode : {"0A", "2A", "3A"}) {
        use(mode);
        EXPECT_TRUE(kOrders.take(store, settings, kDay).endsWith("99"));
        EXPECT_EQ(kOrders.peek(store, settings, kDay), "");
        EXPECT_THROW(kOrders.take(store, settings, kDay), Refusal);
    }
    EXPECT_THROW(kOrders.take(store, settings, QDate()), Refusal);
    EXPECT_THAT(stored(counters.orders), ElementsAre("A99999"));
    EXPECT_THAT(stored(periods.seqno), ElementsAre("0113010599", "13019999"));
}

TEST_F(NumberingTest, WorkstationsThatStartOnEmptyCountersNeverShareANumber) {
    constexpr int kWorkstations = 4;
    constexpr int kRounds = 15;
    const StoreLocation location = site.location({"pd"});
    // The vector gets its full size up front, because each thread keeps a reference to its own
    // element.
    std::vector<QStringList> taken(kWorkstations);
    std::vector<std::unique_ptr<QThread>> workstations;
    for (QStringList& numbers : taken) {
        workstations.emplace_back(QThread::create([&] {
            // Each thread opens its own Store, as a separate workstation would.
            Store own(location);
            for (int round = 0; round < kRounds; ++round) {
                numbers << getbotno(own, counters.orders, "A", Draw::Take)
                        << getbotn(own, periods.seqno, "P", Draw::Take, "1301", 4);
            }
        }));
        workstations.back()->start();
    }
    // The lists may be read, and the QThread objects destroyed, only once the threads have ended.
    for (const auto& workstation : workstations)
        workstation->wait();

    std::set<QString> different;
    for (const QStringList& numbers : taken)
        different.insert(numbers.begin(), numbers.end());
    // Two series of 4 x 15 = 60 draws make 120 different numbers, and each counter must end at
    // exactly 60, without gaps.
    EXPECT_EQ(different.size(), 2u * kWorkstations * kRounds);
    EXPECT_THAT(stored(counters.orders), ElementsAre("A00060"));
    EXPECT_THAT(stored(periods.seqno), ElementsAre("13010060"));
}

} // namespace
} // namespace pdvex::test
