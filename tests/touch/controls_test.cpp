/*
 * Checks how key pads and sales tiles look by building real widgets and measuring their geometry
 * or the pixels they draw. The pad tests set up the fixture host's pad, show a view of it at a
 * fixed size and find its parts by object name, so renaming a widget breaks them. The tile test
 * draws into an image of its own and needs no shown window.
 */
#include "support/touch/shop.h"
#include "touch/pads/pad_view.h"
#include "touch/tiles/tile_view.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>

namespace pdvex::touch::test {
namespace {

using Controls = Restaurant;

TEST_F(Controls, ThePagerLinesUpWithTheBodiesOfTheKeys) {
    Pad& pad = host.pad(pads::menus);
    pad.pagerShown = true;
    PadView view(host, pads::menus, 3);
    view.resize(600, 400);
    view.show();
    const QWidget* pager = view.findChild<QWidget*>("point1");
    // Both this rectangle and the buttons' places count from the pager's own corner, so its top is
    // 2.
    ASSERT_TRUE(pager && pager->isVisible());
    // A key draws its body two pixels inside its place.
    const QRect body = pager->rect().adjusted(2, 2, -2, -2);
    for (const char* name : {"backbtn", "nextbtn"}) {
        const auto* button = pager->findChild<QPushButton*>(name);
        ASSERT_TRUE(button);
        EXPECT_TRUE(body.contains(button->geometry())) << name;
    }
    EXPECT_EQ(pager->findChild<QPushButton*>("backbtn")->geometry().top(), body.top());
    EXPECT_EQ(pager->findChild<QPushButton*>("nextbtn")->font().pointSize(), 12)
        << "its captions are as large as those of the keys";
}

TEST_F(Controls, KeysKeepTheirPlacesWhenOthersAreHidden) {
    Pad& pad = host.pad(pads::kinds);
    PadView view(host, pads::kinds, 3);
    view.resize(600, 400);
    view.show();
    const auto placeOf = [&](int number) {
        // Key 1 stays visible in each call, as the number is at least 1, so its place can be
        // compared.
        for (int key = 1; key <= pad.size(); ++key)
            pad.key(key).visible = key <= number;
        view.refreshKeys();
        // Qt may put off laying out widgets until events are handled; read earlier, the place
        // could still be the old one.
        QApplication::processEvents();
        return view.findChild<QWidget*>("kbtn1")->geometry();
    };
    const QRect all = placeOf(pad.size() - 1);
    EXPECT_EQ(placeOf(1), all);
    EXPECT_EQ(placeOf(3), all) << "a row of hidden keys keeps its height";
}

TEST_F(Controls, TheCaptionsOfARowLineUpWhetherOrNotAKeyShowsAPrice) {
    Pad& pad = host.pad(pads::kinds);
    for (const int number : {1, 2}) {
        Key& key = pad.key(number);
        key.visible = true;
        key.caption = "少鹽";
        key.foreColour = 0;
        key.backColour = 16777215; // white, against the black caption
    }
    // Only key 1 gets a price; caption and colours are the same on both keys, so a difference in
    // rows can come only from the price.
    pad.key(1).priceText = "+5";
    PadView view(host, pads::kinds, 3);
    view.resize(600, 400);
    view.show();
    view.refreshKeys();
    // The rows of the caption's dark pixels, above the foot of the price.
    const auto captionRows = [&](const char* name) {
        QWidget& key = *view.findChild<QWidget*>(name);
        const QImage image = key.grab().toImage();
        int top = -1, bottom = -1;
        // Leaves out the lowest 26 rows, where the price stands, and 10 columns on each side, so
        // that neither price nor edges count as caption.
        for (int y = 0; y < image.height() - 26; ++y)
            for (int x = 10; x < image.width() - 10; ++x)
                if (qGray(image.pixel(x, y)) < 80) {
                    // The first dark row fixes the top and each later one moves the bottom: dark
                    // rows 12 to 24 give (12, 24). One dark pixel is enough for a row.
                    top = top < 0 ? y : top;
                    bottom = y;
                    break;
                }
        return std::pair(top, bottom);
    };
    const auto withPrice = captionRows("kbtn1");
    // Without this, two keys with no caption drawn would both give (-1, -1) and pass as equal.
    ASSERT_GE(withPrice.first, 0);
    EXPECT_EQ(withPrice, captionRows("kbtn2"));
}

TEST_F(Controls, ASalesTileWithoutGoodsPaintsNothing) {
    // Hides the fixture's host, which is not a TileHost.
    ShopHost host;
    for (const QString code : {"", "A001"}) {
        Tile tile;
        tile.kind = TileKind::Sales;
        tile.pgoodno = code;
        tile.pgoodname = code.isEmpty() ? "" : "礦泉水";
        refreshTile(tile, host);
        TileView view(tile);
        view.resize(160, 120);
        QImage image(view.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        // DrawChildren alone leaves out the window background, which render() draws by default and
        // which would make the empty tile count as painted.
        view.render(&image, {}, {}, QWidget::DrawChildren);
        bool painted = false;
        for (int y = 0; y < image.height() && !painted; ++y)
            for (int x = 0; x < image.width() && !painted; ++x)
                painted = qAlpha(image.pixel(x, y)) != 0;
        // The tile with goods must paint, which shows that the search for pixels does find a
        // drawing.
        EXPECT_EQ(painted, !code.isEmpty()) << code.toStdString();
    }
}

} // namespace
} // namespace pdvex::touch::test
