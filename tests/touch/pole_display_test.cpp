/*
 * Checks the bytes sent to a pole display and a price display, and the weight read from a scale,
 * over pseudo-terminal pairs instead of real devices. The code under test writes to the near end
 * of a pair and the test reads the far end. Settings choose the layout, conversion and width, so
 * each test sets them before it shows a line. The scale test reverses the roles, with a thread
 * answering at the far end.
 */
#include "platform/values/text.h"
#include "support/touch/restaurant.h"
#include "touch/display/customer_display.h"
#include "touch/display/serial_ports.h"
#include "touch/pads/ordering.h"
#include "touch/pads/pads.h"
#include "touch/port_pair.h"

#include <QFile>
#include <QProcess>
#include <QSerialPort>
#include <QThread>

#include <thread>

namespace pdvex::touch::test {
namespace {

using testing::ElementsAre;

QByteArray big5(const QString& text) {
    return toBig5(text);
}

struct PoleDisplay : Restaurant {
    PoleDisplay() : pole(site.folder(), "pole"), ports({{1, pole.device()}}) {
        host.ports = &ports;
        host.settings.setmark('3', 91, 1, "1");
    }

    // Sets the three settings that pick a layout; a width of "00" gives rows 30 wide, as the first
    // case shows.
    void kind(const char* kind, const char* conversion, const char* width) {
        host.settings.setmark('8', 396, 1, kind);
        host.settings.setmark('7', 367, 1, conversion);
        host.settings.setmark('8', 397, 2, width);
    }

    // Collects until the line has been quiet for 150 ms, so a layout that sends nothing returns an
    // empty array after that wait.
    QByteArray shown(const DisplayLine& line, DisplayMember member = DisplayMember::Goods) {
        showOnPole(host, member, line);
        return pole.received();
    }

    // Declared before ports because members are built in this order, and ports needs the device
    // path of a pair that already exists.
    PortPair pole;
    DeviceSerialPorts ports;
    // The quantity of 2 at 120 gives the 240 in the rows; 252 is the order's total, passed in
    // separately.
    const DisplayLine rice{"滷肉飯", 2, 120, 252};
};

TEST_F(PoleDisplay, EachLayoutSendsItsRowsByteForByte) {
    ASSERT_TRUE(pole.ready());
    const QByteArray clear("\x0c");
    const QString wideTwo = "Ｘ　　　　２";
    // Widths count Big5 bytes, two for a full-width character. At 30 the plain row is 16 for the
    // name, 1 for the X, 5 for the quantity, a blank and 7 for the amount; at 40 a full-width row
    // holds 20 characters.
    const struct {
        const char *kind, *conversion, *width;
        QByteArray bytes;
    } cases[] = {
        // Plain text, 30 and 20 wide: the name in W − 14, X, the quantity in 5, a blank, the amount in 7.
        {"0", "0", "00",
         clear + big5("滷肉飯          X    2     240") + big5("小計:                      252")},
        {"0", "0", "20", clear + big5("滷肉飯X    2     240") + big5("小計:            252")},
        // Full-width, 40 wide: the name's field of 40 runs on in full-width blanks.
        {"0", "1", "40",
         clear + big5("滷肉飯" + QString(17, QChar(0x3000))) +
             big5(wideTwo + QString(11, QChar(0x3000)) + "２４０") +
             big5("小計：" + QString(14, QChar(0x3000)) + "２５２")},
        // The double-length variant fills its first row with blanks to twice the width.
        {"0", "2", "20",
         clear + big5("滷肉飯" + QString(7, QChar(0x3000)) + QString(20, ' ')) +
             big5(wideTwo + QString(4, QChar(0x3000))) + // too narrow for the amount: the row is cut
             big5("小計：" + QString(4, QChar(0x3000)) + "２５２")},
        // Price and total, as built.
        {"1", "0", "20", clear + big5("PRICE:           240") + big5("TOTAL:           252")},
        {"1", "1", "20", clear + big5("PRICE:           240") + big5("TOTAL: 252")},
        {"1", "2", "20",
         clear + big5("PRICE:           240") + big5("TOTAL:           252" + QString(40, ' '))},
        // A conversion that names nothing sends nothing, not even the clearing byte.
        {"0", "9", "30", {}},
    };
    for (const auto& c : cases) {
        kind(c.kind, c.conversion, c.width);
        const QByteArray got = shown(rice);
        // The comparison is on raw bytes; the decoded text is there to make a failure readable.
        EXPECT_EQ(got, c.bytes) << c.kind << c.conversion << c.width << "\n" << fromBig5(got).toStdString();
    }
}

TEST_F(PoleDisplay, TheTotalOfTheFullWidthRowsLosesDecimalsBeforeItTurnsToAsterisks) {
    host.settings.setmark(Settings::kFirst, 252, 1, "2");
    // 12345.67 needs eight places, so one decimal goes. 123456 loses both and is padded to seven,
    // while 10000000 is too long even without decimals.
    EXPECT_EQ(fitted(Decimal::fromUnits(1234567, 2), 7, 2), "12345.7");
    EXPECT_EQ(fitted(Decimal(123456), 7, 2), " 123456");
    EXPECT_EQ(fitted(Decimal(10000000), 7, 2), "*******");
    EXPECT_EQ(fitted(Decimal::fromUnits(250, 2), 7, 2), "   2.50");
}

TEST_F(PoleDisplay, ThePriceDisplayGetsThePriceOrTheTotal) {
    PortPair digits(site.folder(), "digits");
    // The test opens this port itself and hands it over, so it must stay open for as long as lines
    // are shown.
    QSerialPort open(digits.device());
    ASSERT_TRUE(open.open(QIODevice::ReadWrite));
    ports.setPriceDisplay(&open);
    kind("2", "0", "00");
    host.settings.setmark('0', 171, 1, "0");
    showOnPole(host, DisplayMember::Goods, rice);
    // The first setting sends the unit price 120 with the ending s1, the second the total 252 with
    // s2.
    EXPECT_EQ(digits.received(), QByteArray("\x1bQA120\r\x1bs1"));
    host.settings.setmark('0', 171, 1, "1");
    showOnPole(host, DisplayMember::Goods, rice);
    EXPECT_EQ(digits.received(), QByteArray("\x1bQA252\r\x1bs2"));
    EXPECT_TRUE(pole.received().isEmpty()) << "nothing clears the pole display";
}

TEST_F(PoleDisplay, APressShowsItsLineAndAClosedPortLeavesThePressAlone) {
    kind("1", "0", "20");
    Pad& menus = host.pad(pads::menus);
    menus.key(1).visible = true;
    menus.key(1).menuNo = "A1";
    ASSERT_TRUE(selectMenu(host, 1));
    ASSERT_TRUE(pressGoods(host, 3));
    EXPECT_EQ(pole.received(), "\x0c" + big5("PRICE:            80") + big5("TOTAL:            80"));

    // A port that cannot be opened: the line must still be added, and no message may hold up the
    // sale.
    DeviceSerialPorts closed({{1, site.path("no-such-port")}});
    host.ports = &closed;
    EXPECT_TRUE(pressGoods(host, 3));
    EXPECT_THAT(lines(), ElementsAre("炸醬麵|1|80", "炸醬麵|1|80"));
    EXPECT_TRUE(host.messages.isEmpty());
}

TEST_F(PoleDisplay, TheScaleAnswersItsWeight) {
    // The far end is left unopened here, as the thread below opens it in the part of the scale.
    PortPair scale(site.folder(), "scale", false);
    ASSERT_TRUE(scale.ready());
    QByteArray asked;
    // The scale: it answers the first request with its weight.
    std::thread device([&] {
        QSerialPort far(scale.farEnd());
        if (!far.open(QIODevice::ReadWrite))
            return;
        // A request may arrive in pieces, so reading goes on until the carriage return or two
        // seconds of silence.
        while (!asked.contains('\r') && far.waitForReadyRead(2000))
            asked += far.readAll();
        far.write("ST,GS,+0001.250kg\r\n");
        far.waitForBytesWritten(1000);
        // Keeps the far end open for a moment so that the answer can be read before the port
        // closes.
        QThread::msleep(200);
    });
    // Gives the thread time to open its end before the request is sent.
    QThread::msleep(100);
    EXPECT_EQ(Scale(scale.device(), 1500).readWeight("01"), Decimal::fromUnits(1250, 3));
    device.join();
    // Read after the join, because the thread writes this array without a lock.
    EXPECT_EQ(asked, "01\r");
    // The thread is gone, so the request meets silence and the short timeout of 200 ms ends the
    // wait.
    EXPECT_EQ(Scale(scale.device(), 200).readWeight("01"), 0) << "a scale that answers nothing";
    EXPECT_EQ(Scale(site.path("no-such-port")).readWeight("01"), 0);
    EXPECT_EQ(Scale::weightIn("US,GS,"), 0);
}

} // namespace
} // namespace pdvex::touch::test
