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

    // The sales tile with process options in the run-together layout of 30 bytes: the name in its field of
    // 40 turned full-width fills the first row, the quantity and the amount the second, the total the third.
    host.ports = &ports;
    setting('6', 64, "1");
    setting('6', 67, "0");
    touchProcessTile(host, [] {
        Tile tile;
        tile.pgoodno = "B002";
        return tile;
    }());
    const QString wide(1, QChar(0x3000));
    EXPECT_EQ(pole.received(), "\x0c" + toBig5("餅乾" + wide.repeated(13)) +
                                   toBig5("Ｘ" + wide.repeated(4) + "１" + wide.repeated(7) + "３０") +
                                   toBig5("小計：" + wide.repeated(9) + "１００"));

    // The goods tile's kind and conversion pick its price-and-total rows as the sales tile's do: a
    // conversion that names none of them sends nothing, not even the clearing byte.
    setting('6', 381, "1");
    setting('6', 382, "20");
    const std::pair<const char*, QByteArray> conversions[] = {
        {"1", "\x0c" + toBig5(u"PRICE:            20") + toBig5(u"TOTAL:  20")},
        {"9", {}},
    };
    for (const auto& [conversion, bytes] : conversions) {
        host.order = Order();
        setting('6', 380, conversion);
        tap("A001");
        EXPECT_EQ(pole.received(), bytes) << conversion;
    }
}

TEST_P(TileDevices, TheServerSalesAndTextTilesShowTheirLinesOnThePole) {
    ASSERT_TRUE(pole.ready());
    Tile water;
    water.kind = TileKind::Server;
    water.pgoodno = "A001";
    setting('4', 80, "1");
    // The kind, the conversion and the width of the sales tile pick the rows; a conversion that names
    // none of them shows nothing.
    const std::tuple<const char*, const char*, const char*, QByteArray> cases[] = {
        {"0", "0", "00",
         toBig5(u"礦泉水          X    1      20") + toBig5(QString("小計:") + QString(23, ' ') + "20")},
        {"1", "1", "20", toBig5(u"PRICE:            20") + toBig5(u"TOTAL:  40")},
        {"1", "9", "20", {}},
        {"0", "9", "20", {}},
    };
    for (const auto& [kind, conversion, width, rows] : cases) {
        setting('6', 377, kind);
        setting('6', 376, conversion);
        setting('6', 378, width);
        touchServerSalesTile(host, water);
        EXPECT_EQ(pole.received(), rows.isEmpty() ? QByteArray() : "\x0c" + rows) << kind << conversion;
    }

    // The points and timed-goods tiles: the run-together rows of 30 bytes, or price and total in 20.
    both(&ShopTables::goods,
         {{"goodno", "K001"}, {"goodname", "包廂"}, {"listprice", 300}, {"tunitqty", 90}});
    host.order = Order();
    setting('4', 67, "1");
    TextTile room;
    room.kind = TextTile::Kind::Timed;
    room.pgoodno = "K001";
    touchTextTile(host, room);
    EXPECT_EQ(pole.received(), "\x0c" + toBig5(QString("包廂") + QString(13, QChar(0x3000))) +
                                   toBig5(fullWidth("X    1      300")) +
                                   toBig5(QString("小計：") + fullWidth(QString(9, ' ') + "300")));
    setting('4', 70, "1");
    touchTextTile(host, room);
    EXPECT_EQ(pole.received(), "\x0c" + toBig5(u"PRICE:           300") + toBig5(u"TOTAL:           600"));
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
