#pragma once

#include "platform/store/view.h"

namespace pdvex::db {

/// A stock room.
struct Stock : Table {
    Stock();

    Text stno{this, "stno", 10};     ///< stock-room code
    Text stname{this, "stname", 20}; ///< stock-room name

    Tag stockn{this, "stockn", {stno}};
};

/// The stock of one product or material in one stock room.
struct Dgoods : Table {
    Dgoods();

    Text stno{this, "stno", 10};     ///< stock room
    Text goodno{this, "goodno", 20}; ///< goods
    Number quantity{this, "quantity", 13, 3};

    Tag dgoodsg{this, "dgoodsg", {stno, goodno}};
    Tag dgoodsn{this, "dgoodsn", {goodno}};
};

/// The stock of one lot in one stock room.
struct Bgoods : Table {
    Bgoods();

    Text goodno{this, "goodno", 20}; ///< goods
    Text lotno{this, "lotno", 30};   ///< lot number
    Text stno{this, "stno", 10};     ///< stock room
    Number quantity{this, "quantity", 13, 3};
    Number inprice{this, "inprice", 14, 4}; ///< unit price of the lot
    Date lastin{this, "lastin"};            ///< date of the last receipt into the lot
    Date limitdate{this, "limitdate"};      ///< expiry date of the lot
    Date makedate{this, "makedate"};        ///< date of manufacture of the lot

    Tag bgoodsn{this, "bgoodsn", {lotno, goodno, stno}};
    Tag bgoodsl{this, "bgoodsl", {lotno, goodno}};
    Tag bgoodl{this, "bgoodl", {lotno}};
    Tag byGoods{this, "by_goods", {goodno, stno}, Tag::Private};
};

extern const Stock stock;
extern const Dgoods dgoods;
extern const Bgoods bgoods;

extern const View stock_v, stock_sv, stock_cv;

} // namespace pdvex::db
