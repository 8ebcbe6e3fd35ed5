/*
 * Checks that keys stay in Arial on a screen set to English, however they come to be redrawn. The
 * fixture prepares a host with a kind pad, a menu pad, a flavour pad and an order with one current
 * line. The test then walks a table of touches through that single host. Later rows build on what
 * earlier ones left on the pads, so the order of the table matters.
 */
#include "support/touch/restaurant.h"
#include "touch/pads/options.h"
#include "touch/pads/pads.h"

namespace pdvex::touch::test {
namespace {

/// An English screen: the keys that speak English draw their captions in Arial after every refresh.
struct EnglishCaptions : Restaurant {
    EnglishCaptions() {
        host.settings.setmark('0', 97, 1, "!");
        host.pktotbtn = 3;
        host.addPad(pads::kinds, "kbtn", 3);
        host.pad(pads::kinds).pagerMode = 1;
        host.kindPages = {2, 1};
        host.menuPages = {3, 1};
        host.pad(pads::menus).pagerMode = 1;
        host.addPad(pads::flavours, "gflavbtn", 35);
        const OrderLines& l = orderLines();
        host.order.lines.append().set(l.goodname2, "紅茶").set(l.tradeqty, 1).set(l.saleprice2, 30);
        // The index counts from zero, so the drink just appended is the current line, the one the
        // taste and flavour touches work on.
        host.order.current = 0;
    }

    /// The fonts of the pad's shown keys.
    QStringList fonts(const QString& pad) {
        QStringList all;
        for (const Key& key : host.pad(pad).keys)
            if (key.visible)
                all << key.fontName;
        return all;
    }
};

TEST_F(EnglishCaptions, MenuAndTasteKeysKeepArialWhenTheyArePagedOrTouched) {
    const struct {
        const char* what;
        std::function<bool()> touch;
        QString pad;
    } cases[] = {
        {"the two-pad screen's menus on their next page",
         [&] { return turnPage(host, Pager::TwoPad, pads::kinds, Turn::Next); }, pads::kinds},
        {"and back on their first", [&] { return turnPage(host, Pager::TwoPad, pads::kinds, Turn::Back); },
         pads::kinds},
        {"the tastes on their next page",
         [&] { return turnPage(host, Pager::Tastes, pads::menus, Turn::Next); }, pads::menus},
        {"a taste touched on the order line", [&] { return touchTaste(host, 1); }, pads::menus},
        {"a taste of the flavour window",
         [&] {
             // Copying a whole key brings its font along, and that may already be Arial. Setting
             // the host's own font afterwards means that only touchFlavour can bring Arial back.
             // The source key is on the menu pad, which the rows above have paged and touched.
             Key& flavour = host.pad(pads::flavours).key(1);
             flavour = host.pad(pads::menus).key(2);
             flavour.fontName = host.looks.fontName; // as the host's window drew it
             return touchFlavour(host, 1);
         },
         pads::flavours},
    };
    for (const auto& c : cases) {
        // A touch that fails ends the test here, since the following rows would start from the
        // wrong page.
        ASSERT_TRUE(c.touch()) << c.what;
        EXPECT_THAT(fonts(c.pad), testing::Each(QString("Arial"))) << c.what;
        // Each also matches an empty list, so a pad without visible keys would pass the font check
        // unnoticed.
        EXPECT_FALSE(fonts(c.pad).isEmpty()) << c.what;
    }
}

} // namespace
} // namespace pdvex::touch::test
