#include "platform/values/text.h"
#include "support/touch/shop.h"
#include "touch/port_pair.h"

#include <thread>

namespace pdvex::touch::test {
namespace {

using testing::ElementsAre;

/// The shop with its pole display on one pseudo-terminal pair.
struct TileDevices : Shop {
    TileDevices() : pole(site.folder(), "pole"), ports({{1, pole.device()}}) { host.ports = &ports; }

    PortPair pole;
    DeviceSerialPorts ports;
};

TEST_P(TileDevices, EachTileShowsItsLineOnThePoleByteForByte) {
    ASSERT_TRUE(pole.ready());
    setting('6', 208, "0");
    setting('3', 91, "1");
    setting('9', 393, "1");
    tap("A001");
    tap("A001");
    // Each touch clears the display and sends the line and the total in the plain layout of 30 bytes.
    const QByteArray one = "\x0c" + toBig5(u"礦泉水          X    1      20") +
                           toBig5(QString("小計:") + QString(23, ' ') + "20");
    const QByteArray two = "\x0c" + toBig5(u"礦泉水          X    2      40") +
                           toBig5(QString("小計:") + QString(23, ' ') + "40");
    EXPECT_EQ(pole.received(), one + two);

    // The rental tile in the price-and-total layout of 20 bytes.
    setting('6', 80, "1");
    setting('6', 83, "1");
    touchRentalTile(host, [] {
        Tile tile;
        tile.pgoodno = "B002";
        return tile;
    }());
    EXPECT_EQ(pole.received(), "\x0c" + toBig5(u"PRICE:            30") + toBig5(u"TOTAL:            30"));

    // A closed port shows nothing and says nothing; the sale goes on.
    DeviceSerialPorts closed({{1, site.path("no-such-port")}});
    host.ports = &closed;
    tap("B002");
    EXPECT_THAT(lines(), ElementsAre("A001|2|20|", "B002|1|30|"));
    EXPECT_TRUE(host.messages.isEmpty());
}

TEST_P(TileDevices, GoodsSoldByWeightAreWeighedOnTheScale) {
    PortPair port(site.folder(), "scale", false);
    ASSERT_TRUE(port.ready());
    setting('0', 172, "1");
    setting('0', 173, "0");
    setting('0', 174, "01");
    host.settings.setmark(Settings::kFirst, 250, 1, "3");
    Scale scale(port.device(), 1500);
    host.scale = &scale;
    QByteArray asked;
    std::thread device([&] {
        QSerialPort far(port.farEnd());
        if (!far.open(QIODevice::ReadWrite))
            return;
        while (!asked.contains('\r') && far.waitForReadyRead(2000))
            asked += far.readAll();
        far.write("ST,GS,+0002.250kg\r\n");
        far.waitForBytesWritten(1000);
        QThread::msleep(200);
    });
    QThread::msleep(100);
    tap("C001");
    device.join();
    EXPECT_EQ(asked, "01\r");
    EXPECT_THAT(lines(), ElementsAre("C001|1.25|40|")); // 2.25 kg less the tare of 1

    // A scale that answers nothing adds nothing.
    Scale silent(port.device(), 200);
    host.scale = &silent;
    tap("C001");
    EXPECT_THAT(host.messages, ElementsAre("S 讀取重量為0,請重試!"));
    EXPECT_THAT(lines(), ElementsAre("C001|1.25|40|"));
}

INSTANTIATE_TEST_SUITE_P(BothSides, TileDevices, testing::Values(Side::Local, Side::Server),
                         [](const auto& info) { return info.param == Side::Local ? "Local" : "Server"; });

} // namespace
} // namespace pdvex::touch::test
