/*
 * Loads three kinds, five goods and a two-level bill of materials before each test of a fixture
 * that derives from it. Goods go in before the bill lines that name them, and the head of the DESK
 * bill before its lines. Only DESK gets a head record in bom; TOP and DRAWER have lines alone.
 */
#pragma once

#include "schema/bills.h"
#include "schema/goods.h"
#include "support/story.h"

namespace pdvex::test {

/// A desk of two tops, a drawer and a bolt. Top and drawer have bills of their own.
class Furniture : public Story {
protected:
    void SetUp() override {
        using namespace db;
        Story::SetUp();
        for (const char* name : {"五金零件及配件", "木材", "BOX"})
            given({{kind.kindno, name}});
        givenGoods("TOP", "桌板", "片", "木材", "橡木貼皮 120x60");
        // Five characters are what a goods record keeps of the kind 五金零件及配件.
        givenGoods("BOLT", "六角螺絲", "支", "五金零件及", "M6x20 鍍鋅");
        givenGoods("DESK", "辦公書桌", "張", "", "120x60x75");
        givenGoods("DRAWER", "抽屜", "組", "木材", "三節滑軌");
        givenGoods("WOOD", "松木板", "才", "木材", "厚 18mm");

        // The total agrees with the three DESK lines: 2 × 300 + 1 × 250 + 1 × 2 = 852.
        given({{bom.prodno, "DESK"}, {bom.stdqty, 1}, {bom.tcost, 852}, {bom.rem, "出貨前須試組"}});
        givenLine("DESK", 3, "TOP", 2, 300);
        givenLine("DESK", 1, "DRAWER", 1, 250);
        givenLine("DESK", 2, "BOLT", 1, 2);
        givenLine("TOP", 1, "WOOD", 3, 40);
        // With two tops to a desk this makes 1,200 bolts, enough to need a thousands separator in
        // print.
        givenLine("TOP", 2, "BOLT", 600, 2);
        givenLine("DRAWER", 1, "WOOD", 5, 40);
    }

private:
    void givenGoods(const char* code, const char* name, const char* unit, const char* kindName,
                    const char* spec) {
        using db::goods;
        given({{goods.goodno, code},
               {goods.goodname, name},
               {goods.unit, unit},
               {goods.kindno, kindName},
               {goods.spec, spec},
               {goods.safeqty, 10}});
    }
    void givenLine(const char* product, int number, const char* code, int quantity, int cost) {
        using db::bitem;
        given({{bitem.prodno, product},
               {bitem.line_no, number},
               {bitem.goodno, code},
               {bitem.bomqty, quantity},
               {bitem.unitcost, cost},
               {bitem.badrate, 5}});
    }
};

} // namespace pdvex::test
